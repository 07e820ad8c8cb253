' Cleric: class script. ClericSetup runs once when the class is set up in its slot,
' ClericLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub ClericSetup(slot, level)
    NPC.SkillPointsPerLevel = 2
End Sub

Sub ClericLevelUp()
End Sub

Function StatPriority()
    StatPriority = Array("Wis", "Con", "Str", "Cha", "Dex", "Int")
End Function
