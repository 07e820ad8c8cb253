' Skyward: the start-up script. LoadDesignerData loads the catalogue and the
' skill file; the three handlers run at every level's skill step.
Sub LoadDesignerData()
    Designer.LoadTraits "traits.txt"
    Designer.LoadSkills "skills.txt"
End Sub

Sub TraitHandler(text, level)
End Sub

Sub RaceTraits(level)
    If LCase(NPC.RaceName) = "aerin" Then Designer.SkillRaceBonus "Lookout", 4, "Aerin"
End Sub

Sub ClassTraits(level)
    Dim slot, name
    Designer.ClearCoreSkills
    For slot = 0 To 7
        name = NPC.GetClassName(slot)
        If name <> "" Then
            If Designer.GetTDS("ClassSkills", name, "") <> "" Then Designer.CoreSkill Designer.GetTDS("ClassSkills", name, "")
        End If
    Next
End Sub
