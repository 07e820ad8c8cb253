' Wizard: class script. WizardSetup runs once when the class is set up in its slot,
' WizardLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim WizardSlot

Sub WizardSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    NPC.IncludeClass "companions.vbs"
    ClassBase slot, "Wiz", "Wizard", level, "d4", "will"
    ClassSkillNames "Wizard", "Concentration:Decipher Script:Spellcraft", "Craft:Knowledge:Profession"
    ' Its bonus feats: the "Wizard" bonus lines of "FeatSelection.txt".
    ClassOwnBonusFeats "Wizard"
    ' The note goes to class slot 0 whatever the class's own slot.
    If slot = 0 Then NPC.SpellInfoLine "Spells prepared from a spellbook"
    WizardSlot = slot
    Designer.ClassPrimaryStat slot, "int"
    Designer.CasterType slot, "arcane", 1
    Designer.ClassSpellList slot, "sorcererwizardspells.txt"
    Designer.RegisterFunction "wizard.vbs", "WizardFinalSpells", "", "Sorting", ""
    ClassArcaneArmour 0
    ClassWeaponProficiency "Wizard", "Club:Dagger:Heavy Crossbow:Light Crossbow:Quarterstaff"
    Designer.AddWeapons "Quarterstaff, Dagger, Light Crossbow", "common"
    Designer.AddWeapons "Club, Heavy Crossbow", "uncommon"
End Sub

Sub WizardLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Poor", "will"
    ClassAbilityGain WizardAbilities()
    If level = 1 Then
        ClassQuality "summon familiar", 0
        ArcaneFamiliar WizardSlot, "Wizard"
    End If
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 2 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Wizard", 2
    WizardSpellSetup NPC.WorkingClassLevel, WizardSlot
    ' Scribe Scroll at first level; a metamagic or item creation feat at
    ' every fifth level.
    If level = 1 Then ClassGrantFeat "Scribe Scroll"
    If level Mod 5 = 0 Then ClassFeats 1 Else ClassFeats 0
End Sub

' The abilities from most to least important to a wizard; every fourth
' character level raises the first.
Function WizardAbilities()
    WizardAbilities = Array("Int", "Dex", "Con", "Wis", "Str", "Cha")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(WizardAbilities())
End Function

' Spell counts of a caster level: the spells per day, and every 0-level spell
' in the spellbook; the spell engine works out the rest of the book.
Sub WizardSpellSetup(level, slot)
    Designer.AddTDS "SpellSetup", "Wizard", level & ":" & slot & ":" & NPC.GetStat("int")
    NPC.LoadSpellsCast WizardSpellsPerDay(level), slot, "", -1
    NPC.LoadSpellsKnown "-99", slot, slot
    If NPC.GetStat("int") <= 10 Then WizardFirstBook slot
    WizardBookBonus level
End Sub

' The spell engine writes no spell into the book that the wizard cannot
' prepare: an Intelligence of 10 prepares cantrips only, one below 10 none.
' Yet the book a wizard starts with holds every cantrip and three
' first-level spells whatever its Intelligence. They are written once, the
' cantrips from the list "Wizard Cantrips" and the three drawn from "Wizard
' First Spells" (_listbuilder.txt); the number of the three is kept
' ("FirstBook") so that the book's later growth counts them.
Sub WizardFirstBook(slot)
    Dim written, tries, spell
    If Designer.GetTDS("Wizard", "FirstBook", "") <> "" Then Exit Sub
    If NPC.GetStat("int") < 10 Then
        For Each spell In Split(Designer.GetList("Wizard Cantrips", ","), ",")
            If Designer.GetSpellID(spell) >= 0 Then NPC.AddSpell slot, spell, 0
        Next
    End If
    written = 0
    tries = 0
    Do While written < 3 And tries < 100
        tries = tries + 1
        spell = Designer.SelectionList(Designer.GetList("Wizard First Spells", ":"), False)
        If spell <> "" And Designer.GetSpellID(spell) >= 0 And Not NPC.CheckNPCSpell(spell) Then
            NPC.AddSpell slot, spell, 1
            ' A spell barred by the wizard's alignment is not written.
            If NPC.CheckNPCSpell(spell) Then written = written + 1
        End If
    Loop
    Designer.AddTDS "Wizard", "FirstBook", CStr(written)
