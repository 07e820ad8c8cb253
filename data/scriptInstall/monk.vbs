' Monk: class script. MonkSetup runs once when the class is set up in its slot,
' MonkLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub MonkSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    ClassBase slot, "Mnk", "Monk", level, "d8", "fort reflex will"
    ClassSkillNames "Monk", "Balance:Climb:Concentration:Diplomacy:Escape Artist:Hide:Jump:Knowledge (Arcana):" & _
        "Knowledge (Religion):Listen:Move Silently:Sense Motive:Spot:Swim:Tumble", "Craft:Perform:Profession"
    ' Monks fight unarmoured.
    NPC.ArmorType = -1
    NPC.ShieldType = -1
    Designer.RegisterFunction "monk.vbs", "MonkUnarmoured", "", "End", ""
    ClassWeaponProficiency "Monk", "Club:Light Crossbow:Heavy Crossbow:Dagger:Handaxe:Javelin:Kama:Nunchaku:Quarterstaff:Sai:Shuriken:Siangham:Sling"
    Designer.AddWeapons "Quarterstaff, Kama, Siangham", "common"
    Designer.AddWeapons "Nunchaku, Sai, Shuriken, Sling, Javelin", "uncommon"
End Sub

Sub MonkLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Average", "fort reflex will"
    ClassAbilityGain MonkAbilities()
    If level = 1 Or level Mod 4 = 0 Then MonkUnarmedStrike level
    If level = 2 Then ClassQuality "evasion", 0
    If level Mod 3 = 0 And level <= 18 Then
        NPC.AlterMovement "ground", 10
    End If
    If level = 3 Then ClassQuality "still mind", 0
    If level = 4 Then ClassQuality "ki strike (magic)", 0
    If level = 10 Then NPC.AlterSQ "ki strike (magic)", "ki strike (magic, lawful)", ""
    If level = 16 Then NPC.AlterSQ "ki strike (magic, lawful)", "ki strike (magic, lawful, adamantine)", ""
    If level >= 4 And level Mod 2 = 0 And level < 20 Then ClassQuality "slow fall", (level * 5) & " ft."
    If level = 20 Then ClassQuality "slow fall", "(any distance)"
    If level = 5 Then ClassQuality "purity of body", 0
    If level = 7 Then ClassQuality "wholeness of body", 0
    If level = 9 Then NPC.AlterSQ "evasion", "improved evasion", ""
    If level = 11 Then ClassQuality "diamond body", 0
    If level = 12 Then ClassQuality "abundant step", 0
    If level >= 13 Then NPC.SetQuality "spell resistance", "spell resistance", CStr(10 + level), "", "add"
    If level = 15 Then ClassUses "Quivering Palm", 1, "week"
    If level = 17 Then
        ClassQuality "timeless body", 0
        ClassQuality "tongue of the sun and moon", 0
    End If
    If level = 19 Then ClassQuality "empty body", 0
    If level = 20 Then
        ClassQuality "perfect self", 0
        NPC.SetQuality "magic", "damage reduction", "10", "", "add"
    End If
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 4 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Monk", 4
    ' Improved Unarmed Strike and the bonus feats of levels 1, 2 and 6, taken
    ' without their prerequisites.
    If level = 1 Then ClassGrantFighterFeat "Improved Unarmed Strike"
    If level = 1 Then ClassGrantedFeat "Improved Grapple|Stunning Fist"
    If level = 2 Then ClassGrantedFeat "Combat Reflexes|Deflect Arrows"
    If level = 6 Then ClassGrantedFeat "Improved Disarm|Improved Trip"
    ClassFeats 0
End Sub

' The abilities from most to least important to a monk; every fourth
' character level raises the first.
Function MonkAbilities()
    MonkAbilities = Array("Wis", "Dex", "Str", "Con", "Int", "Cha")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(MonkAbilities())
End Function

' Unarmed strike damage by level, for a Small (or smaller), Medium or Large
' (or larger) monk.
Function MonkUnarmedDice(level)
    Dim steps
    Select Case NPC.CheckNPCSize("Medium")
        Case 1: steps = Array("1d4", "1d6", "1d8", "1d10", "2d6", "2d8")
        Case 2: steps = Array("1d8", "2d6", "2d8", "3d6", "3d8", "4d8")
        Case Else: steps = Array("1d6", "1d8", "1d10", "2d6", "2d8", "2d10")
    End Select
    MonkUnarmedDice = steps(MonkMin(level, 20) \ 4)
