' Stoneborn: heavy folk of the anchor towns.
Sub RaceScript()
    NPC.RaceName = "Stoneborn"
    NPC.RacialName "Stoneborn", "Earthkin"
    NPC.RaceType = "Earthkin"
    NPC.RaceSize = "Medium"
    NPC.SizeModifier = 0
    NPC.Space = "5"
    NPC.Reach = "5"
    NPC.SetMovement "Ground", 25
    NPC.SetLanguages "Windspeech, Deeptongue"
End Sub
