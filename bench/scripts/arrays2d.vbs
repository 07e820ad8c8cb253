' Two-dimensional arrays: a table grown a row at a time with ReDim Preserve,
' then read and written by row and column.
Function Main()
    Dim t(), cols, rows, r, c, total, best
    cols = 6
    rows = 40000
    ReDim t(cols - 1, 0)
    For r = 0 To rows - 1
        If r > UBound(t, 2) Then ReDim Preserve t(cols - 1, r)
        For c = 0 To cols - 1
            t(c, r) = (r * 31 + c * 17) Mod 101
        Next
    Next
    For r = 0 To rows - 1
        total = 0
        For c = 0 To cols - 2
            total = total + t(c, r)
        Next
        t(cols - 1, r) = total
    Next
    total = 0
    best = 0
    For r = 1 To rows - 1
        If t(cols - 1, r) > t(cols - 1, best) Then best = r
        total = total + t(cols - 1, r) - t(0, r - 1)
    Next
    Main = total & " " & best & " " & UBound(t, 2)
End Function
