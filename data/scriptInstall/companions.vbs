' Companion creatures: an arcane caster's familiar, a druid's or ranger's
' animal companion and a paladin's mount.
'
' Class scripts pull this file in (NPC.IncludeClass "companions.vbs") and call
' ArcaneFamiliar, AnimalCompanion or PaladinMount at the level that grants the
' companion. After the character's own block is written, the program runs the
' named block procedure (FamiliarBlock, CompanionBlock or MountBlock) with
' the class slot; its text goes in front of the notes.

' --- Granting a companion (run inside the class script) ---

' A master has one familiar and one animal companion: the levels of every
' class that grants one add up for it, and the class that comes second grants
' none of its own.
Function FamiliarClasses()
    FamiliarClasses = Array("Wizard", "Sorcerer")
End Function

Function CompanionClasses()
    CompanionClasses = Array("Druid", "Ranger")
End Function

Function AlreadyGranted(classes)
    Dim other
    AlreadyGranted = False
    For Each other In classes
        If NPC.GetFamiliar(other) <> "" Then AlreadyGranted = True
    Next
End Function

' Draws the familiar's kind and gives the master the gift of that kind.
Sub ArcaneFamiliar(slot, className)
    Dim kinds, kind
    If AlreadyGranted(FamiliarClasses()) Then Exit Sub
    kinds = FamiliarKinds()
    kind = Split(kinds(Designer.RandomDice("1d" & (UBound(kinds) + 1)) - 1), "|")(0)
    NPC.FamiliarType className, kind
    DrawSex className
    FamiliarGift kind
    Designer.SetFamiliar slot, "companions.vbs", "FamiliarBlock", 0
End Sub

Sub AnimalCompanion(slot, className, procedure)
    Dim kinds
    If AlreadyGranted(CompanionClasses()) Then Exit Sub
    kinds = CompanionKinds()
    NPC.FamiliarType className, Split(kinds(Designer.RandomDice("1d" & (UBound(kinds) + 1)) - 1), "|")(0)
    DrawSex className
    Designer.SetFamiliar slot, "companions.vbs", procedure, 0
End Sub

Sub PaladinMount(slot, className)
    NPC.FamiliarType className, "Special mount"
    DrawSex className
    Designer.SetFamiliar slot, "companions.vbs", "MountBlock", 0
End Sub

' The companion's kind and sex are drawn once, when it is granted, so that a
' block written again shows the same creature.
Sub DrawSex(className)
    If Designer.RandomDice("1d2") = 1 Then
        Designer.AddTDS "CompanionSex", className, "Male"
    Else
        Designer.AddTDS "CompanionSex", className, "Female"
    End If
End Sub

Function SexOf(slot)
    SexOf = Designer.GetTDS("CompanionSex", NPC.GetClassName(slot), "Male")
End Function

' What a familiar of each kind grants its master.
Sub FamiliarGift(kind)
    Select Case kind
        Case "Bat": NPC.FamiliarSkillBonus "Listen", 3, ""
        Case "Cat": NPC.FamiliarSkillBonus "Move Silently", 3, ""
        Case "Hawk": NPC.FamiliarSkillBonus "Spot", 3, "in bright light"
        Case "Lizard": NPC.FamiliarSkillBonus "Climb", 3, ""
        Case "Owl": NPC.FamiliarSkillBonus "Spot", 3, "in shadows"
        Case "Rat": NPC.RacialResist "fort", 2, "Familiar"
        Case "Raven": NPC.FamiliarSkillBonus "Appraise", 3, ""
        Case "Toad": NPC.BonusHitPoints 3
        Case "Weasel": NPC.RacialResist "ref", 2, "Familiar"
    End Select
End Sub

' --- Familiars ---

