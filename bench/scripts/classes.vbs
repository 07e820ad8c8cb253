' Class instances: objects made in a loop, property Get/Let and method calls.
Class Creature
    Private mHp, mLevel
    Public Name

    Private Sub Class_Initialize()
        mHp = 0
        mLevel = 1
    End Sub

    Public Property Get HitPoints()
        HitPoints = mHp
    End Property

    Public Property Let HitPoints(v)
        If v < 0 Then v = 0
        mHp = v
    End Property

    Public Property Get Level()
        Level = mLevel
    End Property

    Public Sub LevelUp(dieSize)
        mLevel = mLevel + 1
        mHp = mHp + (mLevel * 7) Mod dieSize + 1
    End Sub

    Public Function Hits(armourClass)
        Hits = mLevel + 10 >= armourClass
    End Function
End Class

Function Main()
    Dim i, j, c, total, hits, party(99)
    total = 0
    hits = 0
    For i = 1 To 30000
        Set c = New Creature
        c.Name = "Orc"
        c.HitPoints = i Mod 13
        For j = 1 To 5
            c.LevelUp 8
            If c.Hits(14) Then hits = hits + 1
        Next
        c.HitPoints = c.HitPoints - 30
        total = total + c.HitPoints + c.Level
        Set party(i Mod 100) = c
    Next
    Main = total & " " & hits & " " & party(7).Name
End Function