End Sub

' The spellbook holds 3 + the Intelligence modifier first-level spells at
' first level and two more spells every level after. The spell engine sizes
' every spell level the wizard casts by its own count (its dice only add to
' it); what that gives less goes to the first spell level ("SB_Bonus"). The
' first spells written while the wizard could not prepare them count too.
Sub WizardBookBonus(level)
    Dim perDay, intBonus, due, sized, spellLevel, size
    If Designer.GetTDS("Wizard", "FirstIntBonus", "") = "" Then Designer.AddTDS "Wizard", "FirstIntBonus", CStr(NPC.GetStatBonus("int"))
    due = 2 * (level - 1) + 3
    If CInt(Designer.GetTDS("Wizard", "FirstIntBonus", "0")) > 0 Then due = due + CInt(Designer.GetTDS("Wizard", "FirstIntBonus", "0"))
    due = due - CInt(Designer.GetTDS("Wizard", "FirstBook", "0"))
    perDay = Split(WizardSpellsPerDay(level), ",")
    intBonus = NPC.GetStatBonus("int")
    sized = 0
    For spellLevel = 1 To 9
        If CInt(perDay(spellLevel)) > 0 And NPC.GetStat("int") >= 10 + spellLevel Then
            size = level - (2 * spellLevel - 1)
            If size < 0 Then size = 0
            If spellLevel = 1 Then size = size + 3
            If intBonus > spellLevel Then size = size + intBonus - spellLevel
            If size <= 1 Then size = size + 1
            sized = sized + size
        End If
    Next
    If due > sized Then Designer.AddTDS "1", "SB_Bonus", CStr(due - sized) Else Designer.AddTDS "1", "SB_Bonus", "0"
End Sub

' The Sorting event, once the character's gear is on and before its lists are
' sorted: when an item has raised Intelligence since the spell set-up last ran,
' the set-up runs again with the caster level it was given and the spell
' engine chooses the spells the higher score opens, among the sorted others.
Sub WizardFinalSpells()
    Dim given
    given = Split(Designer.GetTDS("SpellSetup", "Wizard", ""), ":")
    If UBound(given) <> 2 Then Exit Sub
    If CInt(given(2)) = NPC.GetStat("int") Then Exit Sub
    WizardSpellSetup CInt(given(0)), CInt(given(1))
    Designer.RunSpellEngine CInt(given(1)), CInt(given(0))
End Sub

' Spells per day of spell levels 0 to 9 by wizard level (-1: none).
Function WizardSpellsPerDay(level)
    Dim rows, row
    row = level
    If row > 20 Then row = 20
    If row < 1 Then row = 1
    rows = Array( _
        "3,1,-1,-1,-1,-1,-1,-1,-1,-1", _
        "4,2,-1,-1,-1,-1,-1,-1,-1,-1", _
        "4,2,1,-1,-1,-1,-1,-1,-1,-1", _
        "4,3,2,-1,-1,-1,-1,-1,-1,-1", _
        "4,3,2,1,-1,-1,-1,-1,-1,-1", _
        "4,3,3,2,-1,-1,-1,-1,-1,-1", _
        "4,4,3,2,1,-1,-1,-1,-1,-1", _
        "4,4,3,3,2,-1,-1,-1,-1,-1", _
        "4,4,4,3,2,1,-1,-1,-1,-1", _
        "4,4,4,3,3,2,-1,-1,-1,-1", _
        "4,4,4,4,3,2,1,-1,-1,-1", _
        "4,4,4,4,3,3,2,-1,-1,-1", _
        "4,4,4,4,4,3,2,1,-1,-1", _
        "4,4,4,4,4,3,3,2,-1,-1", _
        "4,4,4,4,4,4,3,2,1,-1", _
        "4,4,4,4,4,4,3,3,2,-1", _
        "4,4,4,4,4,4,4,3,2,1", _
        "4,4,4,4,4,4,4,3,3,2", _
        "4,4,4,4,4,4,4,4,3,3", _
        "4,4,4,4,4,4,4,4,4,4")
    WizardSpellsPerDay = rows(row - 1)
End Function
