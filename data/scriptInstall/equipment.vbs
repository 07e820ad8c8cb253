' Equipment scripts. ExeLoad loads the notice helper ("notices.vbs"), the
' armour table and every magic item; NPCWealth answers the gear value of a
' level and plans the purchases: the armour and shield to look for, the
' magic bonuses it can pay and the magic items it can shop for. The engine
' asks the other procedures while it buys; each magic item's procedure
' applies the item and answers True to buy it.

' Gold pieces kept back from the purchases for the mundane gear bought last
' (the engine adds the same allowance before it buys that gear).
Const MundaneReserve = 100
' Most a single magic item of the minor, the medium and the major tables costs.
Const MinorItemTop = 4500
Const MediumItemTop = 25000
Const MajorItemTop = 40000
' Budgets from which the medium, the major and the grand tables are open.
Const MediumBudget = 25000
Const MajorBudget = 120000
Const GrandBudget = 300000
' The engine's weapon qualities: plain up to 300 gp left, masterwork (300 gp
' more, for each head of a double weapon) below 2,000, magic from there on.
Const MasterworkWeaponFrom = 300
Const MagicWeaponFrom = 2000
Const MasterworkWeaponPrice = 300

Dim Budget, WeaponsPriced, ShouldersWorn, PickedSlots, ReservedBonuses, GivenBonuses
Dim KeptBack, PlannedWeaponMoney, WeaponsLeft, DearerWeaponMoney, BoughtAsPlanned, PotionsSpent
Budget = 0
' What the plan keeps back from the purchase steps (see HandBack).
KeptBack = 0
' The money the planned shield and armour leave the weapons step, what the
' weapons leave of it, and what the last weapon above plain quality found
' (see UnpaidWeaponAt).
PlannedWeaponMoney = 0
WeaponsLeft = 0
DearerWeaponMoney = 0
' Whether the weapons step started from the money the plan left it.
BoughtAsPlanned = False
' What the potion draws of this run have answered so far.
PotionsSpent = 0
WeaponsPriced = 0
ShouldersWorn = False
' The body slots whose magic item the game master picked (see NotePickedSlots).
PickedSlots = ":"
' The bonuses that picked items keep from chance (see Yields), and the item
' that gives each bonus the character has from an item (see Given).
Set ReservedBonuses = CreateObject("Scripting.Dictionary")
Set GivenBonuses = CreateObject("Scripting.Dictionary")

Sub ExeLoad()
    Equipment.Include "notices.vbs"
    Armor.LoadItems "armor.txt"
    LoadAllMagicItems
End Sub

' Every magic item, for the designer's lists.
Sub LoadAllMagicItems()
    Dim item, file
    Equipment.InitLoad
    For Each item In EyeItems()
        Equipment.NewEquipment item(0), item(1), "eqeyes", item(2), item(3)
    Next
    For Each file In ItemFiles()
        Equipment.LoadItems file
    Next
End Sub

' The magic-item files: the minor, medium, major and grand tables.
Function ItemFiles()
    ItemFiles = Array("rings.txt", "wondrous.txt", "rings_medium.txt", "wondrous_medium.txt", _
                      "rings_major.txt", "wondrous_major.txt", "grand_items.txt", "rings_grand.txt")
End Function

' The item files of the rings.
Function RingFiles()
    RingFiles = ":rings.txt:rings_medium.txt:rings_major.txt:rings_grand.txt:"
End Function

' The gear value of an NPC of the level, in gold pieces; past 20 each level
' adds three tenths.
Function GearValue(level)
    Dim values, i
    values = Array(0, 900, 2000, 2500, 3300, 4300, 5600, 7200, 9400, 12000, 16000, _
                   21000, 27000, 35000, 45000, 59000, 77000, 100000, 130000, 170000, 220000)
    If level <= 20 Then
        GearValue = values(level)
    Else
        GearValue = values(20)
        For i = 21 To level
            GearValue = Round(GearValue * 1.3 / 1000) * 1000
        Next
    End If
End Function

Function NPCWealth(level)
    CrossbowReloading
    Budget = GearValue(level) - MundaneReserve
    If Budget < 0 Then Budget = 0
    Budget = Budget - ShurikenPlanned(Budget)
    NotePickedSlots
    LoadMagicItems Budget
    LoadPickedItemFiles Budget
    KeptBack = Budget
    KeepWeaponsPaid
    KeepPurseMoney
    KeptBack = KeptBack - Budget
    BoughtAsPlanned = False
    PotionsSpent = 0
    ShurikenDue = (ShurikenPlaces <> ":")
    NPCWealth = Budget
End Function

' What the plan kept back from the purchase steps (see KeepWeaponsPaid and
' KeepPurseMoney), for the add-on equipment scripts to spend or leave to the
' purse. Nothing when the engine bought from another wealth (the game
' master's): its weapons step then did not start from the money the plan
' left it.
Function HandBack()
    HandBack = 0
    If BoughtAsPlanned Then HandBack = KeptBack
End Function

' The engine buys the shield and the armour before the weapons, and lists a
' weapon it cannot then pay for under its plain name for nothing. When the
' planned shield and armour leave a weapon unpaid, the budget is trimmed so
' that the money left for that weapon buys it a cheaper quality (masterwork,
' not magic; plain, not masterwork), where that pays every weapon (what is
' trimmed is kept back: see HandBack); else the
' plan gives up armour and shield for the weapons, as little as it can, and
' keeps them where even giving up both would not pay the weapons (see
' LowerWeaponQuality).
Sub KeepWeaponsPaid()
    Dim tries, left, trim, armoured, shielded
    For tries = 1 To 4
        left = UnpaidWeaponAt(PlanShieldAndArmour(0, 0))
        If left < 0 Then Exit Sub
        trim = CheaperQualityFrom(left)
        If trim = 0 Or UnpaidWeaponAt(PlanShieldAndArmour(0, 0) - trim) >= 0 Then Exit For
        Budget = Budget - trim
    Next
    armoured = (NPC.Armor <> "")
    shielded = (NPC.Shield <> "")
    If Not PlannedToPay(False) Then
        PlanShieldAndArmour 0, 0
        LowerWeaponQuality
        Exit Sub
    End If
    ' What was given up is not bought (the engine would draw one of its own).
    If shielded And NPC.Shield = "" Then NPC.ShieldType = 0
    If armoured And NPC.Armor = "" Then NPC.ArmorType = 0
End Sub

' Where even giving up armour and shield leaves a weapon unpaid, an earlier
' weapon took a dearer quality: the budget is trimmed so that the last such
' weapon comes a quality cheaper, then the one before, where that pays every
' weapon (what is trimmed is kept back: see HandBack). Each of the four trims
' at most is tried before the budget is given back.
Sub LowerWeaponQuality()
    Dim tries, kept, trim
    kept = Budget
    For tries = 0 To 4
        If UnpaidWeaponAt(PlanShieldAndArmour(0, 0)) < 0 And WeaponsLeft >= 0 Then Exit Sub
        If tries = 4 Then Exit For
        trim = CheaperQualityFrom(DearerWeaponMoney)
        If trim = 0 Then Exit For
        Budget = Budget - trim
    Next
    Budget = kept
    PlanShieldAndArmour 0, 0
End Sub

