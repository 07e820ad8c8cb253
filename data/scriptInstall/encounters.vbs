' Encounters of the bundled setting. Each procedure sets its creatures up on
' the designer panels through ED.ModifyDesigner, generates each one with
' ED.ExecSDT and saves its stat block to the encounter's report with
' ED.SaveStatBlock.

' A class level from a rating or an answer: a whole number from 1 to 20.
Function LevelFor(Rating)
    LevelFor = 1
    If IsNumeric(Rating) Then LevelFor = CInt(Rating)
    If LevelFor < 1 Then LevelFor = 1
    If LevelFor > 20 Then LevelFor = 20
End Function

' The first entry of a colon list such as ":3:3:3:".
Function FirstRating(Ratings)
    Dim Pieces, i
    FirstRating = ""
    Pieces = Split(Ratings, ":")
    For i = 0 To UBound(Pieces)
        If Trim(Pieces(i)) <> "" Then
            FirstRating = Trim(Pieces(i))
            Exit Function
        End If
    Next
End Function

' One character of a race and a single class, added to the report.
Sub MakeCharacter(Race, ClassName, Level)
    ED.ModifyDesigner "Race=" & Race
    ED.ModifyDesigner "Class1=" & ClassName
    ED.ModifyDesigner "ClassLevel1=" & LevelFor(Level)
    ED.ModifyDesigner "Class2=None"
    ED.ModifyDesigner "Class3=None"
    ED.ModifyDesigner "Class4=None"
    ED.ModifyDesigner "PrClass1=None"
    ED.ExecSDT
    ED.SaveStatBlock
End Sub

' Random encounter: road bandits at the encounter's rating, led by a captain
' one level above them when the answer says so.
Sub RoadsideBandits()
    Dim Level, i
    Level = LevelFor(FirstRating(ED.EncounterCR))
    For i = 1 To ED.EncounterSize
        If i = 1 And ED.GetTDS(ED.EncounterName, "Led by a captain?", "No") = "Yes" Then
            MakeCharacter "Human", "Fighter", Level + 1
        Else
            MakeCharacter "Human", "Rogue", Level
        End If
    Next
End Sub

' Design elements: one creature per call, from the row's two answers.
Sub TownGuard(Level, Race)
    MakeCharacter Race, "Fighter", Level
End Sub

Sub HedgeMage(Level, Tradition)
    MakeCharacter "Human", Tradition, Level
End Sub

' Table-designer entries: their answers come from the text-data store.
Sub CaravanMaster()
    MakeCharacter "Human", "Bard", ED.GetTDS("Caravan Master", "Level", "2")
End Sub

Sub CaravanGuardsEscort()
    Dim i
    For i = 1 To LevelFor(ED.GetTDS("Caravan Guards", "Guards", "2"))
        MakeCharacter "Dwarf", "Fighter", 2
    Next
End Sub
