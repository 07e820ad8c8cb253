' A method called on an object held in a field or an array element stays
' alive while its arguments let go of that field or element: it ends once the
' call returns, before the caller goes on.
Class Item
    Public Name
    Private Sub Class_Terminate()
        WScript.Echo "terminated " & Name
    End Sub
    Public Function Use(note)
        Use = Name & " used, " & note
    End Function
End Class

Class Holder
    Private mItem
    Private mItems(1)

    Private Function Fresh(name)
        Set Fresh = New Item
        Fresh.Name = name
    End Function

    Public Function DropItem()
        Set mItem = Nothing
        DropItem = "field dropped"
    End Function

    Public Function EraseItems()
        Erase mItems
        EraseItems = "elements erased"
    End Function

    Public Sub Run()
        Set mItem = Fresh("field")
        WScript.Echo mItem.Use(Me.DropItem())
        Set mItems(0) = Fresh("element")
        WScript.Echo mItems(0).Use(Me.EraseItems())
        WScript.Echo TypeName(mItem), TypeName(mItems(0))
    End Sub
End Class

Dim h
Set h = New Holder
h.Run
'= terminated field
'= field used, field dropped
'= terminated element
'= element used, elements erased
'= Nothing Empty
