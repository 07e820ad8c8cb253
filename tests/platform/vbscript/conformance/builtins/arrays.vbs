' Array, UBound, LBound and For Each over arrays.
Dim a, m(2, 3), e()
a = Array(1, "two", 3.5)
WScript.Echo UBound(a), LBound(a), a(1), UBound(Array())
'= 2 0 two -1
WScript.Echo UBound(m, 1), UBound(m, 2), LBound(m, 2)
'= 2 3 0
Dim nested
nested = Array(Array(1, 2), Array(3, 4))
WScript.Echo nested(1)(0)
'= 3
Dim x, s
For Each x In m
    s = s & "."
Next
WScript.Echo Len(s)
'= 12
On Error Resume Next
x = UBound(e) : WScript.Echo Err.Number : Err.Clear
'= 9
x = UBound(5) : WScript.Echo Err.Number : Err.Clear
'= 13
x = UBound(m, 3) : WScript.Echo Err.Number : Err.Clear
'= 9
x = LBound(a, 0) : WScript.Echo Err.Number : Err.Clear
'= 9
x = UBound(Null) : WScript.Echo Err.Number : Err.Clear
'= 13
x = Array(1, 2)(2) : WScript.Echo Err.Number : Err.Clear
'= 9
On Error GoTo 0
WScript.Echo Join(Filter(Array(1, 12, 3), "1"), ","), UBound(Split("a,b", ",", 0))
'= 1,12 -1
