' Dim, ReDim [Preserve], Erase, Const, multi-dimensional arrays, Option Explicit.
Option Explicit
Const Pi = 3.14, Name = "circle"
Dim a(2), b(), m(1, 2), n
WScript.Echo UBound(a), Pi, Name
'= 2 3.14 circle
a(0) = "x" : a(2) = "z"
WScript.Echo a(0) & a(1) & a(2)
'= xz
ReDim b(3)
b(3) = 7
ReDim Preserve b(5)
WScript.Echo UBound(b), b(3), IsEmpty(b(5))
'= 5 7 True
ReDim b(1)
WScript.Echo IsEmpty(b(1)), UBound(b)
'= True 1
m(1, 2) = "corner"
WScript.Echo UBound(m, 1), UBound(m, 2), m(1, 2)
'= 1 2 corner
Dim r
ReDim r(1, 1)
r(0, 1) = 5
ReDim Preserve r(1, 3)
WScript.Echo r(0, 1), UBound(r, 2)
'= 5 3
Erase a
WScript.Echo UBound(a), IsEmpty(a(0))
'= 2 True
Erase b
WScript.Echo IsArray(b)
'= True
n = Array(1, 2)
Dim copy
copy = n
copy(0) = 99
WScript.Echo n(0), copy(0)
'= 1 99
Private p : Public q
p = 1 : q = 2
WScript.Echo p + q
'= 3
Function LocalArrays()
    Dim a(3), copy, i, out
    a(1.5) = "two" : a("1") = "one" : a(CLng(3)) = True
    copy = a : copy(0) = "changed"
    out = a(2) & a(1) & (Not a(3)) & IsEmpty(a(0)) & copy(0)
    On Error Resume Next
    a(4) = 1 : out = out & " " & Err.Number : Err.Clear
    i = a(-1) : out = out & " " & Err.Number : Err.Clear
    i = a(1, 1) : out = out & " " & Err.Number
    LocalArrays = out
End Function
WScript.Echo LocalArrays()
'= twooneFalseTruechanged 9 9 9
