' The order in which the rolled ability scores are handed out, highest score
' first. The first class's StatPriority pulls this file in with
' NPC.IncludeClass "abilitypriority.vbs" and answers
' CastingAbilitiesFirst(its own order). The classes are those chosen in the
' main window: the class slots are not filled yet when the scores are rolled.

' The class's own order for a character of one class. With two or more
' classes chosen, the casting ability of every chosen class that casts goes
' first, so that it takes the highest scores the dice gave: a spell of level
' n needs a score of 10 + n. The ability that must reach the highest score
' comes first; abilities that need the same keep the class's own order.
' Classes of the user's own count neither as a second class nor as casters.
Function CastingAbilitiesFirst(own)
    Dim needs, ranked, count, score, ability
    CastingAbilitiesFirst = own
    If ChosenClassCount() < 2 Then Exit Function
    needs = CastingNeeds()
    ReDim ranked(UBound(own))
    count = 0
    For score = 19 To 10 Step -1
        For Each ability In own
            If AbilityNeed(needs, ability) = score Then
                ranked(count) = ability
                count = count + 1
            End If
        Next
    Next
    For Each ability In own
        If AbilityNeed(needs, ability) = 0 Then
            ranked(count) = ability
            count = count + 1
        End If
    Next
    CastingAbilitiesFirst = ranked
End Function

' The bundled classes, prestige classes among them.
Function BundledClassNames()
    BundledClassNames = Array("Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk", "Paladin", "Ranger", _
                              "Rogue", "Sorcerer", "Wizard", "Ashen Scholar", "Emberhold Warden", "Roadwarden Scout")
End Function

' How many of the bundled classes a row of the main window chose, up to 2.
Function ChosenClassCount()
    Dim name
    ChosenClassCount = 0
    For Each name In BundledClassNames()
        If Designer.PL_ClassLevel(name, 0) Then ChosenClassCount = ChosenClassCount + 1
        If ChosenClassCount = 2 Then Exit Function
    Next
End Function

' The highest level a row of the main window chose for the class; 0 when no
' row chose it.
Function ChosenLevel(name)
    ChosenLevel = 0
    If Not Designer.PL_ClassLevel(name, 0) Then Exit Function
    Do While Designer.PL_ClassLevel(name, ChosenLevel + 1)
        ChosenLevel = ChosenLevel + 1
    Loop
End Function

' The score each casting ability needs, as pairs of ability and score: the
' highest of 10 + the highest spell level of every chosen class casting with
' it. An ashen scholar's levels add to the arcane class's caster level.
Function CastingNeeds()
    Dim casters, i, level, spellLevel, needs
    casters = Array("Bard", "Cha", "Cleric", "Wis", "Druid", "Wis", "Paladin", "Wis", "Ranger", "Wis", _
                    "Sorcerer", "Cha", "Wizard", "Int")
    needs = Array("Str", 0, "Dex", 0, "Con", 0, "Int", 0, "Wis", 0, "Cha", 0)
    For i = 0 To UBound(casters) Step 2
        level = ChosenLevel(casters(i))
        If level > 0 And (casters(i) = "Wizard" Or casters(i) = "Sorcerer") Then
            level = level + ChosenLevel("Ashen Scholar")
        End If
        spellLevel = HighestSpellLevel(casters(i), level)
        If spellLevel >= 0 Then RaiseNeed needs, casters(i + 1), 10 + spellLevel
    Next
    CastingNeeds = needs
End Function

Sub RaiseNeed(needs, ability, score)
    Dim i
    For i = 0 To UBound(needs) Step 2
        If needs(i) = ability And needs(i + 1) < score Then needs(i + 1) = score
    Next
End Sub

' The score the ability needs; 0 when no chosen class casts with it.
Function AbilityNeed(needs, ability)
    Dim i
    AbilityNeed = 0
    For i = 0 To UBound(needs) Step 2
        If LCase(needs(i)) = LCase(Trim(ability)) Then AbilityNeed = needs(i + 1)
    Next
End Function

' The highest spell level a caster of the class level casts; -1 for none.
Function HighestSpellLevel(className, level)
    HighestSpellLevel = -1
    If level < 1 Then Exit Function
    Select Case className
        Case "Bard"
            HighestSpellLevel = (level - 1) \ 3 + 1
            If level = 1 Then HighestSpellLevel = 0
            If HighestSpellLevel > 6 Then HighestSpellLevel = 6
        Case "Cleric", "Druid", "Wizard"
            HighestSpellLevel = (level + 1) \ 2
        Case "Sorcerer"
            HighestSpellLevel = level \ 2
            If HighestSpellLevel < 1 Then HighestSpellLevel = 1
        Case "Paladin", "Ranger"
            If level >= 14 Then
                HighestSpellLevel = 4
            ElseIf level >= 11 Then
                HighestSpellLevel = 3
            ElseIf level >= 8 Then
                HighestSpellLevel = 2
            ElseIf level >= 4 Then
                HighestSpellLevel = 1
            End If
    End Select
    If HighestSpellLevel > 9 Then HighestSpellLevel = 9
End Function
