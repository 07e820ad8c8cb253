' Ranger: class script. RangerSetup runs once when the class is set up in its slot,
' RangerLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub RangerSetup(slot, level)
    NPC.SkillPointsPerLevel = 6
End Sub

Sub RangerLevelUp()
End Sub

Function StatPriority()
    StatPriority = Array("Dex", "Str", "Wis", "Con", "Int", "Cha")
End Function
