' Err: Raise with defaults and custom texts, Clear, Source, scope of
' On Error Resume Next, errors passing up from procedures.
On Error Resume Next
Err.Raise 1000, "MySource", "My description"
WScript.Echo Err.Number, Err.Source, Err.Description
'= 1000 MySource My description
Err.Clear
WScript.Echo Err.Number, "[" & Err.Description & "]"
'= 0 []
Err.Raise 13
WScript.Echo Err.Number, Err.Description, Err.Source
'= 13 Type mismatch Microsoft VBScript runtime error
Err.Raise vbObjectError + 1, , "custom"
WScript.Echo Err.Number, Err.Description
'= -2147221503 custom
WScript.Echo Err
'= -2147221503
Err.Raise 5, "Mine"
WScript.Echo Err.Source, Err.Description
'= Mine Invalid procedure call or argument
Err.Raise 0
WScript.Echo Err.Number
'= 5
ExecuteGlobal "x = ""open"
WScript.Echo Err.Source
'= Microsoft VBScript compilation error
On Error GoTo 0
WScript.Echo Err.Number
'= 0
Sub Fails()
    WScript.Echo "before"
    Err.Raise 5
    WScript.Echo "not reached"
End Sub
Sub Guarded()
    On Error Resume Next
    Fails
    WScript.Echo "guarded caught " & Err.Number
End Sub
Guarded
'= before
'= guarded caught 5
' Resume Next goes on with the statement after the failing one, in a block too.
On Error Resume Next
Dim i, hits
For i = 1 To 3
    hits = hits + 1
    Err.Raise 6
    hits = hits + 10
Next
WScript.Echo hits
'= 33
