' Not, And, Or, Xor, Eqv, Imp on Booleans, numbers and Null.
WScript.Echo Not True, True And False, True Or False, True Xor True, True Eqv False, False Imp False
'= False False True False False True
WScript.Echo 12 And 10, 12 Or 3, 12 Xor 10, Not 0, Not 5
'= 8 15 6 -1 -6
WScript.Echo IsNull(Null And True), Null And False, Null Or True, IsNull(Null Or False), IsNull(Not Null)
'= True False True True True
WScript.Echo Not 1 = 2, TypeName(True And 1)
'= True Integer
WScript.Echo 1 < 2 And 2 < 3
'= True
WScript.Echo 12 Eqv 10, 12 Imp 10, IsNull(Null Eqv True), IsNull(Null Xor True), Null Imp True, IsNull(True Imp Null), False Imp Null, IsNull(Null Imp False)
'= -7 -5 True True True True True True
WScript.Echo Not Empty, True < False, True = 1, CBool(5) = True
'= -1 True False True
' Both sides are evaluated (no short circuit).
Dim x
On Error Resume Next
x = (1 = 1 Or 1 / 0 = 1)
WScript.Echo Err.Number
'= 11
Err.Clear
WScript.Echo "5" And 3, Not "0", 2.6 And 3, TypeName(CByte(1) And CByte(3)), TypeName(70000 And 1)
'= 1 -1 3 Byte Long
x = 1 Is 1 : WScript.Echo Err.Number : Err.Clear
'= 424
x = Not "abc" : WScript.Echo Err.Number : Err.Clear
'= 13
x = Not 3000000000 : WScript.Echo Err.Number : Err.Clear
'= 6
x = 3000000000 \ 1 : WScript.Echo Err.Number : Err.Clear
'= 6
