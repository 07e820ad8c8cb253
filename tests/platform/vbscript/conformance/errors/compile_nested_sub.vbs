WScript.Echo "not run"
Sub Outer()
    Sub Inner()
    End Sub
End Sub
'! compile_nested_sub.vbs(3, 5) Microsoft VBScript compilation error: Syntax error
