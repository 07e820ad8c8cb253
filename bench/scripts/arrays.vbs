' Array work: a sieve and an insertion sort.
Function Main()
    Dim n, flags(), i, j, count, a(1999), key
    n = 1000000
    ReDim flags(n)
    count = 0
    For i = 2 To n
        If Not flags(i) Then
            count = count + 1
            For j = i * 2 To n Step i
                flags(j) = True
            Next
        End If
    Next
    For i = 0 To 1999
        a(i) = (i * 7919) Mod 2003
    Next
    For i = 1 To 1999
        key = a(i)
        j = i - 1
        Do While j >= 0
            If a(j) <= key Then Exit Do
            a(j + 1) = a(j)
            j = j - 1
        Loop
        a(j + 1) = key
    Next
    Main = count & " " & a(0) & " " & a(1999)
End Function
