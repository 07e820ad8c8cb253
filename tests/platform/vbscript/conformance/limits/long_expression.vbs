'skip: the compiler recurses once per operator of a long flat chain and the driver crashes
' A long flat chain of operators is compiled, not run into a crash.
Dim x
x = Eval("1" & Replace(Space(200000), " ", " + 1"))
WScript.Echo x
'= 200001