' The engine's allowance for the mundane gear takes the place of less than
' MundaneReserve gold pieces left by the purchases, and a purse of up to that
' much keeps only a few coins. A budget below the magic qualities, of which
' that is a large share, keeps back what its weapons would leave beyond the
' cheapest potion (see HandBack): the purchase steps then leave that potion's
' price, which the potion step spends (see GenPotion), or nothing.
Sub KeepPurseMoney()
    Dim potion, left
    If Budget >= MagicWeaponFrom Then Exit Sub
    potion = Potions()(1)
    If UnpaidWeaponAt(PlannedWeaponMoney) >= 0 Or WeaponsLeft <= 0 Or WeaponsLeft >= MundaneReserve + potion Then Exit Sub
    left = WeaponsLeft
    If left >= potion Then left = left - potion
    If left = 0 Then Exit Sub
    Budget = Budget - left
    If Not PlannedToPay(True) Then
        Budget = Budget + left
        PlannedToPay True
    End If
End Sub

' Plans the next cheaper armour, then the next cheaper shield with the best
' armour again, until the weapons are paid without overdrawing the money
' (True) or neither is left; with keep, a plan that gives up the armour or
' the shield of the best plan ends the search.
Function PlannedToPay(keep)
    Dim shieldSkip, armourSkip, armoured, shielded
    PlannedToPay = True
    PlanShieldAndArmour 0, 0
    armoured = (NPC.Armor <> "")
    shielded = (NPC.Shield <> "")
    For shieldSkip = 0 To 3
        For armourSkip = 0 To 10
            PlanShieldAndArmour shieldSkip, armourSkip
            If keep And ((armoured And NPC.Armor = "") Or (shielded And NPC.Shield = "")) Then Exit For
            If UnpaidWeaponAt(PlannedWeaponMoney) < 0 And WeaponsLeft >= 0 Then Exit Function
            If NPC.Armor = "" Then Exit For
        Next
        If NPC.Shield = "" Then Exit For
    Next
    PlannedToPay = False
End Function

' Plans the shield and the armour, each passing over its skip best, and
' answers the money they leave.
Function PlanShieldAndArmour(shieldSkip, armourSkip)
    PlanShield shieldSkip
    PlannedWeaponMoney = Budget - PlannedShieldPrice - PlanArmour(armourSkip)
    PlanShieldAndArmour = PlannedWeaponMoney
End Function

' The engine's weapons step with money: each weapon in turn at the quality
' the money left buys, paid when its price with the quality's is within that
' money; a plain or masterwork one takes its ammunition with it, a magic one
' (with the bonus WeaponPlus answers) only when the money reaches it too.
' Answers the money left when the first weapon the money does not pay comes
' (DearerWeaponMoney then holds the money that the last one before it bought
' above plain quality found, else 0), -1 when it pays them all (WeaponsLeft
' then holds what they leave). Weapons without a price (natural attacks)
' cost nothing, and a weapon that costs nothing plain is rightly listed for
' nothing.
Function UnpaidWeaponAt(money)
    Dim position, name, price, heads, need, ammo, left, share, bonus
    UnpaidWeaponAt = -1
    DearerWeaponMoney = 0
    left = money
    share = 0.2
    For position = 1 To Weapons.WeaponCount
        name = Weapons.WeaponMod(Weapons.WeaponID(position), "", 0, 0, 0, 2)
        price = WeaponPrice(name)
        ' The planned shuriken are bought apart (see ShurikenPlanned).
        If name = "Shuriken" Then
            If ShurikenPlaces <> ":" Then price = -1
        End If
        If price >= 0 Then
            heads = 1
            If InStr(NPC.GetWeaponMod(name, "damage"), "/") > 0 Then heads = 2
            If left <= MasterworkWeaponFrom Then
                need = price
                ammo = WeaponAmmo(name, 0)(1)
            ElseIf left < MagicWeaponFrom Then
                need = price + MasterworkWeaponPrice * heads
                ammo = WeaponAmmo(name, 0)(1)
            Else
                bonus = BonusWithin(left, share, 2000)
                share = 0.06
                need = price + (MasterworkWeaponPrice + Weapons.WeaponCost(bonus)) * heads
                ammo = WeaponAmmo(name, bonus)(1)
                If need + ammo > left Then ammo = 0
            End If
            If need <= left Then
                If left > MasterworkWeaponFrom Then DearerWeaponMoney = left
                left = left - need - ammo
            ElseIf price > 0 Then
                ' A plain or masterwork weapon's ammunition may overdraw the money.
                If left < 0 Then left = 0
                UnpaidWeaponAt = left
                Exit Function
            End If
        End If
    Next
    WeaponsLeft = left
End Function

' What the money must lose to buy a weapon a quality cheaper (masterwork, not
' magic; plain, not masterwork); 0 where it buys a plain one.
Function CheaperQualityFrom(money)
    CheaperQualityFrom = 0
    If money >= MagicWeaponFrom Then
        CheaperQualityFrom = money - MagicWeaponFrom + 1
    ElseIf money > MasterworkWeaponFrom Then
        CheaperQualityFrom = money - MasterworkWeaponFrom
    End If
End Function

' Shuriken are ammunition to the d20 rules for their quality: each masterwork
' one costs 6 gp more than a plain one (five cost 1 gp), each magic one a
' fiftieth of a magic weapon's enhancement more. The engine prices a
' masterwork or magic shuriken as a weapon (300 gp more, 2,000 more at +1):
' where the money reaches those qualities the plan buys ten of them itself,
' as ammunition, and the engine passes them over. ShurikenPlanned answers
' what they cost; they are bought in the purchase steps (see
' BuyPlannedShuriken), so a character without equipment, for whom the
' engine runs none, gets none.
Const ShurikenCount = 10
' The places of the planned shuriken in the weapon list, ":"-framed; whether
' they are magic; whether they are still to be bought.
Dim ShurikenPlaces, ShurikenMagic, ShurikenDue
ShurikenPlaces = ":"
ShurikenDue = False

Function ShurikenPlanned(money)
    Dim position, index, piece
    ShurikenPlanned = 0
    If money <= MasterworkWeaponFrom Then Exit Function
    ShurikenMagic = (money >= MagicWeaponFrom)
    piece = WeaponPrice("Shuriken") / 5 + 6
    If ShurikenMagic Then piece = piece + Weapons.WeaponCost(1) / 50
    For position = 1 To Weapons.WeaponCount
        index = Weapons.WeaponID(position)
        If Weapons.WeaponMod(index, "", 0, 0, 0, 2) = "Shuriken" Then
            ShurikenPlaces = ShurikenPlaces & index & ":"
            ShurikenPlanned = ShurikenPlanned + ShurikenCount * piece
        End If
    Next
    If ShurikenPlanned > 0 Then NPC.ModWeapon "Shuriken", "neverenhance", "1"
End Function

' Buys the planned shuriken. The weapons step asks WeaponPlus or WeaponAmmo
' before it lists a weapon, so they keep their place ahead of the weapons it
' lists; the potion step, which every run of the purchase steps reaches, buys
' them when no weapon asked.
Sub BuyPlannedShuriken()
    Dim index, name
    ShurikenDue = False
    For Each index In Split(Mid(ShurikenPlaces, 2, Len(ShurikenPlaces) - 2), ":")
        If ShurikenMagic Then
            name = Weapons.WeaponMod(CInt(index), "", 1, 1, 0, 0)
            Equipment.AddPossession "<i>" & name & " (" & ShurikenCount & ")</i>", "Weapons", "", ""
        Else
            name = Weapons.WeaponMod(CInt(index), "", 1, 0, 0, 1)
            Equipment.AddPossession name & " (" & ShurikenCount & ")", "Weapons", "", ""
        End If
    Next
