' Assignment, If, loops, procedures.
Dim a, b
a = 1 : b = 2
WScript.Echo a + b
'= 3
If a < b Then WScript.Echo "less" Else WScript.Echo "more"
'= less
Function Twice(x)
    Twice = x * 2
End Function
WScript.Echo Twice(21)
'= 42
Dim i, s
For i = 1 To 5
    s = s & i
Next
WScript.Echo s, i
'= 12345 6
