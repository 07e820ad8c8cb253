' Property and method calls on a few long-lived class instances: properties
' read and written, methods that call other methods through Me, and objects
' held in an array and reached through a property of another object.
Class Skill
    Public Name
    Private mRanks

    Public Property Get Ranks()
        Ranks = mRanks
    End Property

    Public Property Let Ranks(v)
        mRanks = v
    End Property

    Public Function Bonus(modifier)
        Bonus = mRanks + modifier
    End Function
End Class

Class Character
    Private mSkills(9)
    Private mDex

    Private Sub Class_Initialize()
        Dim i
        mDex = 14
        For i = 0 To 9
            Set mSkills(i) = New Skill
            mSkills(i).Name = "Skill" & i
            mSkills(i).Ranks = 0
        Next
    End Sub

    Public Property Get Dex()
        Dex = mDex
    End Property

    Public Property Get SkillAt(i)
        Set SkillAt = mSkills(i)
    End Property

    Public Function Modifier()
        Modifier = (Me.Dex - 10) \ 2
    End Function

    Public Sub AddRank(i)
        mSkills(i).Ranks = mSkills(i).Ranks + 1
    End Sub

    Public Function Total(i)
        Total = mSkills(i).Bonus(Modifier())
    End Function
End Class

Function Main()
    Dim c, i, k, sum
    Set c = New Character
    sum = 0
    For i = 1 To 100000
        k = i Mod 10
        c.AddRank k
        sum = sum + c.Total(k) + c.SkillAt(k).Ranks
    Next
    Main = sum & " " & c.SkillAt(3).Name & " " & c.SkillAt(3).Ranks
End Function
