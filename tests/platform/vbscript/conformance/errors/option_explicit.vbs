' With Option Explicit an undeclared name is error 500 when the statement runs;
' without it, names come into being on first use.
Option Explicit
Dim declared
declared = 1
On Error Resume Next
undeclared = 2
WScript.Echo Err.Number, Err.Description
'= 500 Variable is undefined
Err.Clear
ExecuteGlobal "implicitVar = 7"
WScript.Echo Err.Number, Eval("implicitVar")
'= 0 7
