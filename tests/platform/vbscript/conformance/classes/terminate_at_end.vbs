' Objects still referenced when the script ends are released, running Class_Terminate.
Class Noisy
    Public Name
    Private Sub Class_Terminate()
        WScript.Echo "bye " & Name
    End Sub
End Class
Dim a
Set a = New Noisy
a.Name = "a"
Sub Scoped()
    Dim b
    Set b = New Noisy
    b.Name = "local"
End Sub
Scoped
'= bye local
WScript.Echo "end of script"
'= end of script
'= bye a
