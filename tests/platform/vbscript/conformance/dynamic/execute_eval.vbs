' Execute, ExecuteGlobal, Eval, GetRef.
Dim g
g = 1
ExecuteGlobal "Function Added(x) : Added = x * 10 : End Function"
WScript.Echo Added(2)
'= 20
Execute "g = g + 1"
WScript.Echo g, Eval("g * 3"), Eval("1 + 2 = 3")
'= 2 6 True
Sub UsesLocals()
    Dim local
    local = 5
    Execute "local = local + 1"
    WScript.Echo Eval("local * 2")
End Sub
UsesLocals
'= 12
Function Shout(s)
    Shout = UCase(s) & "!"
End Function
Dim f
Set f = GetRef("Shout")
WScript.Echo f("hi")
'= HI!
Sub Apply(fn, v)
    WScript.Echo fn(v)
End Sub
Apply GetRef("Added"), 4
'= 40
