' String building, slicing and searching.
Function Main()
    Dim s, i, found, parts
    s = ""
    found = 0
    For i = 1 To 300000
        s = s & Chr(65 + i Mod 26)
        If Len(s) > 2000 Then s = Mid(s, 1001)
        If InStr(s, "XYZ") > 0 Then found = found + 1
    Next
    parts = Split(LCase(s), "a")
    Main = found & " " & UBound(parts) & " " & Len(Replace(s, "B", "bb"))
End Function
