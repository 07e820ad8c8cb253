' Celestial: template script. CelestialTemplate runs after the race script;
' the template needs nothing before it.
Sub CelestialTemplate()
    Dim baseType
    baseType = LCase(NPC.RaceType)
    If baseType = "animal" Or baseType = "vermin" Then
        NPC.RaceType = "Magical Beast"
        NPC.Augment = True
    End If
    NPC.RacePlanarType = "Extraplanar"
End Sub
