' Sorcerer: class script. SorcererSetup runs once when the class is set up in its slot,
' SorcererLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub SorcererSetup(slot, level)
    NPC.SpellInfoLine "Spells known, cast spontaneously"
End Sub

Sub SorcererLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 2 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Sorcerer", 2
End Sub

Function StatPriority()
    StatPriority = Array("Cha", "Dex", "Con", "Wis", "Int", "Str")
End Function
