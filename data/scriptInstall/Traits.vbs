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
' skills, bought first and at class cost.
Sub ClassTraits(level)
    Dim slot, name
    Designer.ClearCoreSkills
    For slot = 0 To 7
        name = NPC.GetClassName(slot)
        If name <> "" Then
            Designer.CoreSkill ClassSkillList(name)
            Designer.CoreSkillCat ClassSkillFamilies(name)
            If DomainSkillList(slot) <> "" Then Designer.CoreSkill DomainSkillList(slot)
            If DomainSkillFamilies(slot) <> "" Then Designer.CoreSkillCat DomainSkillFamilies(slot)
        End If
    Next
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

Function ClassSkillList(name)
    Select Case LCase(name)
        Case "barbarian"
            ClassSkillList = "Climb:Handle Animal:Intimidate:Jump:Listen:Ride:Survival:Swim"
        Case "bard"
            ClassSkillList = "Appraise:Balance:Bluff:Climb:Concentration:Decipher Script:Diplomacy:Disguise:" & _
                "Escape Artist:Gather Information:Hide:Jump:Listen:Move Silently:Sense Motive:Sleight of Hand:" & _
                "Speak Language:Spellcraft:Swim:Tumble:Use Magic Device"
        Case "cleric"
            ClassSkillList = "Concentration:Diplomacy:Heal:Knowledge (Arcana):Knowledge (History):" & _
                "Knowledge (Religion):Knowledge (The Planes):Spellcraft"
        Case "druid"
            ClassSkillList = "Concentration:Diplomacy:Handle Animal:Heal:Knowledge (Nature):Listen:Ride:" & _
                "Spellcraft:Spot:Survival:Swim"
        Case "fighter"
            ClassSkillList = "Climb:Handle Animal:Intimidate:Jump:Ride:Swim"
        Case "monk"
            ClassSkillList = "Balance:Climb:Concentration:Diplomacy:Escape Artist:Hide:Jump:Knowledge (Arcana):" & _
                "Knowledge (Religion):Listen:Move Silently:Sense Motive:Spot:Swim:Tumble"
        Case "paladin"
            ClassSkillList = "Concentration:Diplomacy:Handle Animal:Heal:Knowledge (Nobility and Royalty):" & _
                "Knowledge (Religion):Ride:Sense Motive"
        Case "ranger"
            ClassSkillList = "Climb:Concentration:Handle Animal:Heal:Hide:Jump:Knowledge (Dungeoneering):" & _
                "Knowledge (Geography):Knowledge (Nature):Listen:Move Silently:Ride:Search:Spot:Survival:Swim:Use Rope"
        Case "rogue"
            ClassSkillList = "Appraise:Balance:Bluff:Climb:Decipher Script:Diplomacy:Disable Device:Disguise:" & _
                "Escape Artist:Forgery:Gather Information:Hide:Intimidate:Jump:Knowledge (Local):Listen:" & _
                "Move Silently:Open Lock:Search:Sense Motive:Sleight of Hand:Spot:Swim:Tumble:Use Magic Device:Use Rope"
        Case "sorcerer"
            ClassSkillList = "Bluff:Concentration:Knowledge (Arcana):Spellcraft"
        Case "wizard", "ashen scholar"
            ClassSkillList = "Concentration:Decipher Script:Spellcraft"
        Case "emberhold warden"
            ClassSkillList = "Climb:Intimidate:Jump:Listen:Ride:Sense Motive:Spot:Survival:Swim"
        Case "roadwarden scout"
            ClassSkillList = "Climb:Hide:Jump:Knowledge (Geography):Listen:Move Silently:Ride:Search:Spot:" & _
                "Survival:Use Rope"
        Case Else
            ClassSkillList = ""
    End Select
End Function

' Skill families whose every skill is a class skill.
Function ClassSkillFamilies(name)
    Select Case LCase(name)
        Case "bard"
            ClassSkillFamilies = "Craft:Knowledge:Perform:Profession"
        Case "monk", "rogue"
            ClassSkillFamilies = "Craft:Perform:Profession"
        Case "wizard", "ashen scholar"
            ClassSkillFamilies = "Craft:Knowledge:Profession"
        Case "barbarian", "fighter", "emberhold warden"
            ClassSkillFamilies = "Craft"
        Case Else
            ClassSkillFamilies = "Craft:Profession"
    End Select
End Function