End Function

Sub MonkUnarmedStrike(level)
    Dim dice
    dice = MonkUnarmedDice(level)
    If NPC.CheckSA("Unarmed Strike") Then
        NPC.SetAbilityExt "Unarmed Strike", "Unarmed strike deals " & dice & " damage."
    Else
        NPC.SetAbility "Unarmed Strike", "class", "0", "", "Unarmed strike deals " & dice & " damage."
    End If
End Sub

' Run at the end of generation, when armour, shield and ability scores are
' final. Unarmoured, a monk has her flurry of blows and fast movement and adds
' her Wisdom bonus to her armour class, and one more point at every fifth monk
' level; in armour or with a shield she loses them all. Bracers of armour are
' no armour.
Sub MonkUnarmoured()
    Dim level, wisdom, fists, belted
    level = NPC.IsClass("Monk")
    ' A monk's belt: her unarmed damage and armour class bonus are those of a
    ' monk five levels higher.
    belted = level
    If Equipment.CheckPossessionbyName("<i>Monk's Belt</i>") Then belted = level + 5
    If belted > level Then MonkUnarmedStrike belted
    ' The unarmed strike joins the attacks once the weapons are armed and bought:
    ' a primary melee attack with her iterative attacks, in a full attack of its
    ' own beside her weapons'.
    NPC.AddWeapon "Unarmed Strike", MonkUnarmedDice(belted), "5"
    NPC.ModWeapon "Unarmed Strike", "maxattacks", "4"
    NPC.AddFormat ":Unarmed Strike:", ":0:"
    ' With Weapon Finesse it is a light weapon that takes the better ability.
    If Designer.gCheckFeat("Weapon Finesse") And NPC.GetStatBonus("Dex") > NPC.GetStatBonus("Str") Then NPC.ModWeapon "Unarmed Strike", "primstat", "Dex"
    fists = MonkMightyFists()
    If fists > 0 Then NPC.ModWeapon "Unarmed Strike", "enchant", CStr(fists)
    If MonkArmoured() Then
        If level >= 3 Then NPC.AlterMovement "ground", -10 * (MonkMin(level, 18) \ 3)
        Exit Sub
    End If
    If Not NPC.CheckSA("Flurry of Blows") Then NPC.SetAbility "Flurry of Blows", "class", "0", "", ""
    MonkFlurry level
    If level >= 3 Then NPC.SetQuality "fast movement", "", "0", "", "add"
    wisdom = NPC.GetStatBonus("Wis")
    If wisdom > 0 Then NPC.ACModifier "Wis", wisdom, "", "Monk", ""
    If belted >= 5 Then NPC.ACModifier "monk", belted \ 5, "", "Monk", ""
End Sub

' Her flurry of blows, which the stat block writes beside her plain full
' attacks (statblock.vbs): one extra attack at her highest bonus (two from
' 11th level), every attack at -2, at -1 from 5th level and without a penalty
' from 9th, with an unarmed strike or a special monk weapon held in one hand.
Sub MonkFlurry(level)
    Dim modifier, extra
    modifier = 0
    If level < 9 Then modifier = -1
    If level < 5 Then modifier = -2
    extra = 1
    If level >= 11 Then extra = 2
    Designer.AddTDS "Attacks", "FlurryAttacks", CStr(extra)
    Designer.AddTDS "Attacks", "FlurryModifier", CStr(modifier)
    Designer.AddTDS "Attacks", "FlurryWeapons", "Unarmed Strike:Kama:Nunchaku:Sai:Shuriken:Siangham"
End Sub

' The enhancement bonus an amulet of mighty fists gives her unarmed strike.
Function MonkMightyFists()
    Dim bonus
    MonkMightyFists = 0
    For bonus = 1 To 5
        If Equipment.CheckPossessionbyName("<i>Amulet of Mighty Fists +" & bonus & "</i>") Then MonkMightyFists = bonus
    Next
End Function

Function MonkMin(a, b)
    MonkMin = a
    If b < a Then MonkMin = b
End Function

Function MonkArmoured()
    MonkArmoured = NPC.IsEquip_Shield
    If NPC.IsEquip_Armor Then
        If InStr(LCase(NPC.GetArmorModbyType("armor", "name")), "bracers") = 0 Then MonkArmoured = True
    End If
End Function
