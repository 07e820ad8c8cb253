' Paladin: class script. PaladinSetup runs once when the class is set up in its slot,
' PaladinLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub PaladinSetup(slot, level)
    NPC.SkillPointsPerLevel = 2
End Sub

Sub PaladinLevelUp()
End Sub

Function StatPriority()
    StatPriority = Array("Str", "Cha", "Con", "Wis", "Dex", "Int")
End Function
