' Each compile error in a separate Execute: number and description.
On Error Resume Next
Dim code
For Each code In Array("x = ""open", "If x Then", "For i = 1 To", "Sub s()", "x = 1 +* 2", _
                       "Exit For", "Function f(a, a) : End Function", "Do : Loop Until", "x = 5 y", _
                       "Select Case 1", "Class C : Sub Class_Initialize(a) : End Sub : End Class", "x = #13/45/2000#", "a = 1 $")
    Err.Clear
    ExecuteGlobal code
    WScript.Echo Err.Number & " " & Err.Description
Next
'= 1033 Unterminated string constant
'= 1014 Expected 'End'
'= 1023 Expected expression
'= 1014 Expected 'End'
'= 1023 Expected expression
'= 1039 Invalid 'exit' statement
'= 1041 Name redefined
'= 1023 Expected expression
'= 1025 Expected end of statement
'= 1014 Expected 'End'
'= 1053 Class initialize or terminate do not have arguments
'= 1002 Syntax error
'= 1032 Invalid character
