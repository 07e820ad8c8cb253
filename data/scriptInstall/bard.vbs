' Bard: class script. BardSetup runs once when the class is set up in its slot,
' BardLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim BardSlot, BardPerform

Sub BardSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    ClassBase slot, "Brd", "Bard", level, "d6", "reflex will"
    ClassSkillNames "Bard", "Appraise:Balance:Bluff:Climb:Concentration:Decipher Script:Diplomacy:Disguise:" & _
        "Escape Artist:Gather Information:Hide:Jump:Listen:Move Silently:Sense Motive:Sleight of Hand:" & _
        "Speak Language:Spellcraft:Swim:Tumble:Use Magic Device", "Craft:Knowledge:Perform:Profession"
    BardSlot = slot
    ' The bard's own Perform skill: a rank at every chance the purchase gives it.
    BardPerform = BardPerformSkill()
    Designer.AddSkill BardPerform, 99, 0, 0
    Designer.ClassPrimaryStat slot, "cha"
    Designer.CasterType slot, "arcane", 0
    Designer.ClassSpellList slot, "bardspells.txt"
    Designer.RegisterFunction "bard.vbs", "BardFinalSpells", "", "Sorting", ""
    ' Light armour; no shield, which would fail the bard's spells.
    ClassArcaneArmour 1
    Designer.RegisterFunction "bard.vbs", "BardicKnowledge", "", "End", ""
    ClassWeaponProficiency "Bard", "Simple:Longsword:Rapier:Sap:Short Sword:Shortbow:Whip"
    Designer.AddWeapons "Longsword, Rapier, Shortbow", "common"
    Designer.AddWeapons "Short Sword, Whip, Light Crossbow", "uncommon"
End Sub

Sub BardLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Average", "reflex will"
    ClassAbilityGain BardAbilities()
    ClassUses "Bardic Music", level, "day"
    ClassQuality "bardic knowledge", level
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 6 points plus the Intelligence modifier a level, the bard's own Perform
    ' skill bought first and as high as the level allows.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.FavoredSkill BardPerform, NPC.WorkingNPCLevel + 3
    Designer.ClassSkills "Bard", 6
    BardMusic level
    BardSpellSetup NPC.WorkingClassLevel, BardSlot
    ClassFeats 0
End Sub

' The abilities from most to least important to a bard; every fourth
' character level raises the first.
Function BardAbilities()
    BardAbilities = Array("Cha", "Dex", "Int", "Con", "Wis", "Str")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(BardAbilities())
End Function

' Spell counts of a caster level: spells per day and spells known.
Sub BardSpellSetup(level, slot)
    Designer.AddTDS "SpellSetup", "Bard", level & ":" & slot & ":" & NPC.GetStat("cha")
    NPC.LoadSpellsCast BardSpellsPerDay(level), slot, "", -1
    NPC.LoadSpellsKnown BardSpellsKnown(level), slot, slot
End Sub

' The Sorting event, once the character's gear is on and before its lists are
' sorted: when an item has raised Charisma since the spell set-up last ran,
' the set-up runs again with the caster level it was given and the spell
' engine chooses the spells the higher score opens, among the sorted others.
Sub BardFinalSpells()
    Dim given
    given = Split(Designer.GetTDS("SpellSetup", "Bard", ""), ":")
    If UBound(given) <> 2 Then Exit Sub
    If CInt(given(2)) = NPC.GetStat("cha") Then Exit Sub
    BardSpellSetup CInt(given(0)), CInt(given(1))
    Designer.RunSpellEngine CInt(given(1)), CInt(given(0))
End Sub

' Spells per day of spell levels 0 to 9 by bard level (-1: none; 0: bonus spells only).
Function BardSpellsPerDay(level)
    Dim rows, row
    row = level
    If row > 20 Then row = 20
    If row < 1 Then row = 1
    rows = Array( _
        "2,-1,-1,-1,-1,-1,-1,-1,-1,-1", _
        "3,0,-1,-1,-1,-1,-1,-1,-1,-1", _
        "3,1,-1,-1,-1,-1,-1,-1,-1,-1", _
        "3,2,0,-1,-1,-1,-1,-1,-1,-1", _
        "3,3,1,-1,-1,-1,-1,-1,-1,-1", _
        "3,3,2,-1,-1,-1,-1,-1,-1,-1", _
        "3,3,2,0,-1,-1,-1,-1,-1,-1", _
        "3,3,3,1,-1,-1,-1,-1,-1,-1", _
        "3,3,3,2,-1,-1,-1,-1,-1,-1", _
        "3,3,3,2,0,-1,-1,-1,-1,-1", _
        "3,3,3,3,1,-1,-1,-1,-1,-1", _
        "3,3,3,3,2,-1,-1,-1,-1,-1", _
        "3,3,3,3,2,0,-1,-1,-1,-1", _
        "4,3,3,3,3,1,-1,-1,-1,-1", _
        "4,4,3,3,3,2,-1,-1,-1,-1", _
        "4,4,4,3,3,2,0,-1,-1,-1", _
        "4,4,4,4,3,3,1,-1,-1,-1", _
        "4,4,4,4,4,3,2,-1,-1,-1", _
        "4,4,4,4,4,4,3,-1,-1,-1", _
        "4,4,4,4,4,4,4,-1,-1,-1")
    BardSpellsPerDay = rows(row - 1)
