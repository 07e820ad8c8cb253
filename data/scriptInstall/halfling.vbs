' Halfling: race script. RaceScript runs once per character, after the ability
' scores are rolled.
Sub RaceScript()
    NPC.RaceName = "Halfling"
    NPC.RaceType = "Humanoid"
    NPC.RaceSubType = "Halfling"
    NPC.RaceSize = "Small"
    NPC.SizeModifier = 1
    NPC.Space = "5"
    NPC.Reach = "5"
    If LCase(NPC.NPCSex) = "female" Then NPC.NameRuleFile = "halfling_female.txt" Else NPC.NameRuleFile = "halfling_male.txt"
End Sub
