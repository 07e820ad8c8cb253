' Titanborn: template script. TitanbornTemplate runs after the race script.
' The blood of the old giants wakes in a humanoid: it grows to Large size and
' counts as a giant from then on.
Sub TitanbornTemplate()
    NPC.TemplateName "Titanborn", "Giant"
    NPC.RaceType = "Giant"
    NPC.RaceSize = "Large"
    NPC.SizeModifier = -1
    NPC.Space = "10"
    NPC.Reach = "10"
    NPC.StatModifier "Str", 4
    NPC.StatModifier "Con", 2
    NPC.StatModifier "Dex", -2
    NPC.NaturalArmorMod 2, "Titanborn"
    NPC.SetVision "low-light vision", "0"
    NPC.SetQuality "rock catching", "racial", "", "", "add"
    NPC.ModCR 1
End Sub
