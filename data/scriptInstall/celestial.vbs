' Celestial: template script. CelestialTemplate runs after the race script.
' A creature touched by the upper planes: it sees in the dark, shrugs off
' some acid, cold and electricity, resists magic and can smite evil once a
' day. What grows with its hit dice is settled once its class levels are in
' place.
Sub CelestialTemplate()
    NPC.TemplateName "Celestial", "Base Creature"
    NPC.IncludeClass "alignments.vbs"
    KeepAlignmentWithin "Celestial", AlignmentRule("Celestial")
    If LCase(NPC.RaceType) = "animal" Or LCase(NPC.RaceType) = "vermin" Then
        NPC.RaceType = "Magical Beast"
        NPC.Augment = True
    End If
    NPC.RacePlanarType = "Extraplanar"
    NPC.SetVision "darkvision", "60"
    Designer.RegisterFunction "celestial.vbs", "CelestialByHitDice", "", "PostClass", ""
End Sub

' Resistances, damage reduction, spell resistance and challenge rating by
' the character's hit dice. These do not stack with the same qualities of a
' class or race: the higher figure stays (a monk's own spell resistance).
Sub CelestialByHitDice()
    Dim hd, energy
    hd = NPC.CombinedLevel
    If hd < 1 Then hd = 1
    ' The daily use stacks with a class's smite of the same name: added after
    ' the class levels, it joins their line.
    If NPC.CheckSA("Smite Evil") Then
        NPC.SetAbility "Smite Evil", "class", "1", "day", ""
    Else
        NPC.SetAbility "Smite Evil", "template", "1", "day", ""
    End If
    For Each energy In Array("acid", "cold", "electricity")
        NPC.SetQuality energy, "resistance", CStr(CelestialResistance(hd)), "", "replace"
    Next
    If hd >= 4 Then NPC.SetQuality "magic", "damage reduction", CStr(CelestialReduction(hd)), "", "replace"
    NPC.SetQuality "spell resistance", "spell resistance", CStr(CelestialSpellResistance(hd)), "", "replace"
    If hd >= 8 Then
        NPC.ModCR 2
    ElseIf hd >= 4 Then
        NPC.ModCR 1
    End If
End Sub

Function CelestialResistance(hd)
    If hd >= 8 Then
        CelestialResistance = 10
    Else
        CelestialResistance = 5
    End If
End Function

Function CelestialReduction(hd)
    If hd >= 12 Then
        CelestialReduction = 10
    Else
        CelestialReduction = 5
    End If
End Function

Function CelestialSpellResistance(hd)
    CelestialSpellResistance = hd + 5
    If CelestialSpellResistance > 25 Then CelestialSpellResistance = 25
End Function
