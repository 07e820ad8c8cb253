' What the purchase steps do not buy, paid from the money left after them
' and what the plan kept back from them (equipment.vbs's HandBack): an item
' for the eyes, and a wand and scrolls for a spellcaster. The rest goes to
' the purse.

Function KitEquipmentFunction(wealth)
    Dim money
    money = BuyEyeItem(wealth + HandBack())
    If Designer.IsCaster("arcane") Then
        money = BuyCasterKit(money, ArcaneWands(), ArcaneScrolls())
    ElseIf Designer.IsCaster("divine") Then
        money = BuyCasterKit(money, DivineWands(), DivineScrolls())
    End If
    KitEquipmentFunction = money
End Function

' The eye item the slot chooser picks within the money, or the game
' master's pick whatever the money, bought as the engine buys the other
' slots' items. The eye items lead the item table, in their EyeItems places.
Function BuyEyeItem(money)
    Dim index, item
    BuyEyeItem = money
    index = Equipment.GetPossession("eqEyes", money)
    If index < 0 Or index > UBound(EyeItems()) Then Exit Function
    item = EyeItems()(index)
    If Not Eval(item(1) & "()") Then Exit Function
    Equipment.AddPossession "<i>" & item(0) & "</i>", "", "", ""
    If Equipment.EqCharge("eqeyes") Then BuyEyeItem = money - item(2)
End Function

' Wands and scrolls: name and price in gold pieces, cheapest first.
Function ArcaneWands()
    ArcaneWands = Array("Wand of Magic Missile (1st)", 750, "Wand of Magic Missile (5th)", 3750, _
                        "Wand of Scorching Ray", 4500, "Wand of Lightning Bolt", 11250, "Wand of Fireball (10th)", 22500)
End Function

Function ArcaneScrolls()
    ArcaneScrolls = Array("Scroll of Mage Armor", 25, "Scroll of Shield", 25, "Scroll of Invisibility", 150, _
                          "Scroll of See Invisibility", 150, "Scroll of Fly", 375, "Scroll of Dispel Magic", 375, _
                          "Scroll of Dimension Door", 700, "Scroll of Teleport", 1125, "Scroll of Greater Dispel Magic", 1650)
End Function

Function DivineWands()
    DivineWands = Array("Wand of Cure Light Wounds", 750, "Wand of Hold Person", 4500, _
                        "Wand of Cure Moderate Wounds", 4500, "Wand of Cure Serious Wounds", 11250)
End Function

Function DivineScrolls()
    DivineScrolls = Array("Scroll of Cure Light Wounds", 25, "Scroll of Bless", 25, "Scroll of Remove Paralysis", 150, _
                          "Scroll of Remove Curse", 375, "Scroll of Remove Disease", 375, "Scroll of Restoration", 800, _
                          "Scroll of Break Enchantment", 1125, "Scroll of Heal", 1650)
End Function

' The dearest wand within a fifth of the money, then up to three different
' scrolls, each within a tenth of what is left.
Function BuyCasterKit(money, wands, scrolls)
    Dim i, pick, bought, tries
    For i = UBound(wands) - 1 To 0 Step -2
        If wands(i + 1) <= money / 5 Then
            Equipment.AddPossession "<i>" & wands(i) & "</i>", "General", "", ""
            money = money - wands(i + 1)
            Exit For
        End If
    Next
    bought = ":"
    For tries = 1 To 6
        pick = (Designer.RandomDice("1d" & ((UBound(scrolls) + 1) / 2)) - 1) * 2
        If InStr(bought, ":" & pick & ":") = 0 And scrolls(pick + 1) <= money / 10 Then
            Equipment.AddPossession "<i>" & scrolls(pick) & "</i>", "Scrolls", "", ""
            money = money - scrolls(pick + 1)
            bought = bought & pick & ":"
            If Len(bought) - Len(Replace(bought, ":", "")) > 3 Then Exit For
        End If
    Next
    BuyCasterKit = money
End Function
