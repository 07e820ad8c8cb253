' Fiendish: template script. FiendishTemplate runs after the race script.
' A creature touched by the lower planes: it sees in the dark, shrugs off
' some cold and fire, resists magic and can smite good once a day. What grows
' with its hit dice is settled once its class levels are in place.
Sub FiendishTemplate()
    NPC.TemplateName "Fiendish", "Base Creature"
    NPC.IncludeClass "alignments.vbs"
    KeepAlignmentWithin "Fiendish", AlignmentRule("Fiendish")
    If LCase(NPC.RaceType) = "animal" Or LCase(NPC.RaceType) = "vermin" Then
        NPC.RaceType = "Magical Beast"
        NPC.Augment = True
    End If
    NPC.RacePlanarType = "Extraplanar"
    NPC.SetVision "darkvision", "60"
    Designer.RegisterFunction "fiendish.vbs", "FiendishByHitDice", "", "PostClass", ""
End Sub

' Resistances, damage reduction, spell resistance and challenge rating by
' the character's hit dice. These do not stack with the same qualities of a
' class or race: the higher figure stays (a monk's own spell resistance).
Sub FiendishByHitDice()
    Dim hd
    hd = NPC.CombinedLevel
    If hd < 1 Then hd = 1
    ' The daily use stacks with a class's smite of the same name: added after
    ' the class levels, it joins their line.
    If NPC.CheckSA("Smite Good") Then
        NPC.SetAbility "Smite Good", "class", "1", "day", ""
    Else
        NPC.SetAbility "Smite Good", "template", "1", "day", ""
    End If
    NPC.SetQuality "cold", "resistance", CStr(FiendishResistance(hd)), "", "replace"
    NPC.SetQuality "fire", "resistance", CStr(FiendishResistance(hd)), "", "replace"
    If hd >= 4 Then NPC.SetQuality "magic", "damage reduction", CStr(FiendishReduction(hd)), "", "replace"
    NPC.SetQuality "spell resistance", "spell resistance", CStr(FiendishSpellResistance(hd)), "", "replace"
    If hd >= 8 Then
        NPC.ModCR 2
    ElseIf hd >= 4 Then
        NPC.ModCR 1
    End If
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

Function FiendishSpellResistance(hd)
    FiendishSpellResistance = hd + 5
    If FiendishSpellResistance > 25 Then FiendishSpellResistance = 25
End Function
