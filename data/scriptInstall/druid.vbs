' Druid: class script. DruidSetup runs once when the class is set up in its slot,
' DruidLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim DruidSlot

Sub DruidSetup(slot, level)
    DruidSlot = slot
    Designer.ClassPrimaryStat slot, "wis"
    Designer.CasterType slot, "divine", 2
    Designer.ClassSpellList slot, "druidspells.txt"
End Sub

Sub DruidLevelUp()
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 4 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Druid", 4
    DruidSpellSetup NPC.WorkingClassLevel, DruidSlot
End Sub

Function StatPriority()
    StatPriority = Array("Wis", "Con", "Dex", "Int", "Str", "Cha")
End Function

' Spell counts of a caster level: the spells prepared each day are chosen
' from the class list.
Sub DruidSpellSetup(level, slot)
    Dim perDay
    perDay = DruidSpellsPerDay(level)
    NPC.LoadSpellsCast perDay, slot, "", -1
    NPC.LoadSpellsKnown perDay, slot, slot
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
