' Rogue: class script. RogueSetup runs once when the class is set up in its slot,
' RogueLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub RogueSetup(slot, level)
End Sub

Sub RogueLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 8 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Rogue", 8
End Sub

Function StatPriority()
    StatPriority = Array("Dex", "Int", "Con", "Str", "Cha", "Wis")
End Function