End Sub

' The weapons of weapons.txt and their prices in gold pieces as the engine
' charges them (the file's copper pieces divided by 100 and rounded).
Function WeaponPrices()
    WeaponPrices = Array( _
        "Unarmed Strike", 0, "Gauntlet", 2, "Dagger", 2, "Punching Dagger", 2, "Spiked Gauntlet", 5, _
        "Light Mace", 5, "Sickle", 6, "Club", 0, "Heavy Mace", 12, "Morningstar", 8, "Shortspear", 1, _
        "Longspear", 5, "Quarterstaff", 0, "Spear", 2, "Heavy Crossbow", 50, "Light Crossbow", 35, "Dart", 0, _
        "Javelin", 1, "Sling", 0, "Throwing Axe", 8, "Light Hammer", 1, "Handaxe", 6, "Kukri", 8, _
        "Light Pick", 4, "Sap", 1, "Short Sword", 10, "Spiked Armor", 50, "Spiked Light Shield", 10, _
        "Battleaxe", 10, "Flail", 8, "Longsword", 15, "Heavy Pick", 8, "Rapier", 20, "Scimitar", 15, _
        "Trident", 15, "Warhammer", 12, "Spiked Heavy Shield", 10, "Falchion", 75, "Glaive", 8, _
        "Greataxe", 20, "Greatclub", 5, "Heavy Flail", 15, "Greatsword", 50, "Guisarme", 9, "Halberd", 10, _
        "Lance", 10, "Ranseur", 10, "Scythe", 18, "Longbow", 75, "Composite Longbow", 100, "Shortbow", 30, _
        "Composite Shortbow", 75, "Kama", 2, "Nunchaku", 2, "Sai", 1, "Siangham", 3, "Bastard Sword", 35, _
        "Dwarven Waraxe", 30, "Whip", 1, "Orc Double Axe", 60, "Spiked Chain", 25, "Dire Flail", 90, _
        "Gnome Hooked Hammer", 20, "Two-Bladed Sword", 100, "Dwarven Urgrosh", 50, "Bolas", 5, _
        "Hand Crossbow", 100, "Repeating Heavy Crossbow", 400, "Repeating Light Crossbow", 250, "Shuriken", 1)
End Function

' A weapon's price in gold pieces; -1 for a weapon not listed. The plan asks
' for every weapon of every plan it weighs: the table is made once a run.
Dim WeaponPriceTable
Function WeaponPrice(name)
    Dim i
    If Not IsArray(WeaponPriceTable) Then WeaponPriceTable = WeaponPrices()
    WeaponPrice = -1
    For i = 0 To UBound(WeaponPriceTable) Step 2
        If WeaponPriceTable(i) = name Then
            WeaponPrice = WeaponPriceTable(i + 1)
            Exit Function
        End If
    Next
End Function

' Exotic Weapon Proficiency hands the character the exotic weapon its feat
' draws; feats.txt runs this (with this file alone) before the draw. The
' engine buys a weapon dearer than MasterworkWeaponFrom masterwork or not at
' all, and one whose masterwork price is more than half the budget of the
' character's level leaves too little for its armour: the feat draws among
' the exotic weapons of the rules' weapon files until it holds another,
' passing over those the race needs no feat for: the ones it treats as
' martial weapons (the colon list its race script leaves in the text data
' under "Race", "FamiliarWeapons") and the ones of its "EWP" tag in the
' traits file. A weapon WeaponPrices does not list (a setting's own)
' may be drawn. A weapon asked for is kept whatever it costs. Scripts cannot
' read it, so nothing is drawn while the feat designer asks for the feat
' (the weapon designer asks there for an exotic weapon it picks) or a script
' asks for it through AddNPCFeat or AddUnRestrictedFeat.
' Answers 0: the feat may be taken.
Function ExoticWeaponWithinBudget()
    Dim half, familiar, tries, pick
    ExoticWeaponWithinBudget = 0
    If Designer.RacialFeat Or Designer.UnRestrictedFeat Then Exit Function
    If Designer.FeatDesignerCheck("Exotic Weapon Proficiency") Then Exit Function
    half = (GearValue(NPC.CombinedLevel) - MundaneReserve) / 2
    familiar = LCase(Designer.GetTDS("Race", "FamiliarWeapons", "") & _
                     Trim(Designer.GetTraitTag(NPC.GetClassName(10), "Race", "EWP")))
    For tries = 1 To 25
        pick = Designer.GetRandomWeapon("exotic")
        If pick = "" Then Exit Function
        If InStr(familiar, ":" & LCase(pick) & ":") = 0 Then
            If WeaponPrice(pick) <= MasterworkWeaponFrom Or WeaponPrice(pick) + MasterworkWeaponPrice <= half Then
                Designer.AddFeatDetail pick
                Exit Function
            End If
        End If
    Next
End Function

' A crossbow reloaded with a move action (hand, light) or more (heavy) shoots
' once a round, unless Rapid Reload makes reloading a hand or light crossbow
' free. The weapons still carry their table names: the purchases rename them.
' The stat block's Rapid Shot leaves these out ("Attacks", "OnceARound").
Sub CrossbowReloading()
    Dim name, once
    once = ""
    For Each name In Array("Hand Crossbow", "Light Crossbow", "Heavy Crossbow")
        If NPC.HasWeapon(name) Then
            If name = "Heavy Crossbow" Or Not NPC.CheckNPCFeatdetail("Rapid Reload", name) Then
                NPC.ModWeapon name, "maxattacks", "1"
                once = once & ":" & name
            End If
        End If
    Next
    If once <> "" Then Designer.AddTDS "Attacks", "OnceARound", once & ":"
End Sub

' The magic-item table holds what the budget can shop for. The eye items
' come first, each in its place in EyeItems.
Sub LoadMagicItems(money)
    Dim file
    Equipment.InitLoad
    LoadEyeItems money
    For Each file In BudgetItemFiles(money)
        Equipment.LoadItems file
    Next
End Sub

' The files of the tables a budget shops in: the minor items until the major
' ones open, the medium, major and grand ones from their budgets on.
Function BudgetItemFiles(money)
    Dim files
    files = ""
    If money < MajorBudget Then files = files & ":rings.txt:wondrous.txt"
    If money >= MediumBudget Then files = files & ":rings_medium.txt:wondrous_medium.txt"
    If money >= MajorBudget Then files = files & ":rings_major.txt:wondrous_major.txt"
    If money >= GrandBudget Then files = files & ":grand_items.txt:rings_grand.txt"
    BudgetItemFiles = Split(Mid(files, 2), ":")
End Function

' The body slots of the engine's magic-item steps.
Function MagicSlots()
    MagicSlots = Array("eqrobe", "eqcloak", "eqamulet", "eqhat", "eqgloves", "eqbelt", "eqboots", "eqring", _
                       "eqvest", "eqmantle", "eqbracers")
End Function

