' Long flat chains of operators, indexes and members compile up to a limit;
' past it they are an "Out of stack space" error, never a crash.
Dim x, a, code
x = Eval("1" & Replace(Space(900), " ", " + 1"))
WScript.Echo x
'= 901
x = Eval("""a""" & Replace(Space(900), " ", " & ""a"""))
WScript.Echo Len(x)
'= 901
On Error Resume Next
For Each code In Array("1" & Replace(Space(200000), " ", " + 1"), _
                       """a""" & Replace(Space(200000), " ", " & ""a"""), _
                       "a" & Replace(Space(200000), " ", "(0)"), _
                       "a" & Replace(Space(200000), " ", ".Item"))
    Err.Clear
    x = Eval(code)
    WScript.Echo Err.Number & " " & Err.Description
Next
'= 28 Out of stack space
'= 28 Out of stack space
'= 28 Out of stack space
'= 28 Out of stack space
