' Elf: race script. RaceScript runs once per character, after the ability
' scores are rolled.
Sub RaceScript()
    Dim adjustments, i
    NPC.RaceName = "Elf"
    NPC.RacialName "Elf", "Humanoid"
    NPC.RaceType = "Humanoid"
    NPC.RaceSubType = "Elf"
    NPC.RaceSize = "Medium"
    NPC.SizeModifier = 0
    NPC.Space = "5"
    NPC.Reach = "5"
    NPC.SetMovement "Ground", 30
    If LCase(NPC.NPCSex) = "female" Then NPC.NameRuleFile = "elf_female.txt" Else NPC.NameRuleFile = "elf_male.txt"
    ' The race's ability adjustments, as pairs of ability and amount.
    adjustments = Array("Dex", 2, "Con", -2)
    For i = 0 To UBound(adjustments) Step 2
        NPC.StatModifier adjustments(i), adjustments(i + 1)
    Next
    NPC.SetVision "low-light vision", "0"
    NPC.SetLanguages "Common"
    NPC.SetLanguages "Elven"
    NPC.SetBonusLanguages "Draconic, Gnoll, Gnome, Goblin, Orc, Sylvan"
    ' Favoured class, read by the multiclass rules of the setting.
    Designer.AddTDS "Race", "FavoredClass", "Wizard"
    NPC.WeaponFamiliarity "Longsword"
    NPC.WeaponFamiliarity "Rapier"
    NPC.WeaponFamiliarity "Longbow"
    NPC.WeaponFamiliarity "Shortbow"
    ' Proficient with these whatever the class ("proficiency.vbs").
    Designer.AddTDS "WeaponProficiency", "Race", ":Longsword:Rapier:Longbow:Composite Longbow:Shortbow:Composite Shortbow:"
    RacialTrait "immunity to sleep effects"
    RacialTrait "+2 on saves against enchantments"
    ' With the race's adjustments made, a casting ability the first class's
    ' order left short takes the score its spells need, each traded score
    ' keeping its ability's adjustment (abilitypriority.vbs).
    If Designer.GetTDS("Abilities", "Order", "") = "Class" Then MeetCastingNeedsOf adjustments
End Sub

' A racial trait shown among the special qualities.
Sub RacialTrait(text)
    NPC.SetQuality text, "racial", "", "", "add"
End Sub
