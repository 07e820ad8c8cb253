' Barbarian: class script. BarbarianSetup runs once when the class is set up in its slot,
' BarbarianLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub BarbarianSetup(slot, level)
    NPC.SkillPointsPerLevel = 4
End Sub

Sub BarbarianLevelUp()
End Sub

Function StatPriority()
    StatPriority = Array("Str", "Con", "Dex", "Wis", "Cha", "Int")
End Function
