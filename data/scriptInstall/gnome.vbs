' Gnome: race script. RaceScript runs once per character, after the ability
' scores are rolled.
Sub RaceScript()
    Dim adjustments, i
    NPC.RaceName = "Gnome"
    NPC.RacialName "Gnome", "Humanoid"
    NPC.RaceType = "Humanoid"
    NPC.RaceSubType = "Gnome"
    NPC.RaceSize = "Small"
    NPC.SizeModifier = 1
    NPC.Space = "5"
    NPC.Reach = "5"
    NPC.SetMovement "Ground", 20
    If LCase(NPC.NPCSex) = "female" Then NPC.NameRuleFile = "gnome_female.txt" Else NPC.NameRuleFile = "gnome_male.txt"
    ' The race's ability adjustments, as pairs of ability and amount.
    adjustments = Array("Con", 2, "Str", -2)
    For i = 0 To UBound(adjustments) Step 2
        NPC.StatModifier adjustments(i), adjustments(i + 1)
    Next
    NPC.SetVision "low-light vision", "0"
    NPC.SetLanguages "Common"
    NPC.SetLanguages "Gnome"
    NPC.SetBonusLanguages "Draconic, Dwarven, Elven, Giant, Goblin, Orc"
    ' Favoured class, read by the multiclass rules of the setting.
    Designer.AddTDS "Race", "FavoredClass", "Bard"
    ' Weapon familiarity: the hooked hammer is a martial weapon to a gnome,
    ' which Exotic Weapon Proficiency does not draw (equipment.vbs).
    NPC.WeaponFamiliarity "Gnome Hooked Hammer"
    Designer.AddTDS "Race", "FamiliarWeapons", ":Gnome Hooked Hammer:"
    RacialTrait "+2 on saves against illusions"
    ' Illusion spells the gnome casts are harder to resist.
    Designer.ModSpellDC "I", 1, ""
    RacialTrait "+1 to the save DC of its illusion spells"
    RacialTrait "+1 on attacks against kobolds and goblinoids"
    RacialTrait "+4 dodge bonus to AC against giants"
    ' Spell-like abilities at caster level 1: speak with burrowing mammals once
    ' a day; with Charisma 10 or more also dancing lights, ghost sound and
    ' prestidigitation once a day each.
    If NPC.GetStat("Cha") >= 10 Then
        GnomeSpellLike "dancing lights", 0, ""
        GnomeSpellLike "ghost sound", 10, "Cha"
        GnomeSpellLike "prestidigitation", 0, ""
    End If
    GnomeSpellLike "speak with animals (burrowing mammals)", 0, ""
    ' With the race's adjustments made, a casting ability the first class's
    ' order left short takes the score its spells need, each traded score
    ' keeping its ability's adjustment (abilitypriority.vbs).
    If Designer.GetTDS("Abilities", "Order", "") = "Class" Then MeetCastingNeedsOf adjustments
End Sub

' One of the gnome's spell-like abilities, once a day; a save DC of 10 plus
' the spell level and the named ability's modifier when dcBase is 10.
Sub GnomeSpellLike(name, dcBase, dcAbility)
    NPC.SetSLA name, dcBase, 1, dcAbility, 0, 1, "day", "", "Gnome"
End Sub

' A racial trait shown among the special qualities.
Sub RacialTrait(text)
    NPC.SetQuality text, "racial", "", "", "add"
End Sub
