' Dwarf: race script. RaceScript runs once per character, after the ability
' scores are rolled.
Sub RaceScript()
    NPC.RaceName = "Dwarf"
    NPC.RaceType = "Humanoid"
    NPC.RaceSubType = "Dwarf"
    NPC.RaceSize = "Medium"
    NPC.SizeModifier = 0
    NPC.Space = "5"
    NPC.Reach = "5"
    If LCase(NPC.NPCSex) = "female" Then NPC.NameRuleFile = "dwarf_female.txt" Else NPC.NameRuleFile = "dwarf_male.txt"
    ' Armour and heavy loads do not slow a dwarf.
    NPC.ArmoredSpeed = True
End Sub