' The slots whose item the game master picked in the main window, asked of
' the table of every item (ExeLoad's): the slot chooser answers a picked item
' whatever the money, and a slot left to chance nothing for a budget below
' every price (drawing one random number). A picked mantle closes the cloak
' to chance, as both sit on the shoulders.
Sub NotePickedSlots()
    Dim slot
    PickedSlots = ":"
    For Each slot In MagicSlots()
        If Equipment.GetPossession(slot, -1) >= 0 Then PickedSlots = PickedSlots & slot & ":"
    Next
    If Picked("eqmantle") Then Equipment.MagicOptions "eqcloak", 0, 0
    ReserveContestedBonuses
End Sub

Function Picked(slot)
    Picked = (InStr(PickedSlots, ":" & slot & ":") > 0)
End Function

' Whether the item the engine buys for the slot is the game master's pick.
' The second ring step reads the second ring box once the first box's ring
' is bought: its ring is a pick only when that box names one.
Function PickedNow(slot)
    PickedNow = Picked(slot)
    If PickedNow And slot = "eqring" Then PickedNow = (Equipment.GetPossession(slot, -1) >= 0)
End Function

' Picked items whose bonus an item of an earlier purchase step can also
' give: slot, bonus, then the items.
Function ContestedItems()
    ContestedItems = Array( _
        Array("eqbelt", "str|enhancement", "Belt of the Strongarm", "Belt of Giant Strength +4", "Belt of Giant Strength +6"), _
        Array("eqring", "climb|competence", "Ring of Climbing", "Ring of Improved Climbing"), _
        Array("eqring", "swim|competence", "Ring of Swimming", "Ring of Improved Swimming"), _
        Array("eqring", "jump|competence", "Ring of Jumping", "Ring of Improved Jumping"), _
        Array("eqring", "hide|competence", "Ring of Chameleon Power"), _
        Array("eqvest", "all|resistance", "Vest of Resistance +1", "Vest of Resistance +2", "Vest of Resistance +3", _
              "Vest of Resistance +4"), _
        Array("eqmantle", "deflection|deflection", "Mantle of Warding"))
End Function

' A pick comes before chance: the bonus of a picked contested item is kept
' from the items drawn at random in the steps before its own. The slot
' chooser finds the pick in a table of the contested items of the picked
' slots.
Sub ReserveContestedBonuses()
    Dim group, i, bonuses, slot, index
    bonuses = ""
    For Each group In ContestedItems()
        If Picked(group(0)) Then
            If bonuses = "" Then Equipment.InitLoad
            For i = 2 To UBound(group)
                Equipment.NewEquipment group(i), "", group(0), 0, ""
                bonuses = bonuses & ":" & group(1)
            Next
        End If
    Next
    If bonuses = "" Then Exit Sub
    bonuses = Split(Mid(bonuses, 2), ":")
    For Each slot In MagicSlots()
        If Picked(slot) Then
            index = Equipment.GetPossession(slot, -1)
            If index >= 0 And index <= UBound(bonuses) Then ReservedBonuses(bonuses(index)) = slot
        End If
    Next
End Sub

' The engine buys an item the game master picked whatever the money: the
' item files beyond the budget's tables that hold a picked item the table
' lacks are added to it. A picked item's slot answers it without a random
' draw. The slot chooser shows the second ring box only once the first
' box's ring is bought, so a picked ring brings in every ring file.
Sub LoadPickedItemFiles(money)
    Dim slot, missing, inBudget, file, files
    missing = ""
    For Each slot In MagicSlots()
        If Picked(slot) Then
            If Equipment.GetPossession(slot, -1) < 0 Then missing = missing & ":" & slot
        End If
    Next
    inBudget = ":" & Join(BudgetItemFiles(money), ":") & ":"
    files = ""
    For Each file In ItemFiles()
        If InStr(inBudget, ":" & file & ":") = 0 Then
            If Picked("eqring") And InStr(RingFiles(), ":" & file & ":") > 0 Then
                files = files & ":" & file
            ElseIf HoldsPick(file, missing) Then
                files = files & ":" & file
            End If
        End If
    Next
    If missing = "" And files = "" Then Exit Sub
    LoadMagicItems money
    For Each file In Split(Mid(files, 2), ":")
        Equipment.LoadItems file
    Next
End Sub

' Whether an item file holds the pick of one of the slots (":eqbelt:eqhat").
Function HoldsPick(file, slots)
    Dim slot
    HoldsPick = False
    If slots = "" Then Exit Function
    Equipment.InitLoad
    Equipment.LoadItems file
    For Each slot In Split(Mid(slots, 2), ":")
        If Equipment.GetPossession(slot, -1) >= 0 Then HoldsPick = True
    Next
End Function

' Items for the eyes, cheapest first: name, procedure, price, what it does.
' The engine has no purchase step for the eyes; kit_equipment.vbs buys them.
Function EyeItems()
    EyeItems = Array( _
        Array("Goggles of Minute Seeing", "GogglesMinuteSeeing", 1250, "+5 competence bonus on Search checks"), _
        Array("Eyes of the Eagle", "EyesEagle", 2500, "+5 competence bonus on Spot checks"), _
        Array("Lenses of Detection", "LensesDetection", 3500, "+5 competence bonus on Search checks"), _
        Array("Goggles of Night", "PlainItem", 12000, "darkvision 60 ft."), _
        Array("Eyes of Doom", "PlainItem", 25000, "doom and fear gazes"), _
        Array("Eyes of Charming", "PlainItem", 56000, "charm person by gaze"))
End Function

' Every eye item: those of the budget's tables for the eyes' slot, the
' others under a slot no step asks for, so that only a game master's pick
' finds them.
Sub LoadEyeItems(money)
    Dim item, slot
    For Each item In EyeItems()
        slot = "eqeyes"
        If item(2) > ItemTop(money) Or (money >= MajorBudget And item(2) <= MinorItemTop) Then slot = "picked eqeyes"
        Equipment.NewEquipment item(0), item(1), slot, item(2), item(3)
    Next
End Sub

' The dearest magic item the budget's tables hold.
Function ItemTop(money)
    If money >= GrandBudget Then
        ItemTop = 1000000000
    ElseIf money >= MajorBudget Then
        ItemTop = MajorItemTop
    ElseIf money >= MediumBudget Then
        ItemTop = MediumItemTop
    Else
        ItemTop = MinorItemTop
    End If
End Function

' Enhancement bonuses: the highest whose price stays within a share of the
' money left when the step starts; at least +1, since the engine buys magic
' only when the money allows it.
Function BonusWithin(money, share, unitPrice)
    Dim b
    b = 1
    Do While b < 5 And unitPrice * (b + 1) * (b + 1) <= money * share
        b = b + 1
    Loop
    BonusWithin = b
End Function

Function ShieldPlus(cr)
    ShieldPlus = BonusWithin(NPC.Wealth, 0.06, 1000)
End Function

Function ArmorPlus(cr)
    ArmorPlus = BonusWithin(NPC.Wealth, 0.15, 1000)
End Function

' The first weapon is the character's main one; the others get less.
Function WeaponPlus(cr)
    If ShurikenDue Then BuyPlannedShuriken
    WeaponsPriced = WeaponsPriced + 1
    If WeaponsPriced = 1 Then
        WeaponPlus = BonusWithin(NPC.Wealth, 0.2, 2000)
    Else
        WeaponPlus = BonusWithin(NPC.Wealth, 0.06, 2000)
    End If
End Function

