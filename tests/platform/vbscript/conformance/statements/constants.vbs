' Constants cannot be assigned, directly or through Execute, in a procedure or at
' global level; Execute and Eval inside a procedure read its constants.
Const Limit = 10
Function Local()
    Const Cap = 5, Label = "cap", Neg = -2
    Local = Cap & Label & Neg & Eval("Cap * 2")
    On Error Resume Next
    Cap = 6
    Local = Local & " " & Err.Number & " " & Err.Description & " " & Cap
    Err.Clear
    Execute "Cap = 7"
    Local = Local & " " & Err.Number & " " & Cap
    Err.Clear
    Execute "Limit = 11"
    Local = Local & " " & Err.Number & " " & Limit
    Err.Clear
    Execute "Dim Cap"
    Local = Local & " " & Err.Number
End Function
WScript.Echo Local()
'= 5cap-210 501 Illegal assignment 5 501 5 501 10 1041
On Error Resume Next
Limit = 12
WScript.Echo Err.Number, Limit
'= 501 10
