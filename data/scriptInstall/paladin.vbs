' Paladin: class script. PaladinSetup runs once when the class is set up in its slot,
' PaladinLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim PaladinSlot

Sub PaladinSetup(slot, level)
    PaladinSlot = slot
    Designer.ClassPrimaryStat slot, "wis"
    Designer.CasterType slot, "divine", 2
    Designer.ClassSpellList slot, "paladinspells.txt"
End Sub

Sub PaladinLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 2 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Paladin", 2
    PaladinSpellSetup NPC.WorkingClassLevel, PaladinSlot
End Sub

Function StatPriority()
    StatPriority = Array("Str", "Cha", "Con", "Wis", "Dex", "Int")
End Function

' Spell counts of a caster level: the spells prepared each day are chosen
' from the class list.
Sub PaladinSpellSetup(level, slot)
    Dim perDay
    perDay = PaladinSpellsPerDay(level)
    NPC.LoadSpellsCast perDay, slot, "", -1
    NPC.LoadSpellsKnown perDay, slot, slot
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
