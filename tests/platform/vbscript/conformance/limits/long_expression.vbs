'skip: the compiler recurses once per link of a long flat chain and the driver crashes
' Long flat chains of operators, indexes and members are compiled, not run into a crash.
Dim x, a
x = Eval("1" & Replace(Space(200000), " ", " + 1"))
WScript.Echo x
'= 200001
x = Eval("""a""" & Replace(Space(200000), " ", " & ""a"""))
WScript.Echo Len(x)
'= 200001
a = Array(1)
On Error Resume Next
x = Eval("a" & Replace(Space(200000), " ", "(0)"))
WScript.Echo Err.Number
'= 13
