' An uncaught error stops the script and reports file, line, column, source and description.
WScript.Echo "start"
'= start
Dim x
x = 1
  x = x / 0
WScript.Echo "never"
'! uncaught_runtime.vbs(6, 3) Microsoft VBScript runtime error: Division by zero
