' Global RegExp searches over a long text with a lone surrogate in it: a
' match at every character, the words, and each pair of words swapped.
Function Main()
    Dim re, half, s, chars, words, swapped
    half = Replace(String(3000, "x"), "x", "Alpha beta, gamma 42; ")
    s = half & ChrW(&HD800) & half
    Set re = New RegExp
    re.Global = True
    re.Pattern = "."
    chars = re.Execute(s).Count
    re.Pattern = "\w+"
    words = re.Execute(s).Count
    re.Pattern = "(\w+) (\w+)"
    swapped = re.Replace(s, "$2 $1")
    Main = chars & " " & words & " " & Len(swapped) & " " & Left(swapped, 20)
End Function
