' Sorting by hand: a selection sort of names, a bubble sort of numbers, and
' the rows of a two-dimensional table sorted by one column.
Function Main()
    Dim names(799), nums(1499), t(2, 799), i, j, best, tmp, c, n
    For i = 0 To 799
        names(i) = "N" & ((i * 7919) Mod 1009)
    Next
    For i = 0 To 798
        best = i
        For j = i + 1 To 799
            If LCase(names(j)) < LCase(names(best)) Then best = j
        Next
        tmp = names(i): names(i) = names(best): names(best) = tmp
    Next
    For i = 0 To 1499
        nums(i) = (i * 104729) Mod 1499
    Next
    n = 1499
    For i = 0 To n - 1
        For j = 0 To n - 1 - i
            If nums(j) > nums(j + 1) Then
                tmp = nums(j): nums(j) = nums(j + 1): nums(j + 1) = tmp
            End If
        Next
    Next
    For i = 0 To 799
        t(0, i) = "Row" & i
        t(1, i) = (i * 31) Mod 797
        t(2, i) = i Mod 7
    Next
    For i = 0 To 798
        For j = 0 To 798 - i
            If t(1, j) > t(1, j + 1) Then
                For c = 0 To 2
                    tmp = t(c, j): t(c, j) = t(c, j + 1): t(c, j + 1) = tmp
                Next
            End If
        Next
    Next
    Main = names(0) & " " & names(799) & " " & nums(0) & " " & nums(1499) & " " & t(0, 0) & " " & t(0, 799)
End Function
