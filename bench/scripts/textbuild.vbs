' Text built piece by piece: lists joined with separators in loops, a line
' grown at its front and its end, and one text taken apart again.
Function Main()
    Dim i, j, line, list, block, total
    total = 0
    For i = 1 To 3000
        list = ""
        For j = 1 To 12
            If list <> "" Then list = list & ", "
            list = list & "Skill" & j & " +" & ((i + j) Mod 17)
        Next
        line = "Skills: " & list
        line = "<b>" & line & "</b>"
        total = total + Len(line)
    Next
    block = ""
    For i = 1 To 20000
        block = block & "Line " & i & vbCrLf
    Next
    list = Split(block, vbCrLf)
    For i = 0 To UBound(list)
        If InStr(list(i), "7") > 0 Then total = total + 1
    Next
    Main = total & " " & Len(block)
End Function
