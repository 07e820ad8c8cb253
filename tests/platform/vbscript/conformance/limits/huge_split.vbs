' Split refuses more parts than an array may hold before it makes any.
Dim parts
On Error Resume Next
parts = Split(String(16777216, ","), ",")
WScript.Echo Err.Number, Err.Description, IsEmpty(parts)
'= 7 Out of memory True
