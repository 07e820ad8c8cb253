' Druid: class script. DruidSetup runs once when the class is set up in its slot,
' DruidLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim DruidSlot

Sub DruidSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    NPC.IncludeClass "companions.vbs"
    ClassBase slot, "Drd", "Druid", level, "d8", "fort will"
    ClassSkillNames "Druid", "Concentration:Diplomacy:Handle Animal:Heal:Knowledge (Nature):Listen:Ride:" & _
        "Spellcraft:Spot:Survival:Swim", "Craft:Profession"
    DruidSlot = slot
    Designer.ClassPrimaryStat slot, "wis"
    Designer.CasterType slot, "divine", 2
    Designer.ClassSpellList slot, "druidspells.txt"
    Designer.RegisterFunction "druid.vbs", "DruidFinalSpells", "", "Sorting", ""
    ClassArmour 2, 1
    ClassWeaponProficiency "Druid", "Club:Dagger:Dart:Quarterstaff:Scimitar:Sickle:Shortspear:Sling:Spear"
    Designer.AddWeapons "Scimitar, Quarterstaff, Sling", "common"
    Designer.AddWeapons "Club, Spear, Sickle, Shortspear, Dart", "uncommon"
End Sub

Sub DruidLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Average", "fort will"
    ClassAbilityGain DruidAbilities()
    If level = 1 Then
        ClassQuality "animal companion", 0
        AnimalCompanion DruidSlot, "Druid", "CompanionBlock"
        ClassQuality "nature sense", 0
        Designer.RegisterFunction "druid.vbs", "DruidNatureSense", "", "End", ""
        NPC.SetLanguages "Druidic"
        ClassQuality "wild empathy", 0
    End If
    If level = 2 Then ClassQuality "woodland stride", 0
    If level = 3 Then ClassQuality "trackless step", 0
    If level = 4 Then ClassQuality "resist nature's lure", 0
    If level >= 5 Then ClassUses "Wild Shape", DruidWildShapes(level), "day"
    If level = 8 Then ClassQuality "wild shape (Large)", 0
    If level = 9 Then ClassQuality "venom immunity", 0
    If level = 11 Then ClassQuality "wild shape (Tiny)", 0
    If level = 12 Then ClassQuality "wild shape (plant)", 0
    If level = 13 Then ClassQuality "a thousand faces", 0
    If level = 15 Then
        ClassQuality "timeless body", 0
        ClassQuality "wild shape (Huge)", 0
    End If
    If level = 16 Or level = 18 Or level = 20 Then ClassUses "Elemental Wild Shape", (level - 14) \ 2, "day"
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 4 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Druid", 4
    DruidSpellSetup NPC.WorkingClassLevel, DruidSlot
    ClassFeats 0
End Sub

' The abilities from most to least important to a druid; every fourth
' character level raises the first.
Function DruidAbilities()
    DruidAbilities = Array("Wis", "Con", "Dex", "Int", "Str", "Cha")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(DruidAbilities())
End Function

' Nature sense: +2 on Survival and Knowledge (nature) checks, given at the end
' of generation when the skills are bought; Knowledge (nature) needs training,
' so it gets the bonus only with ranks.
Sub DruidNatureSense()
    Designer.SkillFeatBonus "Survival", 2, "+2 nature sense"
    If Designer.HasSkillRanks("Knowledge (Nature)") Then Designer.SkillFeatBonus "Knowledge (Nature)", 2, "+2 nature sense"
End Sub

' Spell counts of a caster level: the spells prepared each day are chosen
' from the class list.
Sub DruidSpellSetup(level, slot)
    Dim perDay
    Designer.AddTDS "SpellSetup", "Druid", level & ":" & slot & ":" & NPC.GetStat("wis")
    perDay = DruidSpellsPerDay(level)
    NPC.LoadSpellsCast perDay, slot, "", -1
    NPC.LoadSpellsKnown perDay, slot, slot
End Sub

' The Sorting event, once the character's gear is on and before its lists are
' sorted: when an item has raised Wisdom since the spell set-up last ran,
' the set-up runs again with the caster level it was given and the spell
' engine chooses the spells the higher score opens, among the sorted others.
Sub DruidFinalSpells()
    Dim given
    given = Split(Designer.GetTDS("SpellSetup", "Druid", ""), ":")
    If UBound(given) <> 2 Then Exit Sub
    If CInt(given(2)) = NPC.GetStat("wis") Then Exit Sub
    DruidSpellSetup CInt(given(0)), CInt(given(1))
    Designer.RunSpellEngine CInt(given(1)), CInt(given(0))
End Sub

' Spells per day of spell levels 0 to 9 by druid level (-1: none).
Function DruidSpellsPerDay(level)
    Dim rows, row
    row = level
    If row > 20 Then row = 20
    If row < 1 Then row = 1
    rows = Array( _
        "3,1,-1,-1,-1,-1,-1,-1,-1,-1", _
        "4,2,-1,-1,-1,-1,-1,-1,-1,-1", _
        "4,2,1,-1,-1,-1,-1,-1,-1,-1", _
        "5,3,2,-1,-1,-1,-1,-1,-1,-1", _
        "5,3,2,1,-1,-1,-1,-1,-1,-1", _
        "5,3,3,2,-1,-1,-1,-1,-1,-1", _
        "6,4,3,2,1,-1,-1,-1,-1,-1", _
        "6,4,3,3,2,-1,-1,-1,-1,-1", _
        "6,4,4,3,2,1,-1,-1,-1,-1", _
        "6,4,4,3,3,2,-1,-1,-1,-1", _
        "6,5,4,4,3,2,1,-1,-1,-1", _
        "6,5,4,4,3,3,2,-1,-1,-1", _
        "6,5,5,4,4,3,2,1,-1,-1", _
        "6,5,5,4,4,3,3,2,-1,-1", _
        "6,5,5,5,4,4,3,2,1,-1", _
        "6,5,5,5,4,4,3,3,2,-1", _
        "6,5,5,5,5,4,4,3,2,1", _
        "6,5,5,5,5,4,4,3,3,2", _
        "6,5,5,5,5,5,4,4,3,3", _
        "6,5,5,5,5,5,4,4,4,4")
    DruidSpellsPerDay = rows(row - 1)
End Function

' Wild shapes a day by druid level.
Function DruidWildShapes(level)
    If level >= 18 Then
        DruidWildShapes = 6
    ElseIf level >= 14 Then
        DruidWildShapes = 5
    ElseIf level >= 10 Then
        DruidWildShapes = 4
    ElseIf level >= 7 Then
        DruidWildShapes = 3
    Else
        DruidWildShapes = level - 4
    End If
End Function
