' Source nested deeper than the engine allows is refused, not run into a crash.
Dim x
On Error Resume Next
x = Eval(String(5000, "(") & "1" & String(5000, ")"))
WScript.Echo Err.Number, Err.Description
'= 28 Out of stack space
Err.Clear
x = Eval(String(200, "(") & "1" & String(200, ")"))
WScript.Echo Err.Number, x
'= 0 1
