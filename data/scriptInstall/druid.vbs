' Druid: class script. DruidSetup runs once when the class is set up in its slot,
' DruidLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub DruidSetup(slot, level)
    NPC.SkillPointsPerLevel = 4
End Sub

Sub DruidLevelUp()
End Sub

Function StatPriority()
    StatPriority = Array("Wis", "Con", "Dex", "Int", "Str", "Cha")
End Function
