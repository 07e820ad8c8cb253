' Monk: class script. MonkSetup runs once when the class is set up in its slot,
' MonkLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub MonkSetup(slot, level)
End Sub

Sub MonkLevelUp()
    ' Monks fight unarmoured.
    NPC.ArmorType = -1
    NPC.ShieldType = -1
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 4 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Monk", 4
End Sub

Function StatPriority()
    StatPriority = Array("Wis", "Dex", "Str", "Con", "Int", "Cha")
End Function
