' Compile errors the Windows engine finds in declarations and call statements.
On Error Resume Next
Dim code
For Each code In Array("Sub Pair(a, b) : End Sub : Pair(1, 2)", "Const c = x", "Dim a(x)", _
                       "Class C : Default Sub A() : End Sub : End Class")
    Err.Clear
    ExecuteGlobal code
    WScript.Echo Err.Number & " " & Err.Description
Next
'= 1044 Cannot use parentheses when calling a Sub
'= 1045 Expected literal constant
'= 1026 Expected integer constant
'= 1057 'Default' specification must also specify 'Public'
