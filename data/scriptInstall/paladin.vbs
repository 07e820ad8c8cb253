' Paladin: class script. PaladinSetup runs once when the class is set up in its slot,
' PaladinLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim PaladinSlot

Sub PaladinSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    NPC.IncludeClass "companions.vbs"
    ClassBase slot, "Pal", "Paladin", level, "d10", "fort"
    ClassSkillNames "Paladin", "Concentration:Diplomacy:Handle Animal:Heal:Knowledge (Nobility and Royalty):" & _
        "Knowledge (Religion):Ride:Sense Motive", "Craft:Profession"
    PaladinSlot = slot
    Designer.ClassPrimaryStat slot, "wis"
    Designer.CasterType slot, "divine", 2
    Designer.ClassSpellList slot, "paladinspells.txt"
    Designer.RegisterFunction "paladin.vbs", "PaladinFinalSpells", "", "Sorting", ""
    Designer.RegisterFunction "paladin.vbs", "PaladinCharismaGifts", "", "End", ""
    ClassArmour 3, 1
    ClassWeaponProficiency "Paladin", "Simple:Martial"
    Designer.AddWeapons "Longsword, Heavy Mace, Lance, Longbow", "common"
    Designer.AddWeapons "Warhammer, Greatsword, Heavy Crossbow", "uncommon"
End Sub

Sub PaladinLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Good", "fort"
    ClassAbilityGain PaladinAbilities()
    If level = 1 Then
        ClassQuality "aura of good", 0
        ClassQuality "detect evil", 0
    End If
    If level = 1 Or level Mod 5 = 0 Then ClassUses "Smite Evil", 1 + level \ 5, "day"
    If level = 2 Then ClassQuality "divine grace", 0
    If level = 3 Then
        ClassQuality "aura of courage", 0
        ClassQuality "divine health", 0
    End If
    If level >= 4 Then ClassTurnUndead "Turn Undead"
    If level = 5 Then
        ClassQuality "special mount", 0
        PaladinMount PaladinSlot, "Paladin"
    End If
    If ClassEvery(level, 6, 3) Then ClassUses "Remove Disease", (level - 3) \ 3, "week"
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 2 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Paladin", 2
    ' No caster level before the fourth level, half the paladin level from there.
    If level < 4 Then NPC.CasterLevelMod PaladinSlot, 0 Else NPC.CasterLevelMod PaladinSlot, 0.5
    PaladinSpellSetup NPC.WorkingClassLevel, PaladinSlot
    ClassFeats 0
End Sub

' The abilities from most to least important to a paladin; every fourth
' character level raises the first.
Function PaladinAbilities()
    PaladinAbilities = Array("Str", "Cha", "Con", "Wis", "Dex", "Int")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(PaladinAbilities())
End Function

' Spell counts of a caster level: the spells prepared each day are chosen
' from the class list.
Sub PaladinSpellSetup(level, slot)
    Dim perDay
    Designer.AddTDS "SpellSetup", "Paladin", level & ":" & slot & ":" & NPC.GetStat("wis")
    perDay = PaladinSpellsPerDay(level)
    NPC.LoadSpellsCast perDay, slot, "", -1
    NPC.LoadSpellsKnown perDay, slot, slot
End Sub

' The Sorting event, once the character's gear is on and before its lists are
' sorted: when an item has raised Wisdom since the spell set-up last ran,
' the set-up runs again with the caster level it was given and the spell
' engine chooses the spells the higher score opens, among the sorted others.
Sub PaladinFinalSpells()
    Dim given
    given = Split(Designer.GetTDS("SpellSetup", "Paladin", ""), ":")
    If UBound(given) <> 2 Then Exit Sub
    If CInt(given(2)) = NPC.GetStat("wis") Then Exit Sub
    PaladinSpellSetup CInt(given(0)), CInt(given(1))
    Designer.RunSpellEngine CInt(given(1)), CInt(given(0))
End Sub

' Spells per day of spell levels 0 to 9 by paladin level (-1: none; 0: bonus spells only).
Function PaladinSpellsPerDay(level)
    Dim rows, row
    row = level
    If row > 20 Then row = 20
    If row < 1 Then row = 1
    rows = Array( _
        "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", _
        "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", _
        "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", _
        "-1,0,-1,-1,-1,-1,-1,-1,-1,-1", _
        "-1,0,-1,-1,-1,-1,-1,-1,-1,-1", _
        "-1,1,-1,-1,-1,-1,-1,-1,-1,-1", _
        "-1,1,-1,-1,-1,-1,-1,-1,-1,-1", _
        "-1,1,0,-1,-1,-1,-1,-1,-1,-1", _
        "-1,1,0,-1,-1,-1,-1,-1,-1,-1", _
        "-1,1,1,-1,-1,-1,-1,-1,-1,-1", _
        "-1,1,1,0,-1,-1,-1,-1,-1,-1", _
        "-1,1,1,1,-1,-1,-1,-1,-1,-1", _
        "-1,1,1,1,-1,-1,-1,-1,-1,-1", _
        "-1,2,1,1,0,-1,-1,-1,-1,-1", _
        "-1,2,1,1,1,-1,-1,-1,-1,-1", _
        "-1,2,2,1,1,-1,-1,-1,-1,-1", _
        "-1,2,2,2,1,-1,-1,-1,-1,-1", _
        "-1,3,2,2,1,-1,-1,-1,-1,-1", _
        "-1,3,3,3,2,-1,-1,-1,-1,-1", _
        "-1,3,3,3,3,-1,-1,-1,-1,-1")
    PaladinSpellsPerDay = rows(row - 1)
End Function

' Run at the end of generation, when the Charisma score is final: from second
' level the paladin adds her Charisma bonus to every save (divine grace), and
' with a bonus of +1 or more lays on hands for her level times that bonus.
Sub PaladinCharismaGifts()
    Dim level, bonus
    level = NPC.IsClass("Paladin")
    bonus = NPC.GetStatBonus("Cha")
    If level < 2 Or bonus < 1 Then Exit Sub
    NPC.RacialResist "all", bonus, "Divine Grace"
    NPC.SetQuality "lay on hands", "", "0", "", "add"
    NPC.SetQualityExt "lay on hands", "(" & level * bonus & " hp/day)"
End Sub