' The quality the engine gives an item bought with the money: what it adds to
' the item's price (masterwork 150, magic masterwork and the armour bonus price).
Function QualityPrice(money, bonus)
    If money <= 150 Then
        QualityPrice = 0
    ElseIf money < 2000 Then
        QualityPrice = 150
    Else
        QualityPrice = 150 + 1000 * bonus * bonus
    End If
End Function

' Shields a character looks for, best first.
' A spiked shield among the weapons is the spikes of a steel shield of its
' size (the weapon's price is the spikes'): that shield is the one.
Function ShieldChoices()
    If NPC.HasWeapon("Spiked Heavy Shield") Then
        ShieldChoices = Array("Heavy steel shield")
    ElseIf NPC.HasWeapon("Spiked Light Shield") Then
        ShieldChoices = Array("Light steel shield")
    ElseIf NPC.IsClass("Druid") > 0 Then
        ShieldChoices = Array("Heavy wooden shield", "Light wooden shield")
    ElseIf NPC.IsClass("Bard") > 0 Or NPC.IsClass("Ranger") > 0 Then
        ShieldChoices = Array("Light steel shield", "Light wooden shield", "Buckler")
    Else
        ShieldChoices = Array("Heavy steel shield", "Heavy wooden shield", "Light wooden shield")
    End If
End Function

' Armours by type, best first, down to the lightest: a plan gives armour up
' for the weapons only when even that leaves them unpaid. Druids wear no
' metal.
Function ArmourChoices(armourType)
    If NPC.IsClass("Druid") > 0 Then
        If armourType >= 2 Then
            ArmourChoices = Array("Hide", "Leather", "Padded")
        Else
            ArmourChoices = Array("Leather", "Padded")
        End If
        Exit Function
    End If
    Select Case armourType
        Case 3: ArmourChoices = Array("Full Plate", "Half-Plate", "Banded Mail", "Splint Mail", "Breastplate", _
                                      "Chainmail", "Chain Shirt", "Scale Mail", "Studded Leather", "Leather", "Padded")
        Case 2: ArmourChoices = Array("Breastplate", "Chainmail", "Chain Shirt", "Scale Mail", "Studded Leather", _
                                      "Leather", "Padded")
        Case Else: ArmourChoices = Array("Chain Shirt", "Studded Leather", "Leather", "Padded")
    End Select
End Function

' The best choice whose price with the quality's price stays within limit,
' passing over the skip best that do; "" when none is left.
Function BestWithin(choices, limit, quality, skip)
    Dim i, fitting
    BestWithin = ""
    fitting = 0
    For i = 0 To UBound(choices)
        If ArmourPrice(choices(i)) + quality <= limit Then
            If fitting = skip Then
                BestWithin = choices(i)
                Exit Function
            End If
            fitting = fitting + 1
        End If
    Next
End Function

Dim PlannedShieldPrice
PlannedShieldPrice = 0

' Sets the shield to look for within half the budget, passing over the skip
' best; its quality is the one the engine buys with the budget. The game
' master's shield is bought whenever the budget pays it: the plan then names
' none, so it never gives that shield up for the weapons.
Sub PlanShield(skip)
    Dim choices, name, quality, chosen
    PlannedShieldPrice = 0
    NPC.Shield = ""
    If NPC.ShieldType <> 1 Or Not ShieldPackage() Then Exit Sub
    ' The engine buys no shield for a fighter with two weapons.
    If NPC.CheckNPCFeat("Two-Weapon Fighting") Then Exit Sub
    ' A weapon in both hands leaves no hand for a shield.
    If CarriesTwoHandedWeapon() Then
        NPC.ShieldType = 0
        Exit Sub
    End If
    quality = QualityPrice(Budget, BonusWithin(Budget, 0.06, 1000))
    chosen = ChosenShieldPrice()
    If chosen >= 0 Then
        If chosen > 0 And chosen + quality <= Budget Then PlannedShieldPrice = chosen + quality
        Exit Sub
    End If
    choices = ShieldChoices()
    name = BestWithin(choices, Budget * 0.5, quality, skip)
    If name = "" Then Exit Sub
    NPC.Shield = name
    PlannedShieldPrice = ArmourPrice(name) + quality
End Sub

' Whether a weapon the character carries needs both hands. Each weapon's name
' is read by its place: WeaponMod with mode 2 and no bonus only answers it.
Function CarriesTwoHandedWeapon()
    Dim position, name
    CarriesTwoHandedWeapon = False
    For position = 1 To Weapons.WeaponCount
        name = Weapons.WeaponMod(Weapons.WeaponID(position), "", 0, 0, 0, 2)
        If Designer.IsWeaponType(name, ":two handed melee:", "C") Then CarriesTwoHandedWeapon = True
    Next
End Function

' The armour type the engine's Dexterity rule leaves the character.
Function ArmourTypeForDex(armourType)
    Dim d
    d = NPC.GetStatBonus("Dex")
    ArmourTypeForDex = armourType
    If d > 5 Then
        ArmourTypeForDex = 1
    ElseIf d > 2 And armourType = 3 Then
        ArmourTypeForDex = 2
    End If
End Function

' Sets the armour to look for within six tenths of what the shield leaves,
' passing over the skip best, and answers what it will cost; its quality is
' the one the engine buys with the money the shield leaves. The game
' master's armour is bought whenever the money pays it: the plan then names
' none, so it never gives that armour up for the weapons.
Function PlanArmour(skip)
    Dim t, money, name, choices, quality, chosen
    PlanArmour = 0
    NPC.Armor = ""
    t = NPC.ArmorType
    If t <= 0 Then Exit Function
    money = Budget - PlannedShieldPrice
    quality = QualityPrice(money, BonusWithin(money, 0.15, 1000))
    chosen = ChosenArmourPrice()
    If chosen >= 0 Then
        If chosen > 0 And chosen + quality <= money Then PlanArmour = chosen + quality
        Exit Function
    End If
    If t > 3 Then t = 3
    t = ArmourTypeForDex(t)
    choices = ArmourChoices(t)
    name = BestWithin(choices, money * 0.6, quality, skip)
    If name = "" Then Exit Function
    NPC.Armor = name
    PlanArmour = ArmourPrice(name) + quality
End Function

' The price of the armour and of the shield the game master chose (see
' ChosenRowPrice). The armour object answers the game master's row whatever
' item the plan names: two items named in turn tell it from the plan's
' choice without a random draw.
Function ChosenArmourPrice()
    Dim first
    NPC.Armor = "Padded"
    first = Armor.GetArmor()
    NPC.Armor = "Leather"
    ChosenArmourPrice = ChosenRowPrice(first, Armor.GetArmor())
    NPC.Armor = ""
End Function

Function ChosenShieldPrice()
    Dim first
    NPC.Shield = "Buckler"
    first = Armor.GetShield()
    NPC.Shield = "Light wooden shield"
    ChosenShieldPrice = ChosenRowPrice(first, Armor.GetShield())
    NPC.Shield = ""
End Function

' The price of the row the armour object answered for two different items
' when both answers are the same row, the game master's: 0 for "None" (no
' row). -1 when they differ (the choice is the plan's) or the row is not one
' of armor.txt.
Function ChosenRowPrice(first, second)
    KeepArmourRows
    ChosenRowPrice = -1
    If first <> second Then Exit Function
    If first < 0 Then
        ChosenRowPrice = 0
    ElseIf first * 2 < UBound(ArmourRowsKept) Then
        ChosenRowPrice = ArmourRowsKept(first * 2 + 1)
    End If
