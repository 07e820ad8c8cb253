' Ranger: class script. RangerSetup runs once when the class is set up in its slot,
' RangerLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub RangerSetup(slot, level)
End Sub

Sub RangerLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 6 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Ranger", 6
End Sub

Function StatPriority()
    StatPriority = Array("Dex", "Str", "Wis", "Con", "Int", "Cha")
End Function
