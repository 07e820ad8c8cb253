' Rogue: class script. RogueSetup runs once when the class is set up in its slot,
' RogueLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub RogueSetup(slot, level)
    NPC.SkillPointsPerLevel = 8
End Sub

Sub RogueLevelUp()
End Sub

Function StatPriority()
    StatPriority = Array("Dex", "Int", "Con", "Str", "Cha", "Wis")
End Function
