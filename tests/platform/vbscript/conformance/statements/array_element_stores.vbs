' Storing into array elements: a number written over an element lets go of
' the object, text or array it held, however that got there; arrays stay
' values (a copy is not changed by a store into the original).
Class Noisy
    Public Tag
    Private Sub Class_Terminate()
        WScript.Echo "let go of " & Tag
    End Sub
End Class

Function Make(tag)
    Set Make = New Noisy
    Make.Tag = tag
End Function

Sub Lend(x)
    Set x = Make("lent")
End Sub

Sub Run()
    Dim a(3), g(), m(2, 2), b, i, v, s
    a(0) = 1
    Set a(1) = Make("stored")
    a(1) = 2
    '= let go of stored
    Lend a(2)
    a(2) = 3
    '= let go of lent
    a(3) = Array(Make("nested"))
    a(3) = 4
    '= let go of nested
    b = a
    a(0) = 10
    WScript.Echo Join(a, " ") & " / " & Join(b, " ")
    '= 10 2 3 4 / 1 2 3 4
    Set m(1, 2) = Make("grid")
    m(1, 2) = 5
    '= let go of grid
    m(2, 1) = 6
    WScript.Echo m(1, 2) + m(2, 1), IsEmpty(m(0, 0))
    '= 11 True
    ReDim g(1)
    g(0) = "text"
    g(1) = 7
    ReDim Preserve g(3)
    g(3) = 8
    For Each v In g
        s = s & "[" & v & "]"
    Next
    WScript.Echo s
    '= [text][7][][8]
    Set a(0) = Make("erased")
    Erase a
    '= let go of erased
    a(0) = 1
    WScript.Echo IsEmpty(a(1)), a(0)
    '= True 1
    ReDim g(2000000)
    For i = 0 To 2000000 Step 1000
        g(i) = i
    Next
    Set g(1999000) = Make("large")
    g(1999000) = 0
    '= let go of large
    WScript.Echo g(2000000), UBound(g)
    '= 2000000 2000000
End Sub
Run
