' Half-Orc: race script. RaceScript runs once per character, after the ability
' scores are rolled.
Sub RaceScript()
    NPC.RaceName = "Half-Orc"
    NPC.RaceType = "Humanoid"
    NPC.RaceSubType = "Orc"
    NPC.RaceSize = "Medium"
    NPC.SizeModifier = 0
    NPC.Space = "5"
    NPC.Reach = "5"
    If LCase(NPC.NPCSex) = "female" Then NPC.NameRuleFile = "halforc_female.txt" Else NPC.NameRuleFile = "halforc_male.txt"
End Sub
