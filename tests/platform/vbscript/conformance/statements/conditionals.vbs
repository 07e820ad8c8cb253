' If/ElseIf/Else, single-line If, Select Case with lists, ranges and Is.
Function Grade(n)
    If n >= 90 Then
        Grade = "A"
    ElseIf n >= 80 Then
        Grade = "B"
    Else
        Grade = "C"
    End If
End Function
WScript.Echo Grade(95), Grade(85), Grade(10)
'= A B C
Dim v
v = 5
If v > 3 Then WScript.Echo "big" Else WScript.Echo "small"
'= big
If v < 3 Then WScript.Echo "never"
If v < 3 Then WScript.Echo "no" Else If v = 5 Then WScript.Echo "nested"
'= nested
Function Kind(x)
    Select Case x
        Case 1, 2, 3
            Kind = "small"
        Case 4 To 9
            Kind = "medium"
        Case "a", "b"
            Kind = "letter"
        Case Is >= 100
            Kind = "huge"
        Case Else
            Kind = "other"
    End Select
End Function
WScript.Echo Kind(2), Kind(7), Kind(500), Kind("b"), Kind(50)
'= small medium huge letter other
Select Case "x"
Case "y": WScript.Echo "y"
Case "x": WScript.Echo "x"
End Select
'= x
If Null Then WScript.Echo "null is true" Else WScript.Echo "null is false"
'= null is false
Select Case 5
    Case 1 To 3, 5 : WScript.Echo "list with a range"
End Select
'= list with a range
Select Case "b"
    Case "a" To "c" : WScript.Echo "text range"
End Select
'= text range
Dim calls
Function Pick() : calls = calls + 1 : Pick = 2 : End Function
Select Case Pick()
    Case 1 : WScript.Echo "one"
    Case 2 : WScript.Echo "two"
End Select
WScript.Echo calls
'= two
'= 1
