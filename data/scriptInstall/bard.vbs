' Bard: class script. BardSetup runs once when the class is set up in its slot,
' BardLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub BardSetup(slot, level)
End Sub

Sub BardLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 6 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Bard", 6
End Sub

Function StatPriority()
    StatPriority = Array("Cha", "Dex", "Int", "Con", "Wis", "Str")
End Function
