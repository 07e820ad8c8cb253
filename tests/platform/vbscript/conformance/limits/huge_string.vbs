' A string past the engine's limit gives error 14, not a crash.
Dim s, i
s = "x"
On Error Resume Next
For i = 1 To 40
    s = s & s
    If Err.Number <> 0 Then Exit For
Next
WScript.Echo Err.Number, Err.Description, Len(s) < 100000000
'= 14 Out of string space True
Err.Clear
s = Space(2000000000)
WScript.Echo Err.Number
'= 14
Err.Clear
s = Escape(String(11200000, ChrW(20000)))
WScript.Echo Err.Number
'= 14
