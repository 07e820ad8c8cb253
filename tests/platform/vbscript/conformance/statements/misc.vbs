' Less common forms: nested With, Call on members, Exit Do from a Select,
' single-line If with several statements, continued lines, Rem after a colon.
Class Pt
    Public X, Y
    Public Inner
    Public Sub Move(dx, dy) : X = X + dx : Y = Y + dy : End Sub
End Class
Dim p
Set p = New Pt : p.X = 1 : p.Y = 2
Set p.Inner = New Pt
With p
    .Move 1, 1
    With .Inner
        .X = 10
    End With
    WScript.Echo .X, .Y, .Inner.X
End With
'= 2 3 10
Call p.Move(5, 5) : WScript.Echo p.X
'= 7
Dim i
i = 0
Do
    i = i + 1
    Select Case i
        Case 3
            Exit Do
    End Select
Loop
WScript.Echo i
'= 3
If i = 3 Then i = 4 : i = i * 2 Else i = 0 : i = -1
WScript.Echo i
'= 8
If i = 0 Then i = 4 : i = i * 2 Else i = 0 : i = -1
WScript.Echo i
'= -1
Dim s : s = "a" & _
    "b" & _
    "c" : Rem the rest is a comment
WScript.Echo s
'= abc
Select Case "Banana"
    Case "apple" : WScript.Echo "apple"
    Case Is < "C" : WScript.Echo "before C"
End Select
'= before C
Class Table
    Private m_cells
    Private Sub Class_Initialize() : ReDim m_cells(3) : End Sub
    Public Property Get Cell(i) : Cell = m_cells(i) : End Property
    Public Property Let Cell(i, v) : m_cells(i) = v : End Property
    Public Default Function Describe() : Describe = Join(m_cells, ",") : End Function
End Class
Dim t
Set t = New Table
t.Cell(1) = "one" : t.Cell(3) = "three"
WScript.Echo t.Cell(1), t.Describe, t()
'= one ,one,,three ,one,,three
ExecuteGlobal "Class Made : Public V : End Class"
Dim m : Set m = New Made : m.V = "made at run time"
WScript.Echo m.V
'= made at run time
Function Fact(n)
    If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)
End Function
WScript.Echo Fact(10), Fact(20)
'= 3628800 2.43290200817664E+18
Dim arr : arr = Array(3, 1, 2)
Dim x, y, tmp
For x = 0 To UBound(arr) - 1
    For y = x + 1 To UBound(arr)
        If arr(y) < arr(x) Then tmp = arr(x) : arr(x) = arr(y) : arr(y) = tmp
    Next
Next
WScript.Echo Join(arr, "")
'= 123
