' Under On Error Resume Next a failing If condition continues inside the Then part.
On Error Resume Next
Dim o
If o.Missing = 1 Then
    WScript.Echo "then part, error " & Err.Number
Else
    WScript.Echo "else part"
End If
'= then part, error 424