End Function

' An armour's or shield's price in gold pieces, from ArmourRows.
Function ArmourPrice(name)
    Dim i
    KeepArmourRows
    For i = 0 To UBound(ArmourRowsKept) Step 2
        If ArmourRowsKept(i) = name Then
            ArmourPrice = ArmourRowsKept(i + 1)
            Exit Function
        End If
    Next
End Function

' ArmourRows, made once a run: the plan looks prices up for every armour and
' shield of every plan it weighs.
Dim ArmourRowsKept
Sub KeepArmourRows()
    If Not IsArray(ArmourRowsKept) Then ArmourRowsKept = ArmourRows()
End Sub

' The rows of armor.txt, which ExeLoad loads first, in its order (their
' places are the armour table's row numbers): name and price in gold pieces.
Function ArmourRows()
    ArmourRows = Array( _
        "Padded", 5, "Leather", 10, "Studded Leather", 25, "Chain Shirt", 100, "Hide", 15, "Scale Mail", 50, _
        "Chainmail", 150, "Breastplate", 200, "Splint Mail", 200, "Banded Mail", 250, "Half-Plate", 600, _
        "Full Plate", 1500, "Buckler", 15, "Light wooden shield", 3, "Light steel shield", 9, _
        "Heavy wooden shield", 7, "Heavy steel shield", 20, "Tower shield", 30)
End Function

' Ammunition for a ranged weapon: listed name, price, bonus, ammunition name.
' The weapons step asks for every weapon it buys, with the money it started
' from in NPC.Wealth.
Function WeaponAmmo(weaponName, bonus)
    Dim name
    If ShurikenDue Then BuyPlannedShuriken
    If Abs(NPC.Wealth - PlannedWeaponMoney) < 0.5 Then BoughtAsPlanned = True
    name = LCase(weaponName)
    If InStr(name, "crossbow") > 0 Then
        WeaponAmmo = AmmoFor(weaponName, "bolts", bonus, 2)
    ElseIf InStr(name, "bow") > 0 Then
        WeaponAmmo = AmmoFor(weaponName, "arrows", bonus, 1)
    ElseIf InStr(name, "sling") > 0 Then
        WeaponAmmo = AmmoFor(weaponName, "bullets", bonus, 0.2)
    Else
        WeaponAmmo = Array(weaponName, 0, 0, "")
    End If
End Function

' Twenty plain pieces for a plain weapon; ten +1 pieces for a magic one, each
' masterwork (6 gp) with a fiftieth of a +1 weapon's enhancement (40 gp).
Function AmmoFor(weaponName, ammo, bonus, price)
    If bonus > 0 Then
        AmmoFor = Array(weaponName & " (10 +1 " & ammo & ")", 10 * (price / 20 + 6 + 40), 1, ammo)
    Else
        AmmoFor = Array(weaponName & " (20 " & ammo & ")", price, 0, ammo)
    End If
End Function

' Potions: name and price, cheapest first. A draw takes a potion that costs
' no more than a tenth of the money left and, for a rich character, no less
' than a fiftieth of it (a potion of cure light wounds when none fits). The
' engine's allowance for the mundane gear takes the place of less than
' MundaneReserve gold pieces left: a draw keeps that much where the money
' holds it, and money below it goes to a potion where it pays one.
Function Potions()
    Potions = Array( _
        "Potion of Cure Light Wounds", 50, "Potion of Shield of Faith +2", 50, "Potion of Jump", 50, _
        "Potion of Protection from Evil", 50, "Potion of Enlarge Person", 250, _
        "Potion of Cure Moderate Wounds", 300, "Potion of Bull's Strength", 300, "Potion of Bear's Endurance", 300, _
        "Potion of Cat's Grace", 300, "Potion of Invisibility", 300, "Potion of Lesser Restoration", 300, _
        "Potion of Barkskin +2", 300, "Potion of Darkvision", 300, _
        "Potion of Cure Serious Wounds", 750, "Potion of Haste", 750, "Potion of Fly", 750, _
        "Potion of Heroism", 750, "Potion of Protection from Energy", 750, "Potion of Water Breathing", 750, _
        "Potion of Neutralize Poison", 750, "Potion of Barkskin +4", 900)
End Function

Function GenPotion()
    Dim list, count, pick, tries, money, top, price
    If ShurikenDue Then BuyPlannedShuriken
    list = Potions()
    count = (UBound(list) + 1) / 2
    ' NPC.Wealth holds the money from before the step's first draw.
    money = NPC.Wealth - PotionsSpent
    top = money / 10
    For tries = 1 To 20
        pick = Designer.RandomDice("1d" & count) - 1
        price = list(pick * 2 + 1)
        If price <= top And price * 5 >= top / 10 And money - price >= MundaneReserve Then
            GenPotion = PotionDrawn(list(pick * 2), price, money)
            Exit Function
        End If
    Next
    If money < MundaneReserve Or money - list(1) >= MundaneReserve Then
        GenPotion = PotionDrawn(list(0), list(1), money)
    Else
        GenPotion = PotionBeyond(money)
    End If
End Function

' The potion drawn, counted when the money pays it.
Function PotionDrawn(name, price, money)
    If price <= money Then PotionsSpent = PotionsSpent + price
    PotionDrawn = Array(name, price)
End Function

' The cheapest potion dearer than the money: the engine takes none.
Function PotionBeyond(money)
    Dim list, i
    list = Potions()
    For i = 0 To UBound(list) Step 2
        If list(i + 1) > money Then
            PotionBeyond = Array(list(i), list(i + 1))
            Exit Function
        End If
    Next
End Function

' The kinds of item effect; each answers whether the effect applied, so an
' item whose bonus the character already has from another item is not bought.
' Each takes the item's slot and its name as the item lists show it.
Function ArmourClass(slot, itemName, kind, amount, source, bonusType)
    Dim bonus
    ArmourClass = False
    bonus = LCase(kind & "|" & bonusType)
    If Yields(slot, bonus) Then Exit Function
    If bonus = "armor|armor" And NPC.IsEquip_Armor Then
        NoteRefusal itemName, slot, "its bonus does not stack with the armour worn"
        Exit Function
    End If
    ArmourClass = Given(slot, itemName, bonus, Equipment.ACModifier(kind, amount, source, bonusType))
End Function

Function SkillItem(slot, itemName, skill, amount)
    Dim bonus
    SkillItem = False
    bonus = LCase(skill) & "|competence"
    If Yields(slot, bonus) Then Exit Function
    SkillItem = Given(slot, itemName, bonus, Equipment.SkillBonus("competence", skill, amount, itemName))
End Function

Function AbilityItem(slot, itemName, ability, amount)
    Dim bonus
    AbilityItem = False
    bonus = LCase(ability) & "|enhancement"
    If Yields(slot, bonus) Then Exit Function
    If NPC.GetStat(ability) = 0 Then
        NoteRefusal itemName, slot, "the character has no " & ability & " score"
        Exit Function
    End If
    AbilityItem = Given(slot, itemName, bonus, Equipment.StatModifier("enhancement", ability, amount, itemName))
End Function

