' Aerin: winged folk of the high decks.
Sub RaceScript()
    NPC.RaceName = "Aerin"
    NPC.RacialName "Aerin", "Skyfolk"
    NPC.RaceType = "Skyfolk"
    NPC.RaceSize = "Medium"
    NPC.SizeModifier = 0
    NPC.Space = "5"
    NPC.Reach = "5"
    NPC.SetMovement "Ground", 20
    NPC.SetMovement "Glide", 40
    NPC.SetLanguages "Windspeech"
End Sub
