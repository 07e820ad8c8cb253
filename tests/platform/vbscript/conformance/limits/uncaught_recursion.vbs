Sub Forever()
    Forever
End Sub
Forever
'! uncaught_recursion.vbs(2, 5) Microsoft VBScript runtime error: Out of stack space
