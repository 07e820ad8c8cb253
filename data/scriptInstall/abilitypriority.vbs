' The order in which the rolled ability scores are handed out, highest score
' first. The first class's StatPriority pulls this file in with
' NPC.IncludeClass "abilitypriority.vbs" and answers ClassAbilityOrder(its
' own order). The classes are those chosen in the main window: the class
' slots are not filled yet when the scores are rolled.

' The class's own order stands, and the record "Abilities"/"Order" says so:
' the race script then calls MeetCastingNeeds once it has adjusted the
' scores, before the main window's ability boxes act on them. An order the
' user fixes in the main window runs no StatPriority, so it stays as it is.
Function ClassAbilityOrder(own)
    Designer.AddTDS "Abilities", "Order", "Class"
    ClassAbilityOrder = own
End Function

' A spell of level n needs a score of 10 + n in its casting ability. An
' ability under its need takes the lowest rolled score that meets it, with
' the race's adjustment kept on the ability, trading places with the ability
' that had it; where no roll meets the need it takes the highest. The
' ability that needs the most goes first. Classes of the user's own are not
' casters here. The rolls are the "NPCStat" records of the roll, in the
' order they were dealt.
Sub MeetCastingNeeds()
    Dim needs, records, order(5), rolled(5), dealt(5), need(5), wanted(5), settled(5), i, place, pick, held
    needs = CastingNeeds()
    held = 0
    For i = 1 To UBound(needs) Step 2
        held = held + needs(i)
    Next
    If held = 0 Then Exit Sub
    records = Split(Designer.GetTDSList("NPCStat"), ", ")
    If UBound(records) < 5 Then Exit Sub
    For i = 0 To 5
        pick = Split(records(i), " ")
        rolled(i) = CInt(pick(0))
        order(i) = pick(1)
        dealt(i) = rolled(i)
        need(i) = AbilityNeed(needs, order(i))
        ' The roll that meets the need beside the race's adjustment.
        wanted(i) = need(i) - NPC.GetStat(order(i)) + rolled(i)
        settled(i) = False
    Next
    Do
        place = -1
        For i = 0 To 5
            If need(i) > 0 And Not settled(i) Then
                If place < 0 Then
                    place = i
                ElseIf need(i) > need(place) Then
                    place = i
                End If
            End If
        Next
        If place < 0 Then Exit Do
        If dealt(place) < wanted(place) Then
            pick = PlaceToTrade(dealt, settled, place, wanted(place))
            If pick >= 0 Then
                held = dealt(pick)
                dealt(pick) = dealt(place)
                dealt(place) = held
            End If
        End If
        settled(place) = True
    Loop
    For i = 0 To 5
        If dealt(i) <> rolled(i) Then NPC.StatModifier order(i), dealt(i) - rolled(i)
    Next
End Sub

' The place whose score the ability at place "needy" takes: the lowest score
' of at least "wanted", else the highest above its own; the later place on
' equal scores, never a settled one; -1 for none.
Function PlaceToTrade(dealt, settled, needy, wanted)
    Dim i, best
    best = -1
    For i = 0 To 5
        If i <> needy And Not settled(i) And dealt(i) >= wanted Then
            If best < 0 Then
                best = i
            ElseIf dealt(i) <= dealt(best) Then
                best = i
            End If
        End If
    Next
    If best < 0 Then
        For i = 0 To 5
            If i <> needy And Not settled(i) And dealt(i) > dealt(needy) Then
                If best < 0 Then
                    best = i
                ElseIf dealt(i) >= dealt(best) Then
                    best = i
                End If
            End If
        Next
    End If
    PlaceToTrade = best
End Function

' The highest level a row of the main window chose for the class; 0 when no
' row chose it. Every look reads the rows: the level is found by doubling,
' then halving.
Function ChosenLevel(name)
    Dim low, high, middle
    ChosenLevel = 0
    If Not Designer.PL_ClassLevel(name, 1) Then Exit Function
    low = 1
    high = 2
    Do While high < 16384
        If Not Designer.PL_ClassLevel(name, high) Then Exit Do
        low = high
        high = high * 2
    Loop
    Do While high - low > 1
        middle = (low + high) \ 2
        If Designer.PL_ClassLevel(name, middle) Then low = middle Else high = middle
    Loop
    ChosenLevel = low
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
