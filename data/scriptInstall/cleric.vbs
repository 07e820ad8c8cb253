' Cleric: class script. ClericSetup runs once when the class is set up in its slot,
' ClericLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub ClericSetup(slot, level)
End Sub

Sub ClericLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 2 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Cleric", 2
End Sub

Function StatPriority()
    StatPriority = Array("Wis", "Con", "Str", "Cha", "Dex", "Int")
End Function
