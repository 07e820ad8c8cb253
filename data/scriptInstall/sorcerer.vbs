' Sorcerer: class script. SorcererSetup runs once when the class is set up in its slot,
' SorcererLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub SorcererSetup(slot, level)
    NPC.SkillPointsPerLevel = 2
    NPC.SpellInfoLine "Spells known, cast spontaneously"
End Sub

Sub SorcererLevelUp()
End Sub

Function StatPriority()
    StatPriority = Array("Cha", "Dex", "Con", "Wis", "Int", "Str")
End Function