' kind | size | size modifier | speed | natural armour | Str, Dex, Con, Wis, Cha |
' base Fort, Ref, Will | attack | damage (a familiar keeps the better of its
' own base saves and its master's, and adds its own ability modifiers)
Function FamiliarKinds()
    FamiliarKinds = Array( _
        "Bat|Diminutive|4|5 ft., fly 40 ft. (good)|0|1,15,10,14,4|2,2,0||", _
        "Cat|Tiny|2|30 ft.|0|3,15,10,12,7|2,2,0|claw|1d2-4", _
        "Hawk|Tiny|2|10 ft., fly 60 ft. (average)|2|6,17,10,14,6|2,2,0|talons|1d4-2", _
        "Lizard|Tiny|2|20 ft., climb 20 ft.|0|3,15,10,12,2|2,2,0|bite|1d4-4", _
        "Owl|Tiny|2|10 ft., fly 40 ft. (average)|2|4,17,10,14,4|2,2,0|talons|1d4-3", _
        "Rat|Tiny|2|15 ft., climb 15 ft., swim 15 ft.|0|2,15,10,12,2|2,2,0|bite|1d3-4", _
        "Raven|Tiny|2|10 ft., fly 40 ft. (average)|0|1,15,10,14,6|2,2,0|claws|1d2-5", _
        "Toad|Diminutive|4|5 ft.|0|1,12,11,14,4|2,2,0||", _
        "Weasel|Tiny|2|20 ft., climb 20 ft.|0|3,15,10,12,5|2,2,0|bite|1d3-4")
End Function

Function FamiliarRow(kind)
    Dim row
    FamiliarRow = ""
    For Each row In FamiliarKinds()
        If Split(row, "|")(0) = kind Then FamiliarRow = row
    Next
End Function

' The familiar of the class in slot: its gifts grow with its master's levels in
' the classes that grant familiars, its hit dice are its master's character
' level.
Function FamiliarBlock(slot)
    Dim level, hd, kind, row, f, scores, saves, sizeMod, dexMod, natural, text, master
    level = 0
    For Each master In FamiliarClasses()
        level = level + NPC.IsClass(master)
    Next
    If level < 1 Then level = 1
    hd = NPC.CombinedLevel
    If hd < level Then hd = level
    kind = NPC.GetFamiliar(NPC.GetClassName(slot))
    row = FamiliarRow(kind)
    If row = "" Then row = FamiliarKinds()(0)
    f = Split(row, "|")
    scores = Split(f(5), ",")
    saves = Split(f(6), ",")
    sizeMod = CInt(f(2))
    dexMod = Modifier(scores(1))
    natural = CInt(f(4)) + (level + 1) \ 2

    text = "<b>" & f(0) & " familiar</b> (" & SexOf(slot) & "): " & f(1) & " magical beast (augmented animal); "
    text = text & "HD " & hd & "; hp " & FamiliarHitPoints() & "; Spd " & f(3) & "; "
    text = text & "AC " & (10 + sizeMod + dexMod + natural) & " (" & Signed(sizeMod) & " size, "
    text = text & Signed(dexMod) & " Dex, " & Signed(natural) & " natural); "
    If f(7) <> "" Then text = text & "Atk " & f(7) & " " & Signed(NPC.GetBAB + sizeMod + dexMod) & " melee (" & f(8) & "); "
    text = text & "Saves " & SharedSave("Fort", CInt(saves(0)), Modifier(scores(2))) & ", "
    text = text & SharedSave("Ref", CInt(saves(1)), dexMod) & ", " & SharedSave("Will", CInt(saves(2)), Modifier(scores(3))) & "; "
    text = text & "Str " & scores(0) & ", Dex " & scores(1) & ", Con " & scores(2) & ", Int " & (5 + (level + 1) \ 2)
    text = text & ", Wis " & scores(3) & ", Cha " & scores(4) & "; "
    text = text & "SQ " & FamiliarAbilities(level) & "."
    FamiliarBlock = text
End Function

' Half the master's hit points, read from the master's finished block; a
' block without hit points leaves the rule itself.
Function FamiliarHitPoints()
    On Error Resume Next
    FamiliarHitPoints = NPC.GetFamiliarHP("")
    If Err.Number <> 0 Then FamiliarHitPoints = "half the master's"
    On Error GoTo 0
End Function

Function FamiliarAbilities(level)
    Dim list
    list = "alertness (master), improved evasion, share spells, empathic link"
    If level >= 3 Then list = list & ", deliver touch spells"
    If level >= 5 Then list = list & ", speak with master"
    If level >= 7 Then list = list & ", speak with animals of its kind"
    If level >= 11 Then list = list & ", spell resistance " & (level + 5)
    If level >= 13 Then list = list & ", scry on familiar"
    FamiliarAbilities = list
End Function

' --- Animal companions ---

