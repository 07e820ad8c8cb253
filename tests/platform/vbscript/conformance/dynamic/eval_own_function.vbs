' Inside a function, Eval of the function's name with arguments calls it again.
Function ViaEval(n)
    If n > 3 Then ViaEval = n : Exit Function
    ViaEval = Eval("ViaEval(n + 1)")
End Function
WScript.Echo ViaEval(1)
'= 4
Function Endless(n)
    Endless = Eval("Endless(n + 1)")
End Function
On Error Resume Next
Dim x
x = Endless(1)
WScript.Echo Err.Number, Err.Description
'= 28 Out of stack space
