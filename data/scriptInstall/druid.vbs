' Druid: class script. DruidSetup runs once when the class is set up in its slot,
' DruidLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub DruidSetup(slot, level)
End Sub

Sub DruidLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 4 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Druid", 4
End Sub

Function StatPriority()
    StatPriority = Array("Wis", "Con", "Dex", "Int", "Str", "Cha")
End Function
