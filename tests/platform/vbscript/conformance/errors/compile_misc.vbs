' Each compile error in a separate Execute: number and description.
On Error Resume Next
Dim code
For Each code In Array("x = ""open", "If x Then", "For i = 1 To", "Sub s()", "x = 1 +* 2", _
                       "Exit For", "Function f(a, a) : End Function", "Do : Loop Until", "x = 5 y", _
                       "Select Case 1", "Class C : Sub Class_Initialize(a) : End Sub : End Class", "x = #13/45/2000#", "a = 1 $", _
                       "If x", "Dim 5", "x = (1", "For i = 1", "For Each i", "Loop", "Next", "Do", "While True", _
                       "For i = 1 To 2", "Select 1", "Const c = 1 : Dim c", "Sub s() : End Sub : Function s() : End Function", _
                       "Class C : Property Let P() : End Property : End Class", "Class C : Property X : End Class", _
                       "Property Get P() : End Property", _
                       "Class C : Public Default Sub A() : End Sub : Public Default Sub B() : End Sub : End Class")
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
'= 1017 Expected 'Then'
'= 1010 Expected identifier
'= 1006 Expected ')'
'= 1013 Expected 'To'
'= 1046 Expected 'In'
'= 1038 'loop' without 'do'
'= 1055 Unexpected 'Next'
'= 1019 Expected 'Loop'
'= 1018 Expected 'Wend'
'= 1020 Expected 'Next'
'= 1021 Expected 'Case'
'= 1041 Name redefined
'= 1041 Name redefined
'= 1054 Property set or let must have at least one argument
'= 1049 Expected Let or Set or Get in property declaration
'= 1048 Must be defined inside a Class
'= 1052 Cannot have multiple default property/method in a Class
