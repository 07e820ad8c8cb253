' RegExp over texts with lone surrogates: each is one code unit, which matches
' go around, and which "." and negated classes match; a valid pair stays one
' character.
Dim re, s, m, found
Set re = New RegExp
re.Global = True
s = "abc" & ChrW(&HD800) & " abc"
re.Pattern = "abc"
WScript.Echo re.Test(s), re.Execute(s).Count, re.Execute(s)(1).FirstIndex, re.Replace(s, "x") = "x" & ChrW(&HD800) & " x"
'= True 2 5 True
' A lone low surrogate first, a valid pair, a letter, a lone high surrogate last.
re.Pattern = "."
found = ""
For Each m In re.Execute(ChrW(&HDC00) & ChrW(&HD83D) & ChrW(&HDE00) & "a" & ChrW(&HD800))
    found = found & m.FirstIndex & ":" & m.Length & " "
Next
WScript.Echo found
'= 0:1 1:2 3:1 4:1
re.Pattern = "c.\s"
Set m = re.Execute(s)(0)
WScript.Echo m.FirstIndex, m.Length, AscW(Mid(m.Value, 2, 1))
'= 2 3 -10240
re.Pattern = "[^a-z ]"
WScript.Echo re.Replace(s, "?"), re.Execute(s & ChrW(&HDFFF)).Count, Len(re.Replace(s, "$&$&"))
'= abc? abc 2 9
' Case and classes of letters beyond ASCII, next to lone surrogates.
re.IgnoreCase = True
re.Pattern = ChrW(233) & "+|" & ChrW(963)
WScript.Echo re.Execute(ChrW(201) & ChrW(201) & ChrW(&HD800) & ChrW(931) & ChrW(962) & ChrW(&HDC00)).Count
'= 3
re.Pattern = "[" & ChrW(224) & "-" & ChrW(254) & "]+"
WScript.Echo re.Replace(ChrW(192) & ChrW(233) & ChrW(&HDFFF) & ChrW(201) & "z", "-") = "-" & ChrW(&HDFFF) & "-z"
'= True
