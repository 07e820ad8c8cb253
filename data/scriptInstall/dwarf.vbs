' Dwarf: race script. RaceScript runs once per character, after the ability
' scores are rolled.
Sub RaceScript()
    Dim adjustments, i
    NPC.RaceName = "Dwarf"
    NPC.RacialName "Dwarf", "Humanoid"
    NPC.RaceType = "Humanoid"
    NPC.RaceSubType = "Dwarf"
    NPC.RaceSize = "Medium"
    NPC.SizeModifier = 0
    NPC.Space = "5"
    NPC.Reach = "5"
    NPC.SetMovement "Ground", 20
    If LCase(NPC.NPCSex) = "female" Then NPC.NameRuleFile = "dwarf_female.txt" Else NPC.NameRuleFile = "dwarf_male.txt"
    ' The race's ability adjustments, as pairs of ability and amount.
    adjustments = Array("Con", 2, "Cha", -2)
    For i = 0 To UBound(adjustments) Step 2
        NPC.StatModifier adjustments(i), adjustments(i + 1)
    Next
    NPC.SetVision "darkvision", "60"
    NPC.SetLanguages "Common"
    NPC.SetLanguages "Dwarven"
    NPC.SetBonusLanguages "Giant, Gnome, Goblin, Orc, Terran, Undercommon"
    ' Favoured class, read by the multiclass rules of the setting.
    Designer.AddTDS "Race", "FavoredClass", "Fighter"
    ' Armour and heavy loads do not slow a dwarf.
    NPC.ArmoredSpeed = True
    ' Weapon familiarity: the waraxe and the urgrosh are martial weapons to a
    ' dwarf, which Exotic Weapon Proficiency does not draw (equipment.vbs).
    NPC.WeaponFamiliarity "Dwarven Waraxe"
    NPC.WeaponFamiliarity "Dwarven Urgrosh"
    Designer.AddTDS "Race", "FamiliarWeapons", ":Dwarven Waraxe:Dwarven Urgrosh:"
    RacialTrait "stonecunning"
    RacialTrait "stability"
    RacialTrait "+2 on Appraise checks of stone or metal items"
    RacialTrait "+2 on saves against poison, spells and spell-like abilities"
    RacialTrait "+1 on attacks against orcs and goblinoids"
    RacialTrait "+4 dodge bonus to AC against giants"
    Designer.RegisterFunction "dwarf.vbs", "DwarfStoneAndMetal", "", "End", ""
    ' With the race's adjustments made, a casting ability the first class's
    ' order left short takes the score its spells need, each traded score
    ' keeping its ability's adjustment (abilitypriority.vbs).
    If Designer.GetTDS("Abilities", "Order", "") = "Class" Then MeetCastingNeedsOf adjustments
End Sub

' Run at the end of generation, when the skills are bought: +2 on Craft
' checks for stone and metal (every check of the crafts that work them).
Sub DwarfStoneAndMetal()
    Dim craft
    For Each craft In Array("Armorsmithing", "Weaponsmithing", "Locksmithing", "Masonry", "Stonemasonry")
        If Designer.HasSkill("Craft (" & craft & ")") Then Designer.SkillRaceBonus "Craft (" & craft & ")", 2, "Dwarf"
    Next
End Sub

' A racial trait shown among the special qualities.
Sub RacialTrait(text)
    NPC.SetQuality text, "racial", "", "", "add"
End Sub
