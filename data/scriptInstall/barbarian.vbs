' Barbarian: class script. BarbarianSetup runs once when the class is set up in its slot,
' BarbarianLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub BarbarianSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    ClassBase slot, "Bbn", "Barbarian", level, "d12", "fort"
    ClassSkillNames "Barbarian", "Climb:Handle Animal:Intimidate:Jump:Listen:Ride:Survival:Swim", "Craft"
    ClassArmour 2, 1
    Designer.RegisterFunction "barbarian.vbs", "BarbarianHeavyArmour", "", "End", ""
    ClassWeaponProficiency "Barbarian", "Simple:Martial"
    Designer.AddWeapons "Greataxe, Battleaxe, Greatsword, Longbow", "common"
    Designer.AddWeapons "Handaxe, Javelin, Falchion", "uncommon"
End Sub

Sub BarbarianLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Good", "fort"
    ClassAbilityGain BarbarianAbilities()
    If level = 1 Then
        ClassQuality "fast movement", 0
        NPC.AlterMovement "ground", 10
    End If
    If level = 1 Or level Mod 4 = 0 Then ClassUses "Rage", 1 + level \ 4, "day"
    If level = 2 Then ClassUncannyDodge
    If ClassEvery(level, 3, 3) Then ClassTrapSense
    If level = 5 Then ClassQualityUpgrade "uncanny dodge", "improved uncanny dodge"
    If ClassEvery(level, 7, 3) Then ClassDamageReduction (level - 4) \ 3
    If level = 11 Then ClassQuality "greater rage", 0
    If level = 14 Then ClassQuality "indomitable will", 0
    If level = 17 Then ClassQuality "tireless rage", 0
    If level = 20 Then NPC.AlterSQ "greater rage", "mighty rage", ""
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 4 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Barbarian", 4
    ClassFeats 0
End Sub

' The abilities from most to least important to a barbarian; every fourth
' character level raises the first.
Function BarbarianAbilities()
    BarbarianAbilities = Array("Str", "Con", "Dex", "Wis", "Cha", "Int")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(BarbarianAbilities())
End Function

' Run at the end of generation, when the armour is chosen: fast movement
' does not work in heavy armour.
Sub BarbarianHeavyArmour()
    Dim armour, heavy
    If NPC.IsClass("Barbarian") < 1 Or Not NPC.IsEquip_Armor Then Exit Sub
    armour = LCase(NPC.GetArmorModbyType("armor", "name"))
    For Each heavy In Array("full plate", "half-plate", "banded mail", "splint mail")
        If InStr(armour, heavy) > 0 Then
            NPC.AlterMovement "ground", -10
            Exit Sub
        End If
    Next
End Sub
