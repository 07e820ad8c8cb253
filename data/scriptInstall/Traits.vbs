' The Designer's include script. LoadDesignerData runs once at start (and by
' Rebuild Info): it loads the trait catalogue, which fills the main window's
' trait-driven lists, and the skill, expression and list-builder files.
' TraitHandler, RaceTraits and ClassTraits run at every class level's skill
' step, before the level's skill points are spent.

Sub LoadDesignerData()
    Designer.LoadTraits "traits.txt"
    Designer.LoadSkills "skills.txt"
    Designer.LoadExpressions "_expressions.txt"
    Designer.LoadListBuilder "_listbuilder.txt"
End Sub

' Called with the background profession, the character's sex or the race
' name. A background profession makes its trade skill likely.
Sub TraitHandler(text, level)
    Dim skill
    Select Case LCase(Trim(text))
        Case "blacksmith": skill = "Craft (Weaponsmithing)"
        Case "farmer": skill = "Profession (Farmer)"
        Case "merchant": skill = "Appraise"
        Case "sailor": skill = "Profession (Sailor)"
        Case "scholar": skill = "Knowledge (History)"
        Case "soldier": skill = "Intimidate"
        Case "hunter": skill = "Survival"
        Case "priest": skill = "Knowledge (Religion)"
        Case "entertainer": skill = "Perform (Sing)"
        Case "thief": skill = "Sleight of Hand"
        Case Else: Exit Sub
    End Select
    Designer.AddSkill skill, 60.5, 1, 0
End Sub

' Racial skill bonuses. The race name is the source, so a bonus is given
' once however many levels the character gains.
Sub RaceTraits(level)
    Dim race
    race = NPC.RaceName
    Select Case LCase(race)
        Case "elf"
            RacialBonuses race, "Listen:Search:Spot", 2
        Case "halfling"
            RacialBonuses race, "Climb:Jump:Listen:Move Silently", 2
        Case "gnome"
            RacialBonuses race, "Listen:Craft (Alchemy)", 2
        Case "half-elf"
            RacialBonuses race, "Diplomacy:Gather Information", 2
            RacialBonuses race, "Listen:Search:Spot", 1
    End Select
End Sub

Sub RacialBonuses(race, skills, bonus)
    Dim skill
    For Each skill In Split(skills, ":")
        Designer.SkillRaceBonus skill, bonus, race
    Next
End Sub

' Class skills: the skills of every class the character has are its core
' skills, bought first and at class cost. A class script names its class
' skills when it is set up (ClassSkillNames in "classbase.vbs"), so a class
' whose levels are not built yet lends none.
Sub ClassTraits(level)
    Dim slot, name, skills, families
    Designer.RegisterFunction "Traits.vbs", "SpeakLanguageBought", "", "PostSkillSelection", ""
    Designer.RegisterFunction "Traits.vbs", "LanguagesAfterTheLastLevel", "", "Functional_LevelUp", ""
    Designer.RegisterFunction "Traits.vbs", "LanguagesOfSpeakLanguage", "", "Pre-Equipment", ""
    Designer.RegisterFunction "Traits.vbs", "SpeakLanguageShown", "", "End", ""
    If Designer.GetTDS("Intelligence", "FirstLevel", "") = "" Then Designer.AddTDS "Intelligence", "FirstLevel", CStr(NPC.GetStat("int"))
    Designer.ClearCoreSkills
    For slot = 0 To 7
        name = NPC.GetClassName(slot)
        skills = ""
        families = ""
        If name <> "" Then
            skills = Designer.GetTDS("ClassSkills", name, "")
            families = Designer.GetTDS("ClassSkillFamilies", name, "")
        End If
        If skills <> "" Or families <> "" Then
            If skills <> "" Then Designer.CoreSkill skills
            If families <> "" Then Designer.CoreSkillCat families
            If DomainSkillList(slot) <> "" Then Designer.CoreSkill DomainSkillList(slot)
            If DomainSkillFamilies(slot) <> "" Then Designer.CoreSkillCat DomainSkillFamilies(slot)
        End If
    Next
End Sub

' Every rank of Speak Language is a language: the ranks are taken away when
' they turn into languages. The ranks bought are kept after every level's
' purchase and given back at the end, so the skill line shows where the
' points went.
Sub SpeakLanguageBought()
    Designer.AddTDS "SpeakLanguage", "Ranks", CStr(NPC.GetSkillRanks("Speak Language"))
End Sub

' After the last level, racial levels included, the language step draws the
' race's bonus languages for the Intelligence it finds. Bonus languages come
' from the Intelligence of the first level, so the step is shown that score
' until the Pre-Equipment event. A rank of Speak Language teaches any
' language, not only a bonus language: the ranks stay out of the step and are
' spent on the whole language list after it.
Sub LanguagesAfterTheLastLevel()
    Dim levels, ranks
    levels = NPC.CombinedLevel
    If NPC.GetClassName(10) <> "" Then levels = levels + NPC.IsClass(NPC.GetClassName(10))
    If NPC.WorkingNPCLevel < levels Or Designer.GetTDS("Intelligence", "Present", "") <> "" Then Exit Sub
    Designer.AddTDS "Intelligence", "Present", CStr(NPC.GetStat("int"))
    NPC.ForceStat "int", CInt(Designer.GetTDS("Intelligence", "FirstLevel", "0"))
    ranks = NPC.GetSkillRanks("Speak Language")
    Designer.AddTDS "SpeakLanguage", "Unspent", CStr(ranks)
    If ranks > 0 Then Designer.SkillRankBonus "Speak Language", -ranks
End Sub

Sub LanguagesOfSpeakLanguage()
    Dim present, rank
    present = Designer.GetTDS("Intelligence", "Present", "")
    If present = "" Then Exit Sub
    NPC.ForceStat "int", CInt(present)
    For rank = 1 To CInt(Designer.GetTDS("SpeakLanguage", "Unspent", "0"))
        NPC.AddRandomLanguage Designer.GetList("LanguageList", "")
    Next
End Sub

Sub SpeakLanguageShown()
    Dim ranks
    ranks = CInt(Designer.GetTDS("SpeakLanguage", "Ranks", "0"))
    If ranks > 0 And NPC.GetSkillRanks("Speak Language") = 0 Then Designer.SkillRankBonus "Speak Language", ranks
End Sub

' Skills that a class's domains make class skills.
Function DomainSkillList(slot)
    Dim list
    list = ""
    If NPC.HasDomain(slot, "Animal") Or NPC.HasDomain(slot, "Plant") Then list = list & ":Knowledge (Nature)"
    If NPC.HasDomain(slot, "Travel") Then list = list & ":Survival"
    If NPC.HasDomain(slot, "Trickery") Then list = list & ":Bluff:Disguise:Hide"
    If list <> "" Then list = Mid(list, 2)
    DomainSkillList = list
End Function

Function DomainSkillFamilies(slot)
    DomainSkillFamilies = ""
    If NPC.HasDomain(slot, "Knowledge") Then DomainSkillFamilies = "Knowledge"
End Function
