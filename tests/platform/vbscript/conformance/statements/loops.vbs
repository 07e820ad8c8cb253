' For/Step/Next, For Each, Do While/Until in both forms, While/Wend, Exit.
Dim i, s
s = ""
For i = 10 To 1 Step -3
    s = s & i & " "
Next
WScript.Echo s & "after " & i
'= 10 7 4 1 after -2
s = ""
For i = 1 To 2 Step 0.5
    s = s & i & ";"
Next
WScript.Echo s
'= 1;1.5;2;
For i = 1 To 0
    WScript.Echo "never"
Next
WScript.Echo i
'= 1
Dim item, total
For Each item In Array(1, 2, 3)
    total = total + item
Next
WScript.Echo total
'= 6
i = 0
Do While i < 3
    i = i + 1
Loop
WScript.Echo i
'= 3
Do Until i = 0
    i = i - 1
Loop
WScript.Echo i
'= 0
Do
    i = i + 1
Loop While i < 5
WScript.Echo i
'= 5
Do
    i = i + 1
Loop Until True
WScript.Echo i
'= 6
While i > 0
    i = i - 2
Wend
WScript.Echo i
'= 0
Do
    i = i + 1
    If i = 4 Then Exit Do
Loop
WScript.Echo i
'= 4
For i = 1 To 10
    If i = 3 Then Exit For
Next
WScript.Echo i
'= 3
Dim j, hits
For i = 1 To 3
    For j = 1 To 3
        If j = 2 Then Exit For
        hits = hits + 1
    Next
Next
WScript.Echo hits
'= 3
Do
    For i = 1 To 5
        If i = 2 Then Exit Do
    Next
Loop
WScript.Echo "exit do from for", i
'= exit do from for 2
For i = 1 To 3 : s = i : Next
WScript.Echo s
'= 3
' The end value is read once; the counter may be changed in the body.
Dim n
n = 3 : s = ""
For i = 1 To n : n = 10 : s = s & i : Next
WScript.Echo s
'= 123
s = ""
For i = 1 To 10 : i = i + 2 : s = s & i : Next
WScript.Echo s
'= 36912
Dim k
For Each k In Array() : WScript.Echo "never" : Next
WScript.Echo IsEmpty(k)
'= True
' A counter the body sets far past the end ends the loop.
Function FarCounter()
    Dim i
    For i = 1 To 10
        i = 1E+300
    Next
    FarCounter = i
End Function
WScript.Echo FarCounter()
'= 1E+300
