' Math functions and Rnd.
WScript.Echo Sqr(16), Exp(0), Log(Exp(2)), Sin(0), Cos(0), Tan(0), Atn(1) * 4
'= 4 1 2 0 1 0 3.14159265358979
Dim r, i, ok
ok = True
For i = 1 To 1000
    r = Rnd
    If r < 0 Or r >= 1 Then ok = False
Next
WScript.Echo ok, TypeName(Rnd)
'= True Single
WScript.Echo Rnd(-1) = Rnd(-1), Rnd(0) = Rnd(0)
'= True True
' The same generator as VB: a negative argument seeds it from the number.
WScript.Echo Rnd(-1), Rnd(0)
'= 0.224007 0.224007
' As in VB, a sequence repeats when Rnd with a negative argument precedes Randomize.
Rnd -1 : Randomize 42
r = Rnd
Rnd -1 : Randomize 42
WScript.Echo r = Rnd
'= True
On Error Resume Next
r = Sqr(-1) : WScript.Echo Err.Number : Err.Clear
'= 5
r = Log(0) : WScript.Echo Err.Number : Err.Clear
'= 5
r = Exp(1000) : WScript.Echo Err.Number : Err.Clear
'= 6
On Error GoTo 0
WScript.Echo TypeName(Sqr(4)), Round(Sin(Atn(1) * 2), 10), IsNull(Abs(Null))
'= Double 1 True
' Rounding the highest Currency up leaves the Currency range.
On Error Resume Next
r = Round(CCur("922337203685477.5"), 0) : WScript.Echo Err.Number : Err.Clear
'= 6
On Error GoTo 0
