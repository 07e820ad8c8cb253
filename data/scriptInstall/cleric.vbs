' Cleric: class script. ClericSetup runs once when the class is set up in its slot,
' ClericLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim ClericSlot

Sub ClericSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    ClassBase slot, "Clr", "Cleric", level, "d8", "fort will"
    ClassSkillNames "Cleric", "Concentration:Diplomacy:Heal:Knowledge (Arcana):Knowledge (History):" & _
        "Knowledge (Religion):Knowledge (The Planes):Spellcraft", "Craft:Profession"
    ClericSlot = slot
    Designer.ClassPrimaryStat slot, "wis"
    Designer.CasterType slot, "divine", 2
    Designer.ClassSpellList slot, "clericspells.txt"
    Designer.RegisterFunction "cleric.vbs", "ClericFinalSpells", "", "Sorting", ""
    ClericDeity
    ClericDomains slot
    ClassArmour 3, 1
    ClassWeaponProficiency "Cleric", "Simple"
    Designer.AddWeapons "Heavy Mace, Morningstar, Light Crossbow", "common"
    Designer.AddWeapons "Light Mace, Quarterstaff, Club, Spear", "uncommon"
End Sub

' The aura of the cleric's alignment: law or chaos, good or evil; none when neutral.
Sub ClericAura()
    Dim parts
    parts = ""
    If ClericIs("L") Then parts = "law"
    If ClericIs("C") Then parts = "chaos"
    If ClericIs("G") Then parts = Trim(parts & " and good")
    If ClericIs("E") Then parts = Trim(parts & " and evil")
    If Left(parts, 4) = "and " Then parts = Mid(parts, 5)
    If parts <> "" Then NPC.AddAura "aura of " & parts
End Sub

' True when the cleric's alignment abbreviation ("LG", "N", "CE") is lawful
' ("L") or chaotic ("C") by its first letter, good ("G") or evil ("E") by its
' last; "N" is neither.
Function ClericIs(letter)
    Dim alignment
    alignment = UCase(Trim(NPC.Alignment))
    If letter = "L" Or letter = "C" Then
        ClericIs = Len(alignment) = 2 And Left(alignment, 1) = letter
    Else
        ClericIs = Len(alignment) = 2 And Right(alignment, 1) = letter
    End If
End Function

Sub ClericLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Average", "fort will"
    ClassAbilityGain ClericAbilities()
    If level = 1 Then ClericAura
    If ClericIs("E") Then
        ClassTurnUndead "Rebuke Undead"
    Else
        ClassTurnUndead "Turn Undead"
    End If
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 2 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Cleric", 2
    ClericSpellSetup NPC.WorkingClassLevel, ClericSlot
    ClassFeats 0
End Sub

' The abilities from most to least important to a cleric; every fourth
' character level raises the first.
Function ClericAbilities()
    ClericAbilities = Array("Wis", "Con", "Str", "Cha", "Dex", "Int")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(ClericAbilities())
End Function

' A cleric's alignment is one step from its deity's at most. When the rules
' moved the alignment (a template, another class, a chosen domain) away from
' what the deity accepts, a deity that accepts it takes its place, with one
' of its favoured weapons. Scripts cannot read "deity.txt": the deities that
' accept each alignment and every deity's weapons are lists of
' "_listbuilder.txt" ("Deities LG", "Weapons of Aurelian"); a deity they do
' not know stays.
Sub ClericDeity()
    Dim fitting, deity
    If Designer.GetList("Weapons of " & NPC.GetDiety, ":") = "" Then Exit Sub
    fitting = Designer.GetList("Deities " & NPC.Alignment, ":")
    If InStr(fitting, ":") = 0 Or InStr(fitting, ":" & NPC.GetDiety & ":") > 0 Then Exit Sub
    deity = Designer.SelectionList(fitting, False)
    NPC.SetDiety deity
    NPC.DeityWeapon = Designer.SelectionList(Designer.GetList("Weapons of " & deity, ":"), False)
End Sub

