' Elf: race script. RaceScript runs once per character, after the ability
' scores are rolled.
Sub RaceScript()
    NPC.RaceName = "Elf"
    NPC.RaceType = "Humanoid"
    NPC.RaceSubType = "Elf"
    NPC.RaceSize = "Medium"
    NPC.SizeModifier = 0
    NPC.Space = "5"
    NPC.Reach = "5"
    If LCase(NPC.NPCSex) = "female" Then NPC.NameRuleFile = "elf_female.txt" Else NPC.NameRuleFile = "elf_male.txt"
End Sub
