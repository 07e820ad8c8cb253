' Nested loops with integer and floating arithmetic.
Function Main()
    Dim i, j, total, x
    total = 0
    x = 0
    For i = 1 To 2000
        For j = 1 To 1000
            total = (total + i * j) Mod 1000003
            x = x + j / i
        Next
    Next
    Main = total & " " & Int(x)
End Function
