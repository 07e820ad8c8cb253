' Paladin: class script. PaladinSetup runs once when the class is set up in its slot,
' PaladinLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub PaladinSetup(slot, level)
End Sub

Sub PaladinLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 2 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Paladin", 2
End Sub

Function StatPriority()
    StatPriority = Array("Str", "Cha", "Con", "Wis", "Dex", "Int")
End Function
