' Very long chains of objects and nested arrays are released without
' exhausting the stack.
Class Link
    Public NextLink
End Class
Dim head, node, i
Set head = Nothing
For i = 1 To 300000
    Set node = New Link
    Set node.NextLink = head
    Set head = node
Next
Set node = Nothing
Set head = Nothing
WScript.Echo "list released"
'= list released
Dim nested
nested = Array()
For i = 1 To 300000
    nested = Array(nested)
Next
nested = Empty
WScript.Echo "arrays released"
'= arrays released
