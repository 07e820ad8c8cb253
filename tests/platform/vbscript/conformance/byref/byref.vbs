' ByRef by default; ByVal; parenthesised arguments and expressions by value;
' array elements and object members by reference.
Sub Bump(x)
    x = x + 1
End Sub
Sub BumpVal(ByVal x)
    x = x + 1
End Sub
Dim n
n = 1
Bump n : WScript.Echo n
'= 2
BumpVal n : WScript.Echo n
'= 2
Bump (n) : WScript.Echo n
'= 2
Call Bump((n)) : WScript.Echo n
'= 2
Call Bump(n) : WScript.Echo n
'= 3
Bump n + 0 : WScript.Echo n
'= 3
Dim a(2)
a(1) = 10
Bump a(1) : WScript.Echo a(1)
'= 11
Class Holder
    Public Value
End Class
Dim h
Set h = New Holder
h.Value = 5
Bump h.Value : WScript.Echo h.Value
'= 6
Function AddTo(ByRef total, ByVal amount)
    total = total + amount
    amount = 0
    AddTo = total
End Function
Dim t, amt
t = 1 : amt = 4
WScript.Echo AddTo(t, amt), t, amt
'= 5 5 4
Sub Swap(a, b)
    Dim tmp : tmp = a : a = b : b = tmp
End Sub
Dim p, q
p = "left" : q = "right"
Swap p, q
WScript.Echo p, q
'= right left
Sub Outer(v)
    Inner v
End Sub
Sub Inner(w)
    w = "changed twice removed"
End Sub
Outer p : WScript.Echo p
'= changed twice removed
' Arrays: ByVal copies the whole array, ByRef shares it; elements of a
' multi-dimensional array and arguments of class methods are ByRef too.
Sub SetFirst(arr) : arr(0) = 9 : End Sub
Sub SetFirstVal(ByVal arr) : arr(0) = 9 : End Sub
Dim arr : arr = Array(1, 2)
SetFirstVal arr : WScript.Echo arr(0)
'= 1
SetFirst arr : WScript.Echo arr(0)
'= 9
Dim grid(1, 1)
grid(1, 1) = 4
Bump grid(1, 1) : WScript.Echo grid(1, 1)
'= 5
Class Doubler
    Public Sub Twice(v) : v = v * 2 : End Sub
End Class
Dim dbl : Set dbl = New Doubler
n = 4 : dbl.Twice n : WScript.Echo n
'= 8
Dim i
For i = 1 To 2 : Bump i : Next : WScript.Echo i
'= 3
' The same inside a procedure, where the variables are locals, and through
' public and private methods of a class instance.
Class Counter
    Public Sub Bump(x) : x = x + 1 : End Sub
    Public Function Twice(ByVal x) : x = x * 2 : Twice = x : End Function
    Private Sub Shout(x) : x = x & "!" : End Sub
    Public Sub ShoutFor(y) : Shout y : End Sub
End Class
Sub Locals()
    Dim n, m, c, s
    n = 1
    Bump n : BumpVal n : Bump (n) : Bump n + 0
    Set c = New Counter
    c.Bump n
    m = 3
    WScript.Echo n, c.Twice(m), m
    s = "hi"
    c.ShoutFor s
    WScript.Echo s, AddTo(n, m), n, m
End Sub
Locals
'= 3 6 3
'= hi! 6 6 3
