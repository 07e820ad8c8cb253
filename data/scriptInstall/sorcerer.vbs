' Sorcerer: class script. SorcererSetup runs once when the class is set up in its slot,
' SorcererLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim SorcererSlot

Sub SorcererSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    NPC.IncludeClass "companions.vbs"
    ClassBase slot, "Sor", "Sorcerer", level, "d4", "will"
    ClassSkillNames "Sorcerer", "Bluff:Concentration:Knowledge (Arcana):Spellcraft", "Craft:Profession"
    ' The note goes to class slot 0 whatever the class's own slot.
    If slot = 0 Then NPC.SpellInfoLine "Spells known, cast spontaneously"
    SorcererSlot = slot
    Designer.ClassPrimaryStat slot, "cha"
    Designer.CasterType slot, "arcane", 0
    Designer.ClassSpellList slot, "sorcererwizardspells.txt"
    Designer.RegisterFunction "sorcerer.vbs", "SorcererFinalSpells", "", "Sorting", ""
    ClassArcaneArmour 0
    ClassWeaponProficiency "Sorcerer", "Simple"
    Designer.AddWeapons "Quarterstaff, Dagger, Light Crossbow", "common"
    Designer.AddWeapons "Spear, Club, Sling", "uncommon"
End Sub

Sub SorcererLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Poor", "will"
    ClassAbilityGain SorcererAbilities()
    If level = 1 Then
        ClassQuality "summon familiar", 0
        ArcaneFamiliar SorcererSlot, "Sorcerer"
    End If
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 2 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Sorcerer", 2
    SorcererSpellSetup NPC.WorkingClassLevel, SorcererSlot
    ClassFeats 0
End Sub

' The abilities from most to least important to a sorcerer; every fourth
' character level raises the first.
Function SorcererAbilities()
    SorcererAbilities = Array("Cha", "Dex", "Con", "Wis", "Int", "Str")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(SorcererAbilities())
End Function

' Spell counts of a caster level: spells per day and spells known.
Sub SorcererSpellSetup(level, slot)
    Designer.AddTDS "SpellSetup", "Sorcerer", level & ":" & slot & ":" & NPC.GetStat("cha")
    NPC.LoadSpellsCast SorcererSpellsPerDay(level), slot, "", -1
    NPC.LoadSpellsKnown SorcererSpellsKnown(level), slot, slot
End Sub

' The Sorting event, once the character's gear is on and before its lists are
' sorted: when an item has raised Charisma since the spell set-up last ran,
' the set-up runs again with the caster level it was given and the spell
' engine chooses the spells the higher score opens, among the sorted others.
Sub SorcererFinalSpells()
    Dim given
    given = Split(Designer.GetTDS("SpellSetup", "Sorcerer", ""), ":")
    If UBound(given) <> 2 Then Exit Sub
    If CInt(given(2)) = NPC.GetStat("cha") Then Exit Sub
    SorcererSpellSetup CInt(given(0)), CInt(given(1))
    Designer.RunSpellEngine CInt(given(1)), CInt(given(0))
End Sub

' Spells per day of spell levels 0 to 9 by sorcerer level (-1: none).
Function SorcererSpellsPerDay(level)
    Dim rows, row
    row = level
    If row > 20 Then row = 20
    If row < 1 Then row = 1
    rows = Array( _
        "5,3,-1,-1,-1,-1,-1,-1,-1,-1", _
        "6,4,-1,-1,-1,-1,-1,-1,-1,-1", _
        "6,5,-1,-1,-1,-1,-1,-1,-1,-1", _
        "6,6,3,-1,-1,-1,-1,-1,-1,-1", _
        "6,6,4,-1,-1,-1,-1,-1,-1,-1", _
        "6,6,5,3,-1,-1,-1,-1,-1,-1", _
        "6,6,6,4,-1,-1,-1,-1,-1,-1", _
        "6,6,6,5,3,-1,-1,-1,-1,-1", _
        "6,6,6,6,4,-1,-1,-1,-1,-1", _
        "6,6,6,6,5,3,-1,-1,-1,-1", _
        "6,6,6,6,6,4,-1,-1,-1,-1", _
        "6,6,6,6,6,5,3,-1,-1,-1", _
        "6,6,6,6,6,6,4,-1,-1,-1", _
        "6,6,6,6,6,6,5,3,-1,-1", _
        "6,6,6,6,6,6,6,4,-1,-1", _
        "6,6,6,6,6,6,6,5,3,-1", _
        "6,6,6,6,6,6,6,6,4,-1", _
        "6,6,6,6,6,6,6,6,5,3", _
        "6,6,6,6,6,6,6,6,6,4", _
        "6,6,6,6,6,6,6,6,6,6")
    SorcererSpellsPerDay = rows(row - 1)
End Function

' Spells known of spell levels 0 to 9 by sorcerer level (-1: none).
Function SorcererSpellsKnown(level)
    Dim rows, row
    row = level
    If row > 20 Then row = 20
    If row < 1 Then row = 1
    rows = Array( _
        "4,2,-1,-1,-1,-1,-1,-1,-1,-1", _
        "5,2,-1,-1,-1,-1,-1,-1,-1,-1", _
        "5,3,-1,-1,-1,-1,-1,-1,-1,-1", _
        "6,3,1,-1,-1,-1,-1,-1,-1,-1", _
        "6,4,2,-1,-1,-1,-1,-1,-1,-1", _
        "7,4,2,1,-1,-1,-1,-1,-1,-1", _
        "7,5,3,2,-1,-1,-1,-1,-1,-1", _
        "8,5,3,2,1,-1,-1,-1,-1,-1", _
        "8,5,4,3,2,-1,-1,-1,-1,-1", _
        "9,5,4,3,2,1,-1,-1,-1,-1", _
        "9,5,5,4,3,2,-1,-1,-1,-1", _
        "9,5,5,4,3,2,1,-1,-1,-1", _
        "9,5,5,4,4,3,2,-1,-1,-1", _
        "9,5,5,4,4,3,2,1,-1,-1", _
        "9,5,5,4,4,4,3,2,-1,-1", _
        "9,5,5,4,4,4,3,2,1,-1", _
        "9,5,5,4,4,4,3,3,2,-1", _
        "9,5,5,4,4,4,3,3,2,1", _
        "9,5,5,4,4,4,3,3,3,2", _
        "9,5,5,4,4,4,3,3,3,3")
    SorcererSpellsKnown = rows(row - 1)
End Function
