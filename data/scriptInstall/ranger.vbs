' Ranger: class script. RangerSetup runs once when the class is set up in its slot,
' RangerLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim RangerSlot

Sub RangerSetup(slot, level)
    RangerSlot = slot
    Designer.ClassPrimaryStat slot, "wis"
    Designer.CasterType slot, "divine", 2
    Designer.ClassSpellList slot, "rangerspells.txt"
End Sub

Sub RangerLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 6 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Ranger", 6
    RangerSpellSetup NPC.WorkingClassLevel, RangerSlot
End Sub

Function StatPriority()
    StatPriority = Array("Dex", "Str", "Wis", "Con", "Int", "Cha")
End Function

' Spell counts of a caster level: the spells prepared each day are chosen
' from the class list.
Sub RangerSpellSetup(level, slot)
    Dim perDay
    perDay = RangerSpellsPerDay(level)
    NPC.LoadSpellsCast perDay, slot, "", -1
    NPC.LoadSpellsKnown perDay, slot, slot
End Sub

' Spells per day of spell levels 0 to 9 by ranger level (-1: none; 0: bonus spells only).
Function RangerSpellsPerDay(level)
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
    RangerSpellsPerDay = rows(row - 1)
End Function