Function ResistanceItem(slot, itemName, amount)
    ResistanceItem = False
    If Yields(slot, "all|resistance") Then Exit Function
    ResistanceItem = Given(slot, itemName, "all|resistance", Equipment.ResistBonus("resistance", "all", amount, itemName))
End Function

' Whether an item drawn at random leaves its bonus to a picked item of a
' later step (see ReserveContestedBonuses).
Function Yields(slot, bonus)
    Yields = False
    If ReservedBonuses.Exists(bonus) Then
        If ReservedBonuses(bonus) <> slot Then Yields = Not PickedNow(slot)
    End If
End Function

' Notes the item that gives a bonus; a picked item whose bonus was refused
' is named with the item that gives that bonus already.
Function Given(slot, itemName, bonus, applied)
    Given = applied
    If applied Then
        GivenBonuses(bonus) = itemName
    ElseIf GivenBonuses.Exists(bonus) Then
        NoteRefusal itemName, slot, "its bonus does not stack with the " & GivenBonuses(bonus)
    Else
        NoteRefusal itemName, slot, "its bonus does not stack with one the character has"
    End If
End Function

' An item whose effect the stat block only names.
Function PlainItem()
    PlainItem = True
End Function

' Items of a class: a Robe of the Archmagi or a Ring of Wizardry for a
' character who casts arcane spells, a monk's item for a monk, a druid's for
' a druid.
Function ArcaneItem(slot, itemName)
    ArcaneItem = Designer.IsCaster("arcane")
    If Not ArcaneItem Then NoteRefusal itemName, slot, "the character casts no arcane spells"
End Function

Function ClassItem(slot, itemName, className)
    ClassItem = (NPC.IsClass(className) > 0)
    If Not ClassItem Then NoteRefusal itemName, slot, "the character is no " & LCase(className)
End Function

' Items of an alignment: a good character buys no evil item, an evil one no
' good item. NPC.Alignment is an abbreviation such as "LG", "N" or "CE".
Function EvilItem()
    EvilItem = (Right(NPC.Alignment, 1) <> "G")
End Function

Function GoodItem()
    GoodItem = (Right(NPC.Alignment, 1) <> "E")
End Function

' An item the game master picked that the rules refuse is named in the main
' window's notice, with the reason.
Sub NoteRefusal(itemName, slot, reason)
    If PickedNow(slot) Then AddNotice itemName & " left out: " & reason
End Sub

Function RobeBones()
    RobeBones = EvilItem()
    If Not RobeBones Then NoteRefusal "Robe of Bones", "eqrobe", "the character is " & NPC.Alignment
End Function

Function RobeArchmagi(): RobeArchmagi = ArcaneItem("eqrobe", "Robe of the Archmagi"): End Function

' A cloak and a mantle both sit on the shoulders: the first one bought keeps them.
Function Shoulders(bought)
    If bought Then ShouldersWorn = True
    Shoulders = bought
End Function

' Whether the shoulders are free for a mantle.
Function MantleFits(itemName)
    MantleFits = Not ShouldersWorn
    If Not MantleFits Then NoteRefusal itemName, "eqmantle", "a cloak is worn"
End Function

Function RingProtection1(): RingProtection1 = RingProtection(1): End Function
Function RingProtection2(): RingProtection2 = RingProtection(2): End Function
Function RingProtection3(): RingProtection3 = RingProtection(3): End Function
Function RingProtection4(): RingProtection4 = RingProtection(4): End Function
Function RingProtection5(): RingProtection5 = RingProtection(5): End Function
Function RingProtection(bonus)
    RingProtection = ArmourClass("eqring", "Ring of Protection +" & bonus, "deflection", bonus, "Ring of Protection", "deflection")
End Function
Function RingClimbing(): RingClimbing = SkillItem("eqring", "Ring of Climbing", "Climb", 5): End Function
Function RingJumping(): RingJumping = SkillItem("eqring", "Ring of Jumping", "Jump", 5): End Function
Function RingSwimming(): RingSwimming = SkillItem("eqring", "Ring of Swimming", "Swim", 5): End Function
Function RingClimbing10(): RingClimbing10 = SkillItem("eqring", "Ring of Improved Climbing", "Climb", 10): End Function
Function RingJumping10(): RingJumping10 = SkillItem("eqring", "Ring of Improved Jumping", "Jump", 10): End Function
Function RingSwimming10(): RingSwimming10 = SkillItem("eqring", "Ring of Improved Swimming", "Swim", 10): End Function
Function RingChameleon(): RingChameleon = SkillItem("eqring", "Ring of Chameleon Power", "Hide", 10): End Function
Function RingWizardry1(): RingWizardry1 = ArcaneItem("eqring", "Ring of Wizardry I"): End Function
Function RingWizardry2(): RingWizardry2 = ArcaneItem("eqring", "Ring of Wizardry II"): End Function

Function CloakResistance1(): CloakResistance1 = CloakResistance(1): End Function
Function CloakResistance2(): CloakResistance2 = CloakResistance(2): End Function
Function CloakResistance3(): CloakResistance3 = CloakResistance(3): End Function
Function CloakResistance4(): CloakResistance4 = CloakResistance(4): End Function
Function CloakResistance5(): CloakResistance5 = CloakResistance(5): End Function
Function CloakResistance(bonus)
    CloakResistance = Shoulders(ResistanceItem("eqcloak", "Cloak of Resistance +" & bonus, bonus))
End Function
Function CloakElvenkind(): CloakElvenkind = Shoulders(SkillItem("eqcloak", "Cloak of Elvenkind", "Hide", 5)): End Function
Function CloakCharisma2(): CloakCharisma2 = CloakCharisma(2): End Function
Function CloakCharisma4(): CloakCharisma4 = CloakCharisma(4): End Function
Function CloakCharisma6(): CloakCharisma6 = CloakCharisma(6): End Function
Function CloakCharisma(bonus)
    CloakCharisma = Shoulders(AbilityItem("eqcloak", "Cloak of Charisma +" & bonus, "Cha", bonus))
End Function

Function CloakItem(): CloakItem = Shoulders(True): End Function
Function MantleSpellResistance(): MantleSpellResistance = Shoulders(MantleFits("Mantle of Spell Resistance")): End Function

Function GoodMantle()
    GoodMantle = False
    If Not GoodItem() Then
        NoteRefusal "Mantle of Faith", "eqmantle", "the character is " & NPC.Alignment
    ElseIf MantleFits("Mantle of Faith") Then
        GoodMantle = Shoulders(True)
    End If
End Function

Function MantleWayfarer()
    MantleWayfarer = False
    If MantleFits("Mantle of the Wayfarer") Then MantleWayfarer = Shoulders(SkillItem("eqmantle", "Mantle of the Wayfarer", "Survival", 5))
End Function

Function MantleWarding()
    MantleWarding = False
    If MantleFits("Mantle of Warding") Then
        MantleWarding = Shoulders(ArmourClass("eqmantle", "Mantle of Warding", "deflection", 2, "Mantle of Warding", "deflection"))
    End If
End Function

