' Fiendish: template script. FiendishTemplate runs after the race script.
' A creature touched by the lower planes: it sees in the dark, shrugs off
' some cold and fire, and can smite good once a day.
Sub FiendishTemplate()
    Dim hd
    NPC.TemplateName "Fiendish", "Base Creature"
    If LCase(NPC.RaceType) = "animal" Or LCase(NPC.RaceType) = "vermin" Then
        NPC.RaceType = "Magical Beast"
        NPC.Augment = True
    End If
    NPC.RacePlanarType = "Extraplanar"
    NPC.SetVision "darkvision", "60"
    hd = NPC.CombinedLevel
    If hd < 1 Then hd = 1
    NPC.SetQuality "cold", "resistance", CStr(FiendishResistance(hd)), "", "add"
    NPC.SetQuality "fire", "resistance", CStr(FiendishResistance(hd)), "", "add"
    If hd >= 4 Then NPC.SetQuality "magic", "damage reduction", CStr(FiendishReduction(hd)), "", "add"
    NPC.SetQuality "spell resistance", "spell resistance", CStr(hd + 5), "", "add"
    NPC.SetAbility "Smite Good", "template", "1", "day", ""
    If hd >= 4 Then NPC.ModCR 1
End Sub

Function FiendishResistance(hd)
    If hd >= 8 Then
        FiendishResistance = 10
    Else
        FiendishResistance = 5
    End If
End Function

Function FiendishReduction(hd)
    If hd >= 12 Then
        FiendishReduction = 10
    Else
        FiendishReduction = 5
    End If
End Function
