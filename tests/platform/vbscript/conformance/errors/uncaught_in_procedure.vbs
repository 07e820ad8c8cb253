' The reported place is the failing line inside the procedure; the name is part of the message.
Option Explicit
Sub Inner()
    WScript.Echo undefinedName
End Sub
Inner
'! uncaught_in_procedure.vbs(4, 5) Microsoft VBScript runtime error: Variable is undefined: 'undefinedName'
