' Barbarian: class script. BarbarianSetup runs once when the class is set up in its slot,
' BarbarianLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub BarbarianSetup(slot, level)
End Sub

Sub BarbarianLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 4 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Barbarian", 4
End Sub

Function StatPriority()
    StatPriority = Array("Str", "Con", "Dex", "Wis", "Cha", "Int")
End Function
