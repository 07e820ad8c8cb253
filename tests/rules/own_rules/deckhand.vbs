' Deckhand: hauls rope and holds the line.
Sub DeckhandSetup(slot, level)
    Designer.ClassSetup slot, "Dkh", "Deckhand", level, "d8"
    Designer.ResistType "fort", "Good"
    Designer.ResistType "reflex", "Poor"
    Designer.ResistType "will", "Poor"
    Designer.AddTDS "ClassSkills", "Deckhand", "Rigging:Brawn:Lookout"
    Designer.AddWeapons "Boarding Cutlass, Harpoon Gun", "common"
End Sub

Sub DeckhandLevelUp()
    NPC.AddBAB 1
    If NPC.WorkingClassLevel = 1 Then NPC.AddResist "fort", 2
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Deckhand", 2
    If NPC.WorkingNPCLevel = 1 Then Designer.FeatSelectionList "class", 1
End Sub

Function StatPriority()
    StatPriority = Array("Str", "Dex", "Con", "Wis", "Cha", "Int")
End Function
