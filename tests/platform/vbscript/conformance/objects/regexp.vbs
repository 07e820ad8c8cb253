' RegExp: Pattern, Global, IgnoreCase, Multiline, Test, Replace, Execute, SubMatches.
Dim re, m, matches
Set re = New RegExp
re.Pattern = "(\d+)-(\d+)"
WScript.Echo re.Test("from 10-20 to 30-40"), re.Test("none")
'= True False
WScript.Echo re.Replace("10-20 30-40", "$2..$1")
'= 20..10 30-40
re.Global = True
WScript.Echo re.Replace("10-20 30-40", "[$&]")
'= [10-20] [30-40]
Set matches = re.Execute("a 1-2 b 33-44")
WScript.Echo matches.Count, matches(1).Value, matches(1).FirstIndex, matches(1).Length, matches(1).SubMatches(0)
'= 2 33-44 8 5 33
For Each m In matches
    WScript.Echo m, m.SubMatches.Count
Next
'= 1-2 2
'= 33-44 2
re.Pattern = "^abc$"
re.IgnoreCase = True
WScript.Echo re.Test("ABC"), re.Test("x" & vbLf & "abc")
'= True False
re.Multiline = True
WScript.Echo re.Test("x" & vbLf & "abc")
'= True
Dim fresh, sm
Set fresh = New RegExp
WScript.Echo fresh.Pattern = "", fresh.Global, fresh.IgnoreCase, fresh.Multiline, TypeName(fresh)
'= True False False False IRegExp2
' Without Global, Execute finds only the first match; an unmatched group is Empty.
fresh.Pattern = "(a)(x)?"
Set matches = fresh.Execute("bab a")
WScript.Echo matches.Count, TypeName(matches), TypeName(matches(0)), TypeName(matches(0).SubMatches), matches.Item(0).Value, IsEmpty(matches(0).SubMatches(1))
'= 1 IMatchCollection2 IMatch2 ISubMatches a True
For Each sm In matches(0).SubMatches
    WScript.Echo "[" & sm & "]"
Next
'= [a]
'= []
fresh.Pattern = "Z"
WScript.Echo fresh.Execute("abc").Count, fresh.Replace("zaz", "-")
'= 0 zaz
fresh.IgnoreCase = True : fresh.Global = True
WScript.Echo fresh.Replace("zaz", "-"), fresh.Replace("az", "$$"), fresh.Pattern, fresh.Global
'= -a- a$ Z True
fresh.Pattern = "b" : fresh.IgnoreCase = False
WScript.Echo fresh.Replace("abc", "[$`|$']"), fresh.Replace("abc", "\n")
'= a[a|c]c a\nc
fresh.Pattern = "(\w)(\d)?"
WScript.Echo fresh.Replace("a", "<$2>"), fresh.Replace("x9", "$2$1")
'= <> 9x
fresh.Pattern = "\d+(?=px)"
WScript.Echo fresh.Replace("10px 20em 30px", "N")
'= Npx 20em Npx
fresh.Pattern = "^(\w+)=(\w*)$" : fresh.Multiline = True
For Each m In fresh.Execute("a=1" & vbLf & "b=two" & vbLf & "bad line")
    WScript.Echo m.SubMatches(0) & ":" & m.SubMatches(1)
Next
'= a:1
'= b:two
' Escapes and anchors as the Windows engine reads them.
fresh.Multiline = False
fresh.Pattern = "\x41\u0042" : WScript.Echo fresh.Test("xAB")
'= True
fresh.Pattern = "[\u0041-\u0043]+" : WScript.Echo fresh.Replace("zABCz", "-")
'= z-z
fresh.Pattern = "\cJ" : WScript.Echo fresh.Test(vbLf)
'= True
fresh.Pattern = "$" : WScript.Echo fresh.Replace("ab", "!")
'= ab!
fresh.Pattern = "\bx" : WScript.Echo fresh.Replace("x ax x", "_")
'= _ ax _
re.Pattern = "(unclosed"
On Error Resume Next
WScript.Echo re.Test("x")
WScript.Echo Err.Number, Err.Description
'= 5017 Syntax error in regular expression
' A search that exhausts the backtracking limit is an error, not a quiet miss.
Err.Clear
re.Pattern = "(a|aa)+c"
WScript.Echo re.Test(String(50000, "a") & "x" & "c")
WScript.Echo Err.Number
'= 28
Err.Clear
WScript.Echo re.Test(String(30, "a") & "c"), Err.Number
'= True 0