' The kinds a master may take from its first level on; kinds of the later
' lists (which advance as a master of fewer levels) are not drawn.

' kind | size | size modifier | hit dice | speed | natural armour |
' Str, Dex, Con, Wis, Cha | attack | damage | attacks | finesse (1) | qualities |
' secondary attack and its damage ("bite:1d4"; none when empty)
Function CompanionKinds()
    CompanionKinds = Array( _
        "Wolf|Medium|0|2|50 ft.|2|13,15,15,12,6|bite|1d6|1|0|trip|", _
        "Riding dog|Medium|0|2|40 ft.|4|15,15,15,12,6|bite|1d6|1|0|trip|", _
        "Dog|Small|1|1|40 ft.|1|13,17,15,12,6|bite|1d4|1|0|scent|", _
        "Eagle|Small|1|1|10 ft., fly 80 ft. (average)|1|10,15,12,14,6|talon|1d4|2|1||bite:1d4", _
        "Badger|Small|1|1|30 ft., burrow 10 ft.|1|8,17,15,12,6|claw|1d2|2|1|rage|bite:1d3", _
        "Owl|Tiny|2|1|10 ft., fly 40 ft. (average)|2|4,17,10,14,4|talons|1d4|1|1||")
End Function

Function CompanionRow(kind)
    Dim row
    CompanionRow = CompanionKinds()(0)
    For Each row In CompanionKinds()
        If Split(row, "|")(0) = kind Then CompanionRow = row
    Next
End Function

' The companion of a druid's levels and half a ranger's.
' Its bonus hit dice, natural armour, Strength and Dexterity and tricks grow
' every third level of its master.
Function CompanionBlock(slot)
    Dim level, f, steps, extras, text
    level = NPC.IsClass("Druid") + NPC.IsClass("Ranger") \ 2
    f = Split(CompanionRow(NPC.GetFamiliar(NPC.GetClassName(slot))), "|")
    steps = level \ 3
    extras = "link, share spells"
    If level >= 3 Then extras = extras & ", evasion"
    If level >= 6 Then extras = extras & ", devotion"
    If level >= 9 Then extras = extras & ", multiattack"
    If level >= 15 Then extras = extras & ", improved evasion"
    If f(11) <> "" Then extras = f(11) & ", " & extras
    text = "<b>" & f(0) & " animal companion</b> (" & SexOf(slot) & "): " & f(1) & " animal; "
    text = text & AnimalLines(f, steps * 2, steps * 2, steps, steps, 2, level >= 9, "Fort:Ref", False) & "; "
    text = text & "tricks " & (1 + steps) & "; SQ " & extras & "."
    CompanionBlock = text
End Function

' --- The paladin's mount ---

Function MountBlock(slot)
    Dim level, tier, f, extras, text
    level = NPC.IsClass(NPC.GetClassName(slot))
    tier = 1
    If level >= 8 Then tier = 2
    If level >= 11 Then tier = 3
    If level >= 15 Then tier = 4
    If NPC.CheckNPCSize("Medium") = 1 Then
        f = Split("Warpony|Medium|0|2|40 ft.|2|15,13,14,11,4|hoof|1d3|2|0||", "|")
    Else
        f = Split("Heavy warhorse|Large|-1|4|50 ft.|4|18,13,17,13,6|hoof|1d6|2|0||bite:1d4", "|")
    End If
    extras = "empathic link, improved evasion, share spells, share saving throws"
    If level >= 8 Then
        f(4) = (CInt(Split(f(4), " ")(0)) + 10) & " ft."
        extras = extras & ", improved speed"
    End If
    If level >= 11 Then extras = extras & ", command creatures of its kind"
    If level >= 15 Then extras = extras & ", spell resistance " & (level + 5)
    text = "<b>" & f(0) & " mount</b> (" & SexOf(slot) & "): " & f(1) & " magical beast; "
    text = text & AnimalLines(f, tier * 2, tier * 2 + 2, tier, 0, 5 + tier, False, "Fort:Ref", True) & "; SQ " & extras & "."
    MountBlock = text
End Function

' --- Shared lines of an animal's block ---

