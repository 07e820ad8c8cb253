' Shared steps of the class scripts. A class script's Setup pulls this file in
' with NPC.IncludeClass "classbase.vbs"; its LevelUp then calls the helpers.

' Fills the class slot (name, short name, level, hit die) and records the
' save progressions; good saves are named in goodSaves ("fort" or
' "fortitude", "ref" or "reflex", "will"). The short name ("Ftr") is what the
' short class list shows; the old kind words "Class" and "Prestige Class"
' stand for the first three letters of the name.
Sub ClassBase(slot, shortName, name, level, hitDie, goodSaves)
    ' The alignment rules of all the chosen classes hold before any class level is built.
    NPC.IncludeClass "alignments.vbs"
    KeepClassAlignments
    Designer.ClassSetup slot, ClassShortName(shortName, name), name, level, hitDie
    ' One Weapon Focus and no exotic weapon a character; a fighter raises both.
    If slot = 0 Then
        Designer.MaxWF = 1
        Designer.MaxEWP = 0
    End If
    ClassBaseSaves goodSaves
    ClassGeneralFeats
End Sub

' The feats any class may draw for the character's own feat picks (the
' "class" list), put in once a run; "FeatSelection.txt" adds each class's and
' race's favourites when the class first draws.
Sub ClassGeneralFeats()
    If Designer.GetTDS("FeatLists", "General", "") <> "" Then Exit Sub
    Designer.AddTDS "FeatLists", "General", "in"
    Designer.AddFeat "Alertness, Improved Initiative, Iron Will, Great Fortitude, Lightning Reflexes, Toughness", "common", "class"
    Designer.AddFeat "Skill Focus, Endurance, Run, Blind-Fight, Dodge", "uncommon", "class"
    Designer.AddFeat "Combat Reflexes, Diehard, Quick Draw, Investigator, Negotiator, Athletic, Self-Sufficient", "rare", "class"
End Sub

' A class with bonus feats of its own calls this in its set-up, before it
' lists them (or before "FeatSelection.txt" lists them at its first bonus
' draw). All the character's classes share one bonus list, so when another
' class filled it the feat lists are emptied and the general feats put back:
' a fighter/wizard's wizard bonus feats are wizard feats.
Sub ClassOwnBonusFeats(name)
    Dim holder
    holder = Designer.GetTDS("FeatLists", "Bonus", "")
    If holder <> "" And holder <> name Then
        Designer.ClearFeatLists
        Designer.RemoveTDS "FeatLists", "General"
        ClassGeneralFeats
    End If
    Designer.AddTDS "FeatLists", "Bonus", name
End Sub

Function ClassShortName(shortName, name)
    Select Case LCase(Trim(shortName))
        Case "", "class", "prestige class"
            ClassShortName = Left(name, 3)
        Case Else
            ClassShortName = Trim(shortName)
    End Select
End Function

Sub ClassBaseSaves(goodSaves)
    Dim word
    For Each word In Array("fort", "reflex", "will")
        If ClassGoodSave(goodSaves, word) Then
            Designer.ResistType word, "Good"
        Else
            Designer.ResistType word, "Poor"
        End If
    Next
End Sub

' True when the list of good saves names the save ("fort", "reflex" or
' "will"); a word that names no save stops the class with an error.
Function ClassGoodSave(goodSaves, save)
    Dim word
    ClassGoodSave = False
    For Each word In Split(Replace(LCase(goodSaves), ",", " "), " ")
        Select Case word
            Case ""
            Case "fort", "fortitude": If save = "fort" Then ClassGoodSave = True
            Case "ref", "reflex": If save = "reflex" Then ClassGoodSave = True
            Case "will": If save = "will" Then ClassGoodSave = True
            Case Else
                Err.Raise 5, "classbase.vbs", "Unknown save """ & word & """: good saves are fort, fortitude, ref, reflex or will"
        End Select
    Next
End Function

' The class skills, a colon list of skills and one of whole skill families
' (such as "Craft:Profession"). The skill step of every later level counts
' them as class skills.
Sub ClassSkillNames(name, skills, families)
    Designer.AddTDS "ClassSkills", name, skills
    Designer.AddTDS "ClassSkillFamilies", name, families
End Sub

' Base attack of a class level count: "Good" (1 a level), "Average" (3 in 4)
' or "Poor" (1 in 2).
Function ClassAttackAt(kind, level)
    If kind = "Good" Then
        ClassAttackAt = level
    ElseIf kind = "Average" Then
        ClassAttackAt = (level * 3) \ 4
    Else
        ClassAttackAt = level \ 2
    End If
End Function

' Base save of a class level count on the good or poor progression.
Function ClassSaveAt(good, level)
    If level < 1 Then
        ClassSaveAt = 0
    ElseIf good Then
        ClassSaveAt = 2 + level \ 2
    Else
        ClassSaveAt = level \ 3
    End If
End Function

' One class level's attack and save steps. Past character level 20 the class
' tables stop and the epic bonuses take over. The base saves are kept apart
' too ("BaseSave" in the store), for companions that share them.
Sub ClassLevelNumbers(attackKind, goodSaves)
    Dim level, word, steps
    If NPC.WorkingNPCLevel > 20 Then
        Designer.DoEpicNumbers NPC.WorkingNPCLevel
        If NPC.WorkingNPCLevel Mod 2 = 0 Then
            For Each word In Array("fort", "reflex", "will")
                Designer.Add_TDS "BaseSave", word, "1"
            Next
        End If
        Exit Sub
    End If
    level = NPC.WorkingClassLevel
    NPC.AddBAB ClassAttackAt(attackKind, level) - ClassAttackAt(attackKind, level - 1)
    For Each word In Array("fort", "reflex", "will")
        steps = ClassSaveAt(ClassGoodSave(goodSaves, word), level) - ClassSaveAt(ClassGoodSave(goodSaves, word), level - 1)
        NPC.AddResist word, steps
        Designer.Add_TDS "BaseSave", word, CStr(steps)
    Next
End Sub

' The ability increase of every fourth character level, given before the
' level's skills and spells: one point to the first ability of the class's
' priority list, or where the stat-gain designer puts it when that is ticked.
Sub ClassAbilityGain(priority)
    If NPC.WorkingNPCLevel Mod 4 <> 0 Then Exit Sub
    If Designer.StatDesignerOption Then
        Designer.StatGain 1
    Else
        NPC.StatModifier priority(0), 1
    End If
End Sub

' A special attack with a number of uses (or dice) raised to total.
Sub ClassUses(name, total, perWhat)
    Dim have
    have = 0
    If NPC.CheckSA(name) Then have = NPC.AbilityPer(name)
    If total > have Then NPC.SetAbility name, "class", CStr(total - have), perWhat, ""
End Sub

' A special attack without uses, added once.
Sub ClassAttack(name)
    If Not NPC.CheckSA(name) Then NPC.SetAbility name, "class", "0", "", ""
End Sub

' A special quality; a value of 0 shows the name alone.
Sub ClassQuality(name, value)
    NPC.SetQuality name, "", CStr(value), "", "add"
End Sub

' Uncanny dodge: the character keeps her Dexterity bonus to armour class
' when she is caught flat-footed. A character who has it from another class
' gains improved uncanny dodge instead.
Sub ClassUncannyDodge()
    If NPC.CheckSQ("uncanny dodge") Then
        ClassQualityUpgrade "uncanny dodge", "improved uncanny dodge"
    ElseIf Not NPC.CheckSQ("improved uncanny dodge") Then
        ClassQuality "uncanny dodge", 0
    End If
    Equipment.NeverFlatFoot = True
End Sub

' Trap sense rises by one; the bonuses of every class that gives it stack.
Sub ClassTrapSense()
    If NPC.CheckSQ("trap sense") Then
        NPC.AddQuality "trap sense", 1
    Else
        ClassQuality "trap sense", 1
    End If
End Sub

' Renames a quality when the character has it, else adds the new one.
Sub ClassQualityUpgrade(oldName, newName)
    If NPC.CheckSQ(oldName) Then
        NPC.AlterSQ oldName, newName, ""
    ElseIf Not NPC.CheckSQ(newName) Then
        ClassQuality newName, 0
    End If
End Sub

' Damage reduction that nothing overcomes: the amount, "/" and an em dash.
Sub ClassDamageReduction(amount)
    NPC.SetQuality ChrW(8212), "damage reduction", CStr(amount), "", "add"
End Sub

' Uses a day of turning or rebuking: 3 plus the Charisma modifier (at least
' one); Extra Turning adds its own. The uses follow Charisma as it rises: the
' base last given is kept in the store ("Turning"), and the End event settles
' every turning of the character with the final Charisma.
Sub ClassTurnUndead(name)
    Dim base, kept, names
    base = 3 + NPC.GetStatBonus("Cha")
    If base < 1 Then base = 1
    kept = Designer.GetTDS("Turning", name, "")
    If kept = "" Then
        If Not NPC.CheckSA(name) Then NPC.SetAbility name, "class", CStr(base), "day", ""
        Designer.AddTDS "Turning", name, CStr(base)
        names = Designer.GetTDS("Turning", "Names", "")
        If names = "" Then
            Designer.AddTDS "Turning", "Names", ":" & name & ":"
        Else
            Designer.AlterTDS "Turning", "Names", names & name & ":"
        End If
    ElseIf CInt(kept) <> base Then
        NPC.AddAbility name, base - CInt(kept), "day"
        Designer.AlterTDS "Turning", name, CStr(base)
    End If
    Designer.RegisterFunction "classbase.vbs", "ClassFinalTurning", "", "End", ""
End Sub

Sub ClassFinalTurning()
    Dim name
    For Each name In Split(Designer.GetTDS("Turning", "Names", ""), ":")
        If name <> "" Then ClassTurnUndead name
    Next
End Sub

' True at level first and every stepSize levels after it.
Function ClassEvery(level, first, stepSize)
    ClassEvery = level >= first And (level - first) Mod stepSize = 0
End Function

' Raises the heaviest armour and the shield use the character may have; a
' second class never lowers what the first allowed, but no class raises them
' past what an arcane class of the character casts in (ClassArcaneArmour).
Sub ClassArmour(armour, shield)
    Dim heaviest, shieldUse
    heaviest = ClassArmourWithin("Armour", armour)
    shieldUse = ClassArmourWithin("Shield", shield)
    If NPC.ArmorType < heaviest Then NPC.ArmorType = heaviest
    If NPC.ShieldType < shieldUse Then NPC.ShieldType = shieldUse
End Sub

' The weapons a class is proficient with: a colon list of weapon names and
' of the groups "Simple" and "Martial" ("" for none). Before the equipment
' every carried weapon the character is not proficient with takes -4 on its
' attack ("proficiency.vbs").
Sub ClassWeaponProficiency(name, weapons)
    Designer.AddTDS "WeaponProficiency", name, ":" & weapons & ":"
    Designer.RegisterFunction "proficiency.vbs", "NonProficientWeapons", "", "Pre-Equipment", ""
End Sub

' An arcane class: the heaviest armour (0 none, 1 light) its spells bear
' without arcane spell failure and no shield, whatever the character's other
' classes allow, before or after it.
Sub ClassArcaneArmour(armour)
    ClassArmourLimit armour
    Designer.AddTDS "ArmourLimit", "Shield", "0"
    If NPC.ShieldType > 0 Then NPC.ShieldType = 0
    ClassArmour armour, 0
End Sub

' The heaviest armour (0 none, 1 light) in which a class's own abilities
' work (a ranger's combat style), whatever the character's other classes
' allow, before or after it.
Sub ClassArmourLimit(armour)
    Dim limit
    limit = ClassArmourWithin("Armour", armour)
    Designer.AddTDS "ArmourLimit", "Armour", CStr(limit)
    If NPC.ArmorType > limit Then NPC.ArmorType = limit
End Sub

' value, or the limit an arcane class set for the kind ("Armour" or "Shield")
' when that is lower.
Function ClassArmourWithin(kind, value)
    Dim limit
    limit = CInt(Designer.GetTDS("ArmourLimit", kind, "99"))
    ClassArmourWithin = value
    If limit < value Then ClassArmourWithin = limit
End Function

' The feats of one class level, drawn when the level's skills and spells are
' in place: the character's own feat at first level and at every third
' character level, and bonusCount picks from the class's bonus feat list.
' Open picks left by the race (a human's extra feat) join the first draw.
Sub ClassFeats(bonusCount)
    Dim picks
    picks = 0
    If NPC.WorkingNPCLevel = 1 Or NPC.WorkingNPCLevel Mod 3 = 0 Then picks = 1
    Designer.FeatSelectionList "class", picks
    If bonusCount > 0 Then Designer.FeatSelectionList "bonus", bonusCount
End Sub

' A feat the class grants without its prerequisites. A character who took it
' already (as a feat of its own choice) gets that choice back: a feat from the
' list of its own feats.
Sub ClassGrantFeat(feat)
    If Designer.gCheckFeat(feat) Then
        Designer.FeatSelectionList "class", 1
    Else
        Designer.AddNPCFeat feat, "", 2
    End If
End Sub

' A feat of the fighter's bonus list that the class grants (a ranger's
' combat style, a monk's unarmed strike). A character with the fighter's
' bonus list may have spent a fighter bonus feat on it: the choice it gets
' back is a fighter bonus feat, which serves as a feat of its own choice too.
Sub ClassGrantFighterFeat(feat)
    If Designer.gCheckFeat(feat) And Designer.GetTDS("FeatLists", "Bonus", "") = "Fighter" Then
        Designer.FeatSelectionList "bonus", 1
    Else
        ClassGrantFeat feat
    End If
End Sub

' One class feat of a "|" list (a monk's): the first, tried from a random
' start, the character lacks; with all of them held, a feat of its own choice.
Sub ClassGrantedFeat(choices)
    Dim names, first, i, feat
    names = Split(choices, "|")
    first = Designer.RandomDice("1d" & (UBound(names) + 1)) - 1
    For i = 0 To UBound(names)
        feat = names((first + i) Mod (UBound(names) + 1))
        If Not Designer.gCheckFeat(feat) Then
            Designer.AddNPCFeat feat, "", 2
            Exit Sub
        End If
    Next
    Designer.FeatSelectionList "class", 1
End Sub
