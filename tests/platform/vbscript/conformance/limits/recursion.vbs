' Runaway recursion ends with error 28, which the script can catch.
Function Down(n)
    Down = Down(n + 1)
End Function
Function Depth(n)
    If n = 0 Then Depth = 0 Else Depth = 1 + Depth(n - 1)
End Function
WScript.Echo Depth(1000)
'= 1000
On Error Resume Next
Dim x
x = Down(1)
WScript.Echo Err.Number, Err.Description
'= 28 Out of stack space
