' Dictionary work: word counts over generated keys.
Function Main()
    Dim d, i, k, total
    Set d = CreateObject("Scripting.Dictionary")
    For i = 1 To 200000
        k = "k" & (i Mod 5000)
        If d.Exists(k) Then
            d(k) = d(k) + 1
        Else
            d.Add k, 1
        End If
    Next
    total = 0
    For Each k In d.Keys
        total = total + d(k)
    Next
    Main = d.Count & " " & total
End Function