'' Hit dice and hit points, speed, armour class, attacks, saves and abilities
' of an animal row raised by bonus hit dice, natural armour and Str/Dex points.
' A secondary attack is made at -5 (-2 with Multiattack) and adds half the
' Strength bonus. Saves in goodSaves (a ":" list) follow the good progression;
' an animal that shares its master's saves takes the master's better base saves.
Function AnimalLines(f, bonusHD, bonusArmour, bonusStr, bonusDex, intelligence, multiattack, goodSaves, shareSaves)
    Dim scores, hd, str, dex, con, wis, sizeMod, strMod, dexMod, conMod, attackMod, bab, count, damage, text
    Dim secondary, penalty
    scores = Split(f(6), ",")
    hd = CInt(f(3)) + bonusHD
    str = CInt(scores(0)) + bonusStr
    dex = CInt(scores(1)) + bonusDex
    con = CInt(scores(2))
    wis = CInt(scores(3))
    sizeMod = CInt(f(2))
    strMod = Modifier(str)
    dexMod = Modifier(dex)
    conMod = Modifier(con)
    bab = (hd * 3) \ 4
    attackMod = strMod
    If f(10) = "1" And dexMod > strMod Then attackMod = dexMod
    count = CInt(f(9))
    secondary = Split(f(12), ":")
    damage = strMod
    If count = 1 And UBound(secondary) < 1 And strMod > 0 Then damage = (strMod * 3) \ 2
    text = "HD " & hd & "d8+" & (hd * conMod) & " (" & AverageHP(hd, conMod) & " hp); Spd " & f(4) & "; "
    text = text & "AC " & (10 + sizeMod + dexMod + CInt(f(5)) + bonusArmour) & "; "
    text = text & "Atk "
    If count > 1 Then text = text & count & " "
    text = text & f(7) & " " & Signed(bab + sizeMod + attackMod) & " melee (" & f(8) & DamageBonus(damage) & ")"
    If UBound(secondary) >= 1 Then
        penalty = 5
        If multiattack Then penalty = 2
        damage = strMod
        If strMod > 0 Then damage = strMod \ 2
        text = text & " and " & secondary(0) & " " & Signed(bab + sizeMod + attackMod - penalty) & " melee ("
        text = text & secondary(1) & DamageBonus(damage) & ")"
    End If
    text = text & "; "
    text = text & "Saves " & SaveText("Fort", hd, InStr(goodSaves, "Fort") > 0, conMod, shareSaves)
    text = text & ", " & SaveText("Ref", hd, InStr(goodSaves, "Ref") > 0, dexMod, shareSaves)
    text = text & ", " & SaveText("Will", hd, InStr(goodSaves, "Will") > 0, Modifier(wis), shareSaves) & "; "
    text = text & "Str " & str & ", Dex " & dex & ", Con " & con & ", Int " & intelligence
    text = text & ", Wis " & wis & ", Cha " & scores(4)
    AnimalLines = text
End Function

' A save of the animal's own hit dice and ability modifier; one that shares
' its master's saves takes the master's base save when that is better.
Function SaveText(name, hd, good, abilityMod, shared)
    Dim base
    If good Then
        base = 2 + hd \ 2
    Else
        base = hd \ 3
    End If
    If shared Then
        SaveText = SharedSave(name, base, abilityMod)
    Else
        SaveText = name & " " & Signed(base + abilityMod)
    End If
End Function

' The better of a companion's own base save and its master's, plus the
' companion's own ability modifier.
Function SharedSave(name, base, abilityMod)
    Dim master
    master = MasterBaseSave(name)
    If master > base Then base = master
    SharedSave = name & " " & Signed(base + abilityMod)
End Function

' The master's base save of the class levels (kept by the class scripts).
Function MasterBaseSave(name)
    Dim word
    word = LCase(name)
    If word = "ref" Then word = "reflex"
    MasterBaseSave = CInt(Designer.GetTDS("BaseSave", word, "0"))
End Function

Function AverageHP(hd, conMod)
    AverageHP = (hd * 9) \ 2 + hd * conMod
    If AverageHP < hd Then AverageHP = hd
End Function

Function Modifier(score)
    Modifier = Int((CInt(score) - 10) / 2)
End Function

Function Signed(value)
    If value < 0 Then
        Signed = CStr(value)
    Else
        Signed = "+" & value
    End If
End Function

Function DamageBonus(value)
    If value = 0 Then
        DamageBonus = ""
    Else
        DamageBonus = Signed(value)
    End If
End Function
