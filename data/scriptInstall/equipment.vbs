' Equipment scripts. ExeLoad loads the armour and magic-item tables; NPCWealth
' sets the budget; the engine asks the other entry procedures while it buys.
' Each magic item's procedure applies the item and answers True to buy it.
Sub ExeLoad()
    Armor.LoadItems "armor.txt"
    Equipment.LoadItems "rings.txt"
    Equipment.LoadItems "wondrous.txt"
End Sub

' Gear value of a character of the level, in gold pieces.
Function NPCWealth(level)
    Dim values
    values = Array(100, 900, 2000, 3000, 4000, 6000, 8000, 11000, 14000, 18000, 23000, _
                   30000, 39000, 50000, 66000, 88000, 110000, 150000, 200000, 260000, 340000)
    If level > 20 Then
        NPCWealth = values(20) + (level - 20) * 100000
    Else
        NPCWealth = values(level)
    End If
End Function

' Magic bonuses: 0 leaves the choice to the engine's draw by challenge rating.
Function ShieldPlus(cr)
    ShieldPlus = 0
End Function

Function ArmorPlus(cr)
    ArmorPlus = 0
End Function

Function WeaponPlus(cr)
    WeaponPlus = 0
End Function

' Ammunition for a ranged weapon: listed name, price, bonus, ammunition name.
Function WeaponAmmo(weaponName, bonus)
    Dim name
    name = LCase(weaponName)
    If InStr(name, "crossbow") > 0 Then
        WeaponAmmo = AmmoFor(weaponName, "bolts", bonus, 1)
    ElseIf InStr(name, "bow") > 0 Then
        WeaponAmmo = AmmoFor(weaponName, "arrows", bonus, 1)
    ElseIf InStr(name, "sling") > 0 Then
        WeaponAmmo = AmmoFor(weaponName, "bullets", bonus, 0.1)
    Else
        WeaponAmmo = Array(weaponName, 0, 0, "")
    End If
End Function

' Twenty pieces, magic ones at the price of their bonus.
Function AmmoFor(weaponName, ammo, bonus, price)
    Dim cost
    cost = price
    If bonus > 0 Then cost = cost + bonus * bonus * 40
    AmmoFor = Array(weaponName & " (20 " & ammo & ")", cost, bonus, ammo)
End Function

Function GenPotion()
    Select Case Designer.RandomDice("1d4")
        Case 1: GenPotion = Array("Potion of Cure Light Wounds", 50)
        Case 2: GenPotion = Array("Potion of Bull's Strength", 300)
        Case 3: GenPotion = Array("Potion of Cure Moderate Wounds", 300)
        Case Else: GenPotion = Array("Potion of Invisibility", 300)
    End Select
End Function

' The kinds of item effect; each answers True so the item is bought.
Function ArmourClass(kind, amount, itemName, bonusType)
    Equipment.ACModifier kind, amount, itemName, bonusType
    ArmourClass = True
End Function

Function SkillItem(skill, amount, itemName)
    Equipment.SkillBonus "competence", skill, amount, itemName
    SkillItem = True
End Function

Function AbilityItem(ability, amount, itemName)
    Equipment.StatModifier "enhancement", ability, amount, itemName
    AbilityItem = True
End Function

Function ResistanceItem(amount, itemName)
    Equipment.ResistBonus "resistance", "all", amount, itemName
    ResistanceItem = True
End Function

' An item whose effect the stat block only names.
Function PlainItem()
    PlainItem = True
End Function

Function RingProtection1(): RingProtection1 = ArmourClass("deflection", 1, "Ring of Protection", "deflection"): End Function
Function RingProtection2(): RingProtection2 = ArmourClass("deflection", 2, "Ring of Protection", "deflection"): End Function
Function RingSwimming(): RingSwimming = SkillItem("Swim", 5, "Ring of Swimming"): End Function
Function RingClimbing(): RingClimbing = SkillItem("Climb", 5, "Ring of Climbing"): End Function
Function BeltStrength4(): BeltStrength4 = AbilityItem("Str", 4, "Belt of Giant Strength"): End Function
Function BeltStrength6(): BeltStrength6 = AbilityItem("Str", 6, "Belt of Giant Strength"): End Function
Function BootsElvenkind(): BootsElvenkind = SkillItem("Move Silently", 5, "Boots of Elvenkind"): End Function
Function GlovesDexterity2(): GlovesDexterity2 = AbilityItem("Dex", 2, "Gloves of Dexterity"): End Function
Function GlovesDexterity4(): GlovesDexterity4 = AbilityItem("Dex", 4, "Gloves of Dexterity"): End Function
Function AmuletNaturalArmor1(): AmuletNaturalArmor1 = ArmourClass("natural", 1, "Amulet of Natural Armor", "enhancement"): End Function
Function AmuletHealth2(): AmuletHealth2 = AbilityItem("Con", 2, "Amulet of Health"): End Function
Function VestResistance1(): VestResistance1 = ResistanceItem(1, "Vest of Resistance"): End Function
Function CloakResistance1(): CloakResistance1 = ResistanceItem(1, "Cloak of Resistance"): End Function
Function CloakResistance2(): CloakResistance2 = ResistanceItem(2, "Cloak of Resistance"): End Function
Function CloakElvenkind(): CloakElvenkind = SkillItem("Hide", 5, "Cloak of Elvenkind"): End Function
Function HeadbandIntellect2(): HeadbandIntellect2 = AbilityItem("Int", 2, "Headband of Intellect"): End Function
Function EyesEagle(): EyesEagle = SkillItem("Spot", 5, "Eyes of the Eagle"): End Function
Function GogglesSeeing(): GogglesSeeing = SkillItem("Search", 5, "Goggles of Minute Seeing"): End Function
Function BracersArmor1(): BracersArmor1 = ArmourClass("armor", 1, "Bracers of Armor", "armor"): End Function
Function BracersArmor2(): BracersArmor2 = ArmourClass("armor", 2, "Bracers of Armor", "armor"): End Function

Function BootsStriding()
    Equipment.MovementModifier "Ground", 10
    BootsStriding = True
End Function
