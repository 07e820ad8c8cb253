' Fighter: class script. FighterSetup runs once when the class is set up in its slot,
' FighterLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub FighterSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    ClassBase slot, "Ftr", "Fighter", level, "d10", "fort"
    ClassSkillNames "Fighter", "Climb:Handle Animal:Intimidate:Jump:Ride:Swim", "Craft"
    ' Its bonus feats: the "Fighter" bonus lines of "FeatSelection.txt".
    ClassOwnBonusFeats "Fighter"
    ' Every armour up to heavy, and any shield but a tower shield.
    ClassArmour 3, 1
    If Designer.MaxWF < 2 Then Designer.MaxWF = 2
    If Designer.MaxEWP < 1 Then Designer.MaxEWP = 1
    ' Martial weapons a fighter reaches for first; others stay possible but rare.
    ClassWeaponProficiency "Fighter", "Simple:Martial"
    Designer.AddWeapons "Longsword, Battleaxe, Warhammer, Greatsword, Longbow", "common"
    Designer.AddWeapons "Short Sword, Handaxe, Heavy Crossbow", "uncommon"
End Sub

Sub FighterLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Good", "fort"
    ClassAbilityGain FighterAbilities()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 2 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Fighter", 2
    ' A bonus feat from the fighter list at first level and every even level.
    If level = 1 Or level Mod 2 = 0 Then ClassFeats 1 Else ClassFeats 0
End Sub

' The abilities from most to least important to a fighter; every fourth
' character level raises the first.
Function FighterAbilities()
    FighterAbilities = Array("Str", "Con", "Dex", "Wis", "Int", "Cha")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(FighterAbilities())
End Function
