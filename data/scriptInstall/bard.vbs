' Bard: class script. BardSetup runs once when the class is set up in its slot,
' BardLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub BardSetup(slot, level)
    NPC.SkillPointsPerLevel = 6
End Sub

Sub BardLevelUp()
End Sub

Function StatPriority()
    StatPriority = Array("Cha", "Dex", "Int", "Con", "Wis", "Str")
End Function
