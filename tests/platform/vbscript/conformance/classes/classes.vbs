' Classes: fields, Property Get/Let/Set, Class_Initialize/Terminate, default
' members, Me, private members, objects in collections.
Class Counter
    Private m_count
    Public Name
    Private Sub Class_Initialize()
        m_count = 0
        Name = "counter"
    End Sub
    Private Sub Class_Terminate()
        WScript.Echo "terminate " & Name
    End Sub
    Public Property Get Count()
        Count = m_count
    End Property
    Public Property Let Count(v)
        If v < 0 Then Err.Raise 5
        m_count = v
    End Property
    Public Sub Increment()
        Me.Count = Me.Count + 1
    End Sub
    Public Function Twice()
        Twice = Count * 2
    End Function
End Class
Dim c
Set c = New Counter
c.Increment : c.Increment
WScript.Echo c.Count, c.Twice(), TypeName(c), IsObject(c)
'= 2 4 Counter True
c.Count = 10
WScript.Echo c.Count
'= 10
c.Name = "first"
Set c = Nothing
'= terminate first
Class Person
    Private m_name
    Public Default Property Get Name()
        Name = m_name
    End Property
    Public Property Let Name(v)
        m_name = v
    End Property
    Private Function Secret()
        Secret = "hidden"
    End Function
    Public Function Reveal()
        Reveal = Secret()
    End Function
End Class
Dim p
Set p = New Person
p.Name = "Ann"
WScript.Echo p, "Hello " & p, p.Reveal
'= Ann Hello Ann hidden
p = "Bea" ' assigns the default property
WScript.Echo p.Name, TypeName(p)
'= Bea Person
On Error Resume Next
WScript.Echo p.Secret
WScript.Echo Err.Number, Err.Description
'= 438 Object doesn't support this property or method
On Error GoTo 0
Class Node
    Public Value
    Public NextNode
    Public Property Set Link(n)
        Set NextNode = n
    End Property
    Public Property Get Link()
        Set Link = NextNode
    End Property
End Class
Dim a, b
Set a = New Node : a.Value = 1
Set b = New Node : b.Value = 2
Set a.Link = b
WScript.Echo a.Link.Value, a.NextNode.Value, TypeName(a.Link)
'= 2 2 Node
Class Grid
    Public Cells(2)
    Public Items()
End Class
Dim g
Set g = New Grid
g.Cells(1) = "mid"
WScript.Echo g.Cells(1), UBound(g.Cells)
'= mid 2
Function Make(v)
    Dim n
    Set n = New Node
    n.Value = v
    Set Make = n
End Function
WScript.Echo Make(7).Value
'= 7
