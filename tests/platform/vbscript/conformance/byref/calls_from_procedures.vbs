' Calls made inside procedures, whose arguments are local variables, literals
' and expressions: what reaches the callee, what comes back, and errors while
' the arguments are worked out or the callee runs.
Function Pair(a, ByVal b, c)
    a = a & "+"
    b = b & "-"
    Pair = a & b & c
End Function
Sub Clear(arr) : Erase arr : End Sub
Sub Bump(x) : x = x + 1 : End Sub
Function Fails(n)
    Fails = n
    Fails = n / 0
    Fails = "after"
End Function
Function FirstOver(limit, ByVal start)
    Dim k
    For k = start To 100
        If k > limit Then
            FirstOver = k
            Exit Function
        End If
    Next
    FirstOver = -1
End Function
Function Depth(n)
    If n = 0 Then Depth = 0 Else Depth = 1 + Depth(n - 1)
End Function
Class Box
    Public Item
End Class
Function Main()
    Dim s, u, r, fixed(2), dyn(), list, box, zero
    s = "x" : u = "y"
    WScript.Echo Pair(s, u, "z" & 1), s, u
    '= x+y-z1 x+ y
    WScript.Echo Pair("lit", (u), s), u
    '= lit+y-x+ y
    fixed(0) = "k" : Clear fixed
    WScript.Echo "[" & fixed(0) & "]", UBound(fixed)
    '= [] 2
    ReDim dyn(3) : Clear dyn
    WScript.Echo IsArray(dyn)
    '= True
    list = Array(1, 2) : Bump list(1)
    Set box = New Box : box.Item = 7 : Bump box.Item
    WScript.Echo list(1), box.Item
    '= 3 8
    WScript.Echo FirstOver(5, 1), FirstOver(500, 1), Depth(300)
    '= 6 -1 300
    On Error Resume Next
    r = "before"
    zero = 0
    r = Pair("one" & s, 1 / zero, "three")
    WScript.Echo Err.Number, r, s
    '= 11 before x+
    Err.Clear
    r = Fails(5)
    WScript.Echo Err.Number, r
    '= 11 before
    Err.Clear
    r = Pair(s, u)
    WScript.Echo Err.Number, r
    '= 450 before
    On Error GoTo 0
    Main = "done"
End Function
WScript.Echo Main()
'= done
