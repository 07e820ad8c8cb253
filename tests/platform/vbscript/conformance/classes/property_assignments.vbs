' Property Let and Set of objects held in variables and array elements: the
' value passed, the procedure chosen, the errors of a wrong one, and an object
' let go of by its own property procedure, which ends after the procedure's
' variables.
Class Tracked
    Public Name
    Private Sub Class_Terminate()
        WScript.Echo "terminated " & Name
    End Sub
End Class

Class Box
    Private mValue, mOwner
    Public Name

    Public Property Get Value()
        Value = mValue
    End Property
    Public Property Let Value(v)
        v = v * 2 ' a change to the parameter reaches no caller's variable
        mValue = v
    End Property

    Public Property Get Owner()
        Set Owner = mOwner
    End Property
    Public Property Set Owner(o)
        Set mOwner = o
    End Property

    Public Property Let Pair(a, b)
        mValue = a + b
    End Property

    Private Property Let Hidden(v)
        mValue = v
    End Property

    Public Property Let Drop(v)
        Dim local
        Set local = New Tracked
        local.Name = "local of " & Name
        Set shelf(0) = Nothing
        WScript.Echo "dropped by " & v
    End Property

    Private Sub Class_Terminate()
        WScript.Echo "terminated " & Name
    End Sub
End Class

Dim shelf(1)

Sub Run()
    Dim b, n, boxes(1), t
    Set b = New Box
    b.Name = "local"
    n = 5
    b.Value = n
    WScript.Echo b.Value, n
    '= 10 5
    Set boxes(1) = New Box
    boxes(1).Name = "element"
    boxes(1).Value = b.Value + 1
    WScript.Echo boxes(1).Value
    '= 22
    Set t = New Tracked
    t.Name = "owner"
    Set boxes(1).Owner = t
    WScript.Echo boxes(1).Owner.Name
    '= owner
    On Error Resume Next
    b.Pair = 1
    WScript.Echo Err.Number
    '= 450
    Err.Clear
    b.Hidden = 3
    WScript.Echo Err.Number, b.Value
    '= 438 10
    Err.Clear
    b.Owner = t
    WScript.Echo Err.Number
    '= 438
    On Error GoTo 0
    Set shelf(0) = New Box
    shelf(0).Name = "shelved"
    shelf(0).Drop = "itself"
    WScript.Echo TypeName(shelf(0))
    '= dropped by itself
    '= terminated local of shelved
    '= terminated shelved
    '= Nothing
End Sub
Run
'= terminated local
'= terminated element
'= terminated owner
