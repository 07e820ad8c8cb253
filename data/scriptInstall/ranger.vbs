' Ranger: class script. RangerSetup runs once when the class is set up in its slot,
' RangerLevelUp once for every level, StatPriority when the class is the first
' one and the rolled scores are assigned (highest score to the first name).
Dim RangerSlot

Sub RangerSetup(slot, level)
    NPC.IncludeClass "classbase.vbs"
    NPC.IncludeClass "companions.vbs"
    ClassBase slot, "Rgr", "Ranger", level, "d8", "fort reflex"
    ClassSkillNames "Ranger", "Climb:Concentration:Handle Animal:Heal:Hide:Jump:Knowledge (Dungeoneering):" & _
        "Knowledge (Geography):Knowledge (Nature):Listen:Move Silently:Ride:Search:Spot:Survival:Swim:Use Rope", "Craft:Profession"
    RangerSlot = slot
    Designer.ClassPrimaryStat slot, "wis"
    Designer.CasterType slot, "divine", 2
    Designer.ClassSpellList slot, "rangerspells.txt"
    Designer.RegisterFunction "ranger.vbs", "RangerFinalSpells", "", "Sorting", ""
    ClassArmour 1, 1
    ClassWeaponProficiency "Ranger", "Simple:Martial"
    Designer.AddWeapons "Longsword, Longbow, Composite Longbow", "common"
    Designer.AddWeapons "Short Sword, Handaxe, Shortbow, Spear", "uncommon"
    RangerStyle = "archery"
    If Designer.RandomDice("1d2") = 2 Then RangerStyle = "two-weapon"
End Sub

Sub RangerLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Good", "fort reflex"
    ClassAbilityGain RangerAbilities()
    If level = 1 Or level Mod 5 = 0 Then RangerFavoredEnemy
    If level = 1 Then
        ClassGrantFeat "Track"
        ClassQuality "wild empathy", 0
    End If
    If level = 2 Then
        ClassQuality "combat style (" & RangerStyle & ")", 0
        ' The style works only in light or no armour.
        ClassArmourLimit 1
    End If
    If level = 2 And RangerStyle = "archery" Then RangerBow
    If level = 3 Then ClassGrantFeat "Endurance"
    If level = 4 Then
        ClassQuality "animal companion", 0
        AnimalCompanion RangerSlot, "Ranger", "CompanionBlock"
    End If
    If level = 6 Then NPC.AlterSQ "combat style (" & RangerStyle & ")", "improved combat style (" & RangerStyle & ")", ""
    If level = 7 Then ClassQuality "woodland stride", 0
    If level = 8 Then ClassQuality "swift tracker", 0
    If level = 9 Then ClassQuality "evasion", 0
    If level = 11 Then NPC.AlterSQ "improved combat style (" & RangerStyle & ")", "combat style mastery (" & RangerStyle & ")", ""
    If level = 13 Then ClassQuality "camouflage", 0
    If level = 17 Then ClassQuality "hide in plain sight", 0
    ' Skill ranks: up to level + 3 in class skills, half that in others;
    ' 6 points plus the Intelligence modifier a level.
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Ranger", 6
    ' No caster level before the fourth level, half the ranger level from there.
    If level < 4 Then NPC.CasterLevelMod RangerSlot, 0 Else NPC.CasterLevelMod RangerSlot, 0.5
    RangerSpellSetup NPC.WorkingClassLevel, RangerSlot
    ' The combat style's feats, taken without their prerequisites.
    If level = 2 Or level = 6 Or level = 11 Then RangerStyleFeat level
    ClassFeats 0
End Sub

Sub RangerStyleFeat(level)
    Dim feats
    If RangerStyle = "archery" Then
        feats = Array("Rapid Shot", "Manyshot", "Improved Precise Shot")
    Else
        feats = Array("Two-Weapon Fighting", "Improved Two-Weapon Fighting", "Greater Two-Weapon Fighting")
    End If
    If level = 2 Then ClassGrantFighterFeat feats(0)
    If level = 6 Then ClassGrantFighterFeat feats(1)
    If level = 11 Then ClassGrantFighterFeat feats(2)
End Sub

' An archer's bow: a longbow, or a shortbow for a Small ranger.
Sub RangerBow()
    If NPC.CheckNPCSize("Medium") = 1 Then NPC.ArmWeapon "Shortbow" Else NPC.ArmWeapon "Longbow"
End Sub

' The abilities from most to least important to a ranger; every fourth
' character level raises the first.
Function RangerAbilities()
    RangerAbilities = Array("Dex", "Str", "Wis", "Con", "Int", "Cha")
End Function

Function StatPriority()
    NPC.IncludeClass "abilitypriority.vbs"
    StatPriority = ClassAbilityOrder(RangerAbilities())
End Function

' Spell counts of a caster level: the spells prepared each day are chosen
' from the class list.
Sub RangerSpellSetup(level, slot)
    Dim perDay
    Designer.AddTDS "SpellSetup", "Ranger", level & ":" & slot & ":" & NPC.GetStat("wis")
    perDay = RangerSpellsPerDay(level)
    NPC.LoadSpellsCast perDay, slot, "", -1
    NPC.LoadSpellsKnown perDay, slot, slot
End Sub

' The Sorting event, once the character's gear is on and before its lists are
' sorted: when an item has raised Wisdom since the spell set-up last ran,
' the set-up runs again with the caster level it was given and the spell
' engine chooses the spells the higher score opens, among the sorted others.
Sub RangerFinalSpells()
    Dim given
    given = Split(Designer.GetTDS("SpellSetup", "Ranger", ""), ":")
    If UBound(given) <> 2 Then Exit Sub
    If CInt(given(2)) = NPC.GetStat("wis") Then Exit Sub
    RangerSpellSetup CInt(given(0)), CInt(given(1))
    Designer.RunSpellEngine CInt(given(1)), CInt(given(0))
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

' Favoured enemies: a new one at 1, 5, 10, 15 and 20, each time one of the
' earlier ones gains +2 as well.
Dim RangerEnemies(4), RangerBonus(4), RangerEnemyCount, RangerStyle

Function RangerEnemyName(i)
    RangerEnemyName = "Favored Enemy " & RangerEnemies(i) & " +" & RangerBonus(i)
End Function

Sub RangerFavoredEnemy()
    Dim choices, pick, raised, oldName
    choices = Array("aberrations", "animals", "constructs", "dragons", "elementals", "giants", "humanoids (goblinoid)", _
        "humanoids (orc)", "humanoids (human)", "magical beasts", "monstrous humanoids", "outsiders (evil)", "undead", "vermin")
    If RangerEnemyCount > 0 Then
        raised = Designer.RandomDice("1d" & RangerEnemyCount) - 1
        oldName = RangerEnemyName(raised)
        RangerBonus(raised) = RangerBonus(raised) + 2
        NPC.AlterSA oldName, RangerEnemyName(raised), ""
    End If
    Do
        pick = choices(Designer.RandomDice("1d" & (UBound(choices) + 1)) - 1)
    Loop While RangerKnowsEnemy(pick)
    RangerEnemies(RangerEnemyCount) = pick
    RangerBonus(RangerEnemyCount) = 2
    ClassAttack RangerEnemyName(RangerEnemyCount)
    RangerEnemyCount = RangerEnemyCount + 1
End Sub

Function RangerKnowsEnemy(name)
    Dim i
    RangerKnowsEnemy = False
    For i = 0 To RangerEnemyCount - 1
        If RangerEnemies(i) = name Then RangerKnowsEnemy = True
    Next
End Function
