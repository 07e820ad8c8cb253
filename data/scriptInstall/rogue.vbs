' Rogue: class script. RogueSetup runs once when the class is set up in its slot,
' RogueLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Sub RogueSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    ClassBase slot, "Rog", "Rogue", level, "d6", "reflex"
    ClassSkillNames "Rogue", "Appraise:Balance:Bluff:Climb:Decipher Script:Diplomacy:Disable Device:Disguise:" & _
        "Escape Artist:Forgery:Gather Information:Hide:Intimidate:Jump:Knowledge (Local):Listen:" & _
        "Move Silently:Open Lock:Search:Sense Motive:Sleight of Hand:Spot:Swim:Tumble:Use Magic Device:Use Rope", "Craft:Perform:Profession"
    ClassArmour 1, 0
    ClassWeaponProficiency "Rogue", "Simple:Hand Crossbow:Rapier:Sap:Shortbow:Short Sword"
    Designer.AddWeapons "Rapier, Short Sword, Shortbow", "common"
    Designer.AddWeapons "Dagger, Hand Crossbow, Sap, Light Crossbow", "uncommon"
End Sub

Sub RogueLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Average", "reflex"
    ClassAbilityGain RogueAbilities()
    If level Mod 2 = 1 Then ClassUses "Sneak Attack", (level + 1) \ 2, "d6"
    If level = 1 Then ClassQuality "trapfinding", 0
    If level = 2 Then ClassQuality "evasion", 0
    If ClassEvery(level, 3, 3) Then ClassTrapSense
    If level = 4 Then ClassUncannyDodge
    If level = 8 Then ClassQualityUpgrade "uncanny dodge", "improved uncanny dodge"
    If ClassEvery(level, 10, 3) Then RogueSpecialAbility
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 8 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Rogue", 8
    ClassFeats 0
End Sub

' The abilities from most to least important to a rogue; every fourth
' character level raises the first.
Function RogueAbilities()
    RogueAbilities = Array("Dex", "Int", "Con", "Str", "Cha", "Wis")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(RogueAbilities())
End Function

' One rogue special ability the character lacks, at 10, 13, 16 and 19.
Sub RogueSpecialAbility()
    Dim choices, pick, tries
    choices = Array("crippling strike", "defensive roll", "improved evasion", "opportunist", "skill mastery", "slippery mind")
    For tries = 1 To 20
        pick = choices(Designer.RandomDice("1d6") - 1)
        If Not NPC.CheckSQ(pick) Then
            If pick = "improved evasion" Then
                ClassQualityUpgrade "evasion", pick
            ElseIf pick = "skill mastery" Then
                RogueSkillMastery
            Else
                ClassQuality pick, 0
            End If
            Exit Sub
        End If
    Next
End Sub

' Skill mastery: 3 + the Intelligence modifier skills (at least one), drawn
' from those with ranks; Speak Language takes no checks. The quality names them.
Sub RogueSkillMastery()
    Dim wanted, taken, picked, tries, name
    wanted = 3 + NPC.GetStatBonus("Int")
    If wanted < 1 Then wanted = 1
    taken = 0
    picked = ""
    For tries = 1 To 5
        For Each name In Split(Designer.GetRandomRankedSkill(wanted), ":")
            If name <> "" And LCase(name) <> "speak language" And taken < wanted And _
                InStr(":" & LCase(picked) & ":", ":" & LCase(name) & ":") = 0 Then
                picked = picked & ":" & name
                taken = taken + 1
            End If
        Next
        If taken >= wanted Then Exit For
    Next
    If picked = "" Then
        ClassQuality "skill mastery", 0
    Else
        NPC.SetQuality "skill mastery", "", "(" & Replace(Mid(picked, 2), ":", ", ") & ")", "", "add"
    End If
End Sub