' Two domains: those chosen on the option panel first, then domains of the
' cleric's deity, all of them domains the cleric's alignment allows (Good,
' Evil, Law and Chaos only to a cleric of that alignment; a chosen one that it
' does not allow is left out, and the main window says so); without a deity
' that grants two such domains, domains open to any alignment.
Sub ClericDomains(slot)
    Dim wanted, domain, pool, picks, draws
    picks = 0
    For Each wanted In Split(Designer.GetTDS("NPC", "Domains", ""), ":")
        domain = Trim(wanted)
        If domain <> "" And LCase(domain) <> "deity" And picks < 2 Then
            If Not ClericMayTake(domain) Then
                NPC.IncludeClass "notices.vbs"
                AddNotice domain & " domain left out: the cleric is " & NPC.Alignment
            ElseIf Not NPC.HasDomain(slot, domain) Then
                Designer.LoadDomains slot, domain, 1
                picks = picks + 1
            End If
        End If
    Next
    pool = ClericDomainChoices(Designer.GetDomains(NPC.GetDiety))
    If InStr(pool, ":") = 0 Then pool = "Healing:Knowledge:Luck:Magic:Protection:Strength:Sun:Travel:War"
    pool = Split(pool, ":")
    draws = 0
    Do While picks < 2 And draws < 100
        domain = pool(Designer.RandomDice("1d" & (UBound(pool) + 1)) - 1)
        If Not NPC.HasDomain(slot, domain) Then
            Designer.LoadDomains slot, domain, 1
            picks = picks + 1
        End If
        draws = draws + 1
    Loop
End Sub

' The domains of a ":" list that the cleric may take, joined by ":".
Function ClericDomainChoices(list)
    Dim domain, kept
    kept = ""
    For Each domain In Split(list, ":")
        If Trim(domain) <> "" Then
            If ClericMayTake(Trim(domain)) Then kept = kept & ":" & Trim(domain)
        End If
    Next
    ClericDomainChoices = Mid(kept, 2)
End Function

Function ClericMayTake(domain)
    Select Case LCase(domain)
        Case "good": ClericMayTake = ClericIs("G")
        Case "evil": ClericMayTake = ClericIs("E")
        Case "law": ClericMayTake = ClericIs("L")
        Case "chaos": ClericMayTake = ClericIs("C")
        Case Else: ClericMayTake = True
    End Select
End Function

' Spell counts of a caster level: the spells prepared each day are chosen
' from the class list, plus one domain spell of every level from the first.
Sub ClericSpellSetup(level, slot)
    Dim perDay
    Designer.AddTDS "SpellSetup", "Cleric", level & ":" & slot & ":" & NPC.GetStat("wis")
    perDay = ClericSpellsPerDay(level)
    NPC.LoadSpellsCast perDay, slot, "", -1
    NPC.LoadSpellsKnown perDay, slot, slot
    NPC.LoadSpellsDomain ClericDomainRow(perDay), slot
End Sub

' The Sorting event, once the character's gear is on and before its lists are
' sorted: when an item has raised Wisdom since the spell set-up last ran,
' the set-up runs again with the caster level it was given and the spell
' engine chooses the spells the higher score opens, among the sorted others.
Sub ClericFinalSpells()
    Dim given
    given = Split(Designer.GetTDS("SpellSetup", "Cleric", ""), ":")
    If UBound(given) <> 2 Then Exit Sub
    If CInt(given(2)) = NPC.GetStat("wis") Then Exit Sub
    ClericSpellSetup CInt(given(0)), CInt(given(1))
    Designer.RunSpellEngine CInt(given(1)), CInt(given(0))
End Sub

' One domain spell of each spell level from 1 that the row casts.
Function ClericDomainRow(perDay)
    Dim counts, i
    counts = Split(perDay, ",")
    counts(0) = "-1"
    For i = 1 To UBound(counts)
        If counts(i) <> "-1" Then counts(i) = "1"
    Next
    ClericDomainRow = Join(counts, ",")
End Function

' Spells per day of spell levels 0 to 9 by cleric level, domain spells apart (-1: none).
Function ClericSpellsPerDay(level)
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
    ClericSpellsPerDay = rows(row - 1)
End Function
