' Operands that are read without copies (elements of arrays in locals and
' fields, LCase/UCase results in conditions) behave as copied values would.
Dim g
g = "zz"
Function Bump()
    g = "a"
    Bump = "m"
End Function

Class Named
    Public Text
    Public Default Property Get Value()
        Value = Text
    End Property
End Class

Function Shrink(arr)
    ReDim arr(0)
    arr(0) = 100
    Shrink = 1
End Function

Sub CaseComparisons()
    Dim words, i, o, n
    words = Array("Apple", "apple", "Äpfel", "äpfel", "Straße", "STRASSE", "b")
    For i = 0 To 4 Step 2
        If LCase(words(i)) = LCase(words(i + 1)) Then WScript.Echo "same " & i Else WScript.Echo "differ " & i
    Next
    '= same 0
    '= same 2
    '= differ 4
    If LCase(words(6)) > LCase(words(0)) And UCase(words(1)) < UCase(words(6)) Then WScript.Echo "ordered"
    '= ordered
    If LCase(words(0)) = UCase(words(0)) Then WScript.Echo "mixed" Else WScript.Echo "not mixed"
    '= not mixed
    If LCase(Null) = LCase("a") Then WScript.Echo "null true" Else WScript.Echo "null false"
    '= null false
    n = 10
    If LCase(n) < LCase(9) Then WScript.Echo "as text"
    '= as text
    Set o = New Named
    o.Text = "APPLE"
    If LCase(o) = LCase(words(1)) Then WScript.Echo "default member"
    '= default member
    If LCase(Bump()) < LCase(g) Then WScript.Echo "call first: wrong" Else WScript.Echo "call first"
    '= call first
    g = "zz"
    If LCase(g) < LCase(Bump()) Then WScript.Echo "variable first: wrong" Else WScript.Echo "variable first"
    '= variable first
End Sub

Sub Elements()
    Dim t(2, 3), a(2), b(), i, j, x, o
    For i = 0 To 3
        t(0, i) = "r" & i
        t(1, i) = (i * 3) Mod 4
    Next
    For i = 0 To 2
        For j = 0 To 2 - i
            If t(1, j) > t(1, j + 1) Then
                x = t(0, j): t(0, j) = t(0, j + 1): t(0, j + 1) = x
                x = t(1, j): t(1, j) = t(1, j + 1): t(1, j + 1) = x
            End If
        Next
    Next
    WScript.Echo t(0, 0), t(0, 1), t(0, 2), t(0, 3), t(1, 3) - t(1, 0)
    '= r0 r3 r2 r1 3
    a(0) = 5 : a(1) = 7 : a(2) = 9
    i = 1
    WScript.Echo a(i + 1) - a(i - 1), a(2 - i), a(1.6)
    '= 4 7 9
    On Error Resume Next
    x = a(i + 2)
    WScript.Echo "past the end: " & Err.Number
    '= past the end: 9
    Err.Clear
    x = t(1, 4)
    WScript.Echo "second index: " & Err.Number
    '= second index: 9
    Err.Clear
    x = t(1)
    WScript.Echo "too few indexes: " & Err.Number
    '= too few indexes: 9
    Err.Clear
    t(1, i + 3) = 0
    WScript.Echo "store past the end: " & Err.Number
    '= store past the end: 9
    On Error GoTo 0
    Set o = New Named
    o.Text = "x"
    Set a(0) = o
    If a(0) = "x" Then WScript.Echo "element's default member"
    '= element's default member
    ReDim b(2)
    b(0) = 5
    x = b(0) + Shrink(b)
    WScript.Echo x, b(0), UBound(b)
    '= 6 100 0
End Sub

Class Grid
    Private cells(1, 1)
    Private Function Cell(r, c)
        Cell = cells(r, c)
    End Function
    Public Sub Fill()
        Dim r, c
        For r = 0 To 1
            For c = 0 To 1
                cells(r, c) = r * 2 + c
            Next
        Next
    End Sub
    Public Function Sum()
        Sum = cells(0, 0) + cells(0, 0 + 1) + Me.Cell(1, 0) + Me.Cell(1, 1)
    End Function
End Class

CaseComparisons
Elements
Dim grid1, grid2
Set grid1 = New Grid
Set grid2 = New Grid
grid1.Fill
grid2.Fill
WScript.Echo grid1.Sum(), grid2.Sum()
'= 6 6
Dim s, t
s = "abc"
t = LCase(s)
t = t & "d"
WScript.Echo s, t
'= abc abcd