End Function

' Spells known of spell levels 0 to 9 by bard level (-1: none).
Function BardSpellsKnown(level)
    Dim rows, row
    row = level
    If row > 20 Then row = 20
    If row < 1 Then row = 1
    rows = Array( _
        "4,-1,-1,-1,-1,-1,-1,-1,-1,-1", _
        "5,2,-1,-1,-1,-1,-1,-1,-1,-1", _
        "6,3,-1,-1,-1,-1,-1,-1,-1,-1", _
        "6,3,2,-1,-1,-1,-1,-1,-1,-1", _
        "6,4,3,-1,-1,-1,-1,-1,-1,-1", _
        "6,4,3,-1,-1,-1,-1,-1,-1,-1", _
        "6,4,4,2,-1,-1,-1,-1,-1,-1", _
        "6,4,4,3,-1,-1,-1,-1,-1,-1", _
        "6,4,4,3,-1,-1,-1,-1,-1,-1", _
        "6,4,4,4,2,-1,-1,-1,-1,-1", _
        "6,4,4,4,3,-1,-1,-1,-1,-1", _
        "6,4,4,4,3,-1,-1,-1,-1,-1", _
        "6,4,4,4,4,2,-1,-1,-1,-1", _
        "6,4,4,4,4,3,-1,-1,-1,-1", _
        "6,4,4,4,4,3,-1,-1,-1,-1", _
        "6,5,4,4,4,4,2,-1,-1,-1", _
        "6,5,5,4,4,4,3,-1,-1,-1", _
        "6,5,5,5,4,4,3,-1,-1,-1", _
        "6,5,5,5,5,4,4,-1,-1,-1", _
        "6,5,5,5,5,5,4,-1,-1,-1")
    BardSpellsKnown = rows(row - 1)
End Function

Function BardPerformKinds()
    BardPerformKinds = Array("Act", "Comedy", "Dance", "Keyboard Instruments", "Oratory", "Percussion Instruments", _
        "Sing", "String Instruments", "Wind Instruments")
End Function

' The Perform skill a bard masters, one of the nine.
Function BardPerformSkill()
    BardPerformSkill = "Perform (" & BardPerformKinds()(Designer.RandomDice("1d9") - 1) & ")"
End Function

' Each bardic music ability needs a bard level and ranks in a Perform skill
' ("name:level:ranks"); it comes once both are there.
Sub BardMusic(level)
    Dim ranks, kind, song, parts
    ranks = 0
    For Each kind In BardPerformKinds()
        If NPC.GetSkillRanks("Perform (" & kind & ")") > ranks Then ranks = NPC.GetSkillRanks("Perform (" & kind & ")")
    Next
    For Each song In Array("countersong:1:3", "fascinate:1:3", "inspire courage:1:3", "inspire competence:3:6", _
        "suggestion:6:9", "inspire greatness:9:12", "song of freedom:12:15", "inspire heroics:15:18", _
        "mass suggestion:18:21")
        parts = Split(song, ":")
        If level >= CInt(parts(1)) And ranks >= CInt(parts(2)) And Not NPC.CheckSQ(parts(0)) Then
            ClassQuality parts(0), 0
        End If
    Next
    If NPC.CheckSQ("inspire courage") Then ClassQuality "inspire courage", BardCourage(level)
End Sub

' Inspire courage: +1 at first level, +2 at 8th, +3 at 14th, +4 at 20th.
Function BardCourage(level)
    If level < 8 Then
        BardCourage = 1
    Else
        BardCourage = (level + 4) \ 6
    End If
End Function

' Run at the end of generation, when the skills are bought: bardic knowledge
' is the bard level plus the Intelligence modifier, +2 with 5 ranks of
' Knowledge (History). It takes the place of the bard level the level-ups
' gave ("replace" would keep a higher one, so a low Intelligence would not
' count); a bonus of 0 is written "+0", since "0" shows the name alone.
Sub BardicKnowledge()
    Dim bonus, value
    bonus = NPC.IsClass("Bard") + NPC.GetStatBonus("Int")
    If NPC.GetSkillRanks("Knowledge (History)") >= 5 Then bonus = bonus + 2
    value = CStr(bonus)
    If bonus = 0 Then value = "+0"
    NPC.SetQuality "bardic knowledge", "", value, "", "add"
End Sub
