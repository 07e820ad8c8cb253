' Navigator: reads the stars and the winds.
Sub NavigatorSetup(slot, level)
    Designer.ClassSetup slot, "Nav", "Navigator", level, "d6"
    Designer.ResistType "fort", "Poor"
    Designer.ResistType "reflex", "Poor"
    Designer.ResistType "will", "Good"
    Designer.AddTDS "ClassSkills", "Navigator", "Starlore:Lookout:Haggle"
End Sub

Sub NavigatorLevelUp()
    If NPC.WorkingClassLevel Mod 2 = 0 Then NPC.AddBAB 1
    If NPC.WorkingClassLevel = 1 Then NPC.AddResist "will", 2
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Navigator", 6
    If NPC.WorkingNPCLevel = 1 Then Designer.FeatSelectionList "class", 1
End Sub

Function StatPriority()
    StatPriority = Array("Int", "Wis", "Dex", "Cha", "Con", "Str")
End Function
