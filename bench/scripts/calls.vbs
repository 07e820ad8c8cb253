' Procedure calls: recursion and a small helper called in a loop.
Function Fib(n)
    If n < 2 Then
        Fib = n
    Else
        Fib = Fib(n - 1) + Fib(n - 2)
    End If
End Function

Function Clamp(v, lo, hi)
    If v < lo Then
        Clamp = lo
    ElseIf v > hi Then
        Clamp = hi
    Else
        Clamp = v
    End If
End Function

Function Main()
    Dim i, sum
    sum = 0
    For i = 1 To 300000
        sum = sum + Clamp(i Mod 100, 10, 90)
    Next
    Main = Fib(24) & " " & sum
End Function