Function AmuletNaturalArmor1(): AmuletNaturalArmor1 = AmuletNaturalArmor(1): End Function
Function AmuletNaturalArmor2(): AmuletNaturalArmor2 = AmuletNaturalArmor(2): End Function
Function AmuletNaturalArmor3(): AmuletNaturalArmor3 = AmuletNaturalArmor(3): End Function
Function AmuletNaturalArmor4(): AmuletNaturalArmor4 = AmuletNaturalArmor(4): End Function
Function AmuletNaturalArmor5(): AmuletNaturalArmor5 = AmuletNaturalArmor(5): End Function
Function AmuletNaturalArmor(bonus)
    AmuletNaturalArmor = ArmourClass("eqamulet", "Amulet of Natural Armor +" & bonus, "natural", bonus, "Amulet of Natural Armor", _
                                     "enhancement")
End Function
Function AmuletHealth2(): AmuletHealth2 = AbilityItem("eqamulet", "Amulet of Health +2", "Con", 2): End Function
Function AmuletHealth4(): AmuletHealth4 = AbilityItem("eqamulet", "Amulet of Health +4", "Con", 4): End Function
Function AmuletHealth6(): AmuletHealth6 = AbilityItem("eqamulet", "Amulet of Health +6", "Con", 6): End Function
Function PeriaptWisdom2(): PeriaptWisdom2 = AbilityItem("eqamulet", "Periapt of Wisdom +2", "Wis", 2): End Function
Function PeriaptWisdom4(): PeriaptWisdom4 = AbilityItem("eqamulet", "Periapt of Wisdom +4", "Wis", 4): End Function
Function PeriaptWisdom6(): PeriaptWisdom6 = AbilityItem("eqamulet", "Periapt of Wisdom +6", "Wis", 6): End Function
Function AmuletMightyFists1(): AmuletMightyFists1 = ClassItem("eqamulet", "Amulet of Mighty Fists +1", "Monk"): End Function
Function AmuletMightyFists2(): AmuletMightyFists2 = ClassItem("eqamulet", "Amulet of Mighty Fists +2", "Monk"): End Function

Function HeadbandIntellect2(): HeadbandIntellect2 = AbilityItem("eqhat", "Headband of Intellect +2", "Int", 2): End Function
Function HeadbandIntellect4(): HeadbandIntellect4 = AbilityItem("eqhat", "Headband of Intellect +4", "Int", 4): End Function
Function HeadbandIntellect6(): HeadbandIntellect6 = AbilityItem("eqhat", "Headband of Intellect +6", "Int", 6): End Function
Function CircletPersuasion(): CircletPersuasion = SkillItem("eqhat", "Circlet of Persuasion", "Diplomacy", 3): End Function

Function GlovesDexterity2(): GlovesDexterity2 = AbilityItem("eqgloves", "Gloves of Dexterity +2", "Dex", 2): End Function
Function GlovesDexterity4(): GlovesDexterity4 = AbilityItem("eqgloves", "Gloves of Dexterity +4", "Dex", 4): End Function
Function GlovesDexterity6(): GlovesDexterity6 = AbilityItem("eqgloves", "Gloves of Dexterity +6", "Dex", 6): End Function
Function GauntletsOgrePower(): GauntletsOgrePower = AbilityItem("eqgloves", "Gauntlets of Ogre Power", "Str", 2): End Function

' Bought for the Climb bonus; the Swim bonus counts where no other is had.
Function GlovesSwimmingClimbing()
    Const Gloves = "Gloves of Swimming and Climbing"
    GlovesSwimmingClimbing = False
    If Yields("eqgloves", "swim|competence") Then Exit Function
    GlovesSwimmingClimbing = SkillItem("eqgloves", Gloves, "Climb", 5)
    If GlovesSwimmingClimbing Then
        If Equipment.SkillBonus("competence", "Swim", 5, Gloves) Then GivenBonuses("swim|competence") = Gloves
    End If
End Function

Function BeltSureFooting(): BeltSureFooting = SkillItem("eqbelt", "Belt of Sure Footing", "Balance", 5): End Function
Function BeltStrongarm(): BeltStrongarm = AbilityItem("eqbelt", "Belt of the Strongarm", "Str", 2): End Function
Function BeltStrength4(): BeltStrength4 = AbilityItem("eqbelt", "Belt of Giant Strength +4", "Str", 4): End Function
Function BeltStrength6(): BeltStrength6 = AbilityItem("eqbelt", "Belt of Giant Strength +6", "Str", 6): End Function
Function MonksBelt(): MonksBelt = ClassItem("eqbelt", "Monk's Belt", "Monk"): End Function

Function BootsElvenkind(): BootsElvenkind = SkillItem("eqboots", "Boots of Elvenkind", "Move Silently", 5): End Function

' Bought for the speed; the Jump bonus counts where no other is had.
Function BootsStriding()
    Const Boots = "Boots of Striding and Springing"
    Equipment.MovementModifier "Ground", 10
    If Not Yields("eqboots", "jump|competence") Then
        If Equipment.SkillBonus("competence", "Jump", 5, Boots) Then GivenBonuses("jump|competence") = Boots
    End If
    BootsStriding = True
End Function

Function VestResistance1(): VestResistance1 = ResistanceItem("eqvest", "Vest of Resistance +1", 1): End Function
Function VestResistance2(): VestResistance2 = ResistanceItem("eqvest", "Vest of Resistance +2", 2): End Function
Function VestResistance3(): VestResistance3 = ResistanceItem("eqvest", "Vest of Resistance +3", 3): End Function
Function VestResistance4(): VestResistance4 = ResistanceItem("eqvest", "Vest of Resistance +4", 4): End Function
Function VestEscape(): VestEscape = SkillItem("eqvest", "Vest of Escape", "Escape Artist", 4): End Function
Function VestmentDruids(): VestmentDruids = ClassItem("eqvest", "Vestment of Druids", "Druid"): End Function

' Sleight of Hand needs training: the bracers are of no use without ranks.
Function BracersNimbleFingers()
    Const Bracers = "Bracers of Nimble Fingers"
    BracersNimbleFingers = False
    If Designer.HasSkillRanks("Sleight of Hand") Then
        BracersNimbleFingers = SkillItem("eqbracers", Bracers, "Sleight of Hand", 5)
    Else
        NoteRefusal Bracers, "eqbracers", "the character has no ranks in Sleight of Hand"
    End If
End Function
Function BracersArmor1(): BracersArmor1 = BracersArmor(1): End Function
Function BracersArmor2(): BracersArmor2 = BracersArmor(2): End Function
Function BracersArmor3(): BracersArmor3 = BracersArmor(3): End Function
Function BracersArmor4(): BracersArmor4 = BracersArmor(4): End Function
Function BracersArmor5(): BracersArmor5 = BracersArmor(5): End Function
Function BracersArmor6(): BracersArmor6 = BracersArmor(6): End Function
Function BracersArmor7(): BracersArmor7 = BracersArmor(7): End Function
Function BracersArmor8(): BracersArmor8 = BracersArmor(8): End Function
Function BracersArmor(bonus)
    BracersArmor = ArmourClass("eqbracers", "Bracers of Armor +" & bonus, "armor", bonus, "Bracers of Armor", "armor")
End Function

Function GogglesMinuteSeeing(): GogglesMinuteSeeing = SkillItem("eqeyes", "Goggles of Minute Seeing", "Search", 5): End Function
Function EyesEagle(): EyesEagle = SkillItem("eqeyes", "Eyes of the Eagle", "Spot", 5): End Function
Function LensesDetection(): LensesDetection = SkillItem("eqeyes", "Lenses of Detection", "Search", 5): End Function
