' Runaway recursion ends with error 28, which the script can catch.
Function Down(n)
    Down = Down(n + 1)
End Function
Function Depth(n)
    If n = 0 Then Depth = 0 Else Depth = 1 + Depth(n - 1)
End Function
WScript.Echo Depth(1000)
'= 1000
On Error Resume Next
Dim x
x = Down(1)
WScript.Echo Err.Number, Err.Description
'= 28 Out of stack space
' Through Execute, a property, a default member and GetRef as well.
Sub ViaExecute(n) : Execute "ViaExecute n + 1" : End Sub
Class Deep
    Public Property Get Down() : Down = Me.Down : End Property
    Public Default Function Item(n) : Item = Me(n + 1) : End Function
End Class
Function ViaRef(n)
    Dim f : Set f = GetRef("ViaRef")
    ViaRef = f(n + 1)
End Function
Dim o : Set o = New Deep
Err.Clear
ViaExecute 1 : WScript.Echo Err.Number : Err.Clear
'= 28
x = o.Down : WScript.Echo Err.Number : Err.Clear
'= 28
x = o(1) : WScript.Echo Err.Number : Err.Clear
'= 28
x = ViaRef(1) : WScript.Echo Err.Number : Err.Clear
'= 28
