' Bard: class script. BardSetup runs once when the class is set up in its slot,
' BardLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim BardSlot

Sub BardSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    ClassBase slot, "Brd", "Bard", level, "d6", "reflex will"
    ClassSkillNames "Bard", "Appraise:Balance:Bluff:Climb:Concentration:Decipher Script:Diplomacy:Disguise:" & _
        "Escape Artist:Gather Information:Hide:Jump:Listen:Move Silently:Sense Motive:Sleight of Hand:" & _
        "Speak Language:Spellcraft:Swim:Tumble:Use Magic Device", "Craft:Knowledge:Perform:Profession"
    BardSlot = slot
    Designer.ClassPrimaryStat slot, "cha"
    Designer.CasterType slot, "arcane", 0
    Designer.ClassSpellList slot, "bardspells.txt"
    ' Light armour; no shield, which would fail the bard's spells.
    ClassArmour 1, 0
    Designer.RegisterFunction "bard.vbs", "BardicKnowledge", "", "End", ""
    Designer.AddWeapons "Longsword, Rapier, Shortbow", "common"
    Designer.AddWeapons "Short Sword, Whip, Light Crossbow", "uncommon"
End Sub

Sub BardLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Average", "reflex will"
    ClassAbilityGain StatPriority()
    ClassUses "Bardic Music", level, "day"
    ClassQuality "bardic knowledge", level
    If level = 1 Then
        ClassQuality "countersong", 0
        ClassQuality "fascinate", 0
    End If
    If level = 1 Or level = 8 Or level = 14 Or level = 20 Then ClassQuality "inspire courage", BardCourage(level)
    If level = 3 Then ClassQuality "inspire competence", 0
    If level = 6 Then ClassQuality "suggestion", 0
    If level = 9 Then ClassQuality "inspire greatness", 0
    If level = 12 Then ClassQuality "song of freedom", 0
    If level = 15 Then ClassQuality "inspire heroics", 0
    If level = 18 Then ClassQuality "mass suggestion", 0
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 6 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Bard", 6
    BardSpellSetup NPC.WorkingClassLevel, BardSlot
    ClassFeats 0
End Sub

Function StatPriority()
    StatPriority = Array("Cha", "Dex", "Int", "Con", "Wis", "Str")
End Function

' Spell counts of a caster level: spells per day and spells known.
Sub BardSpellSetup(level, slot)
    NPC.LoadSpellsCast BardSpellsPerDay(level), slot, "", -1
    NPC.LoadSpellsKnown BardSpellsKnown(level), slot, slot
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
' Knowledge (History).
Sub BardicKnowledge()
    Dim bonus
    bonus = NPC.IsClass("Bard") + NPC.GetStatBonus("Int")
    If NPC.GetSkillRanks("Knowledge (History)") >= 5 Then bonus = bonus + 2
    NPC.SetQuality "bardic knowledge", "", CStr(bonus), "", "replace"
End Sub
