' Wizard: class script. WizardSetup runs once when the class is set up in its slot,
' WizardLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub WizardSetup(slot, level)
    NPC.SpellInfoLine "Spells prepared from a spellbook"
End Sub

Sub WizardLevelUp()
    ' A bonus feat at every fifth level.
    If NPC.WorkingClassLevel Mod 5 = 0 Then
        NPC.FeatCount = NPC.FeatCount + 1
    End If
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 2 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Wizard", 2
End Sub

Function StatPriority()
    StatPriority = Array("Int", "Dex", "Con", "Wis", "Str", "Cha")
End Function
