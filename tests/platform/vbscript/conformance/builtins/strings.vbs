' The string family.
WScript.Echo Len("hello"), Len(123), IsNull(Len(Null)), Len("")
'= 5 3 True 0
WScript.Echo Left("hello", 2), Right("hello", 3), Mid("hello", 2, 3), Mid("hello", 4), Mid("hi", 5) & "|"
'= he llo ell lo |
WScript.Echo InStr("hello", "l"), InStr(4, "hello", "l"), InStr("hello", "z"), InStr(1, "HeLLo", "ll", 1), InStr("abc", "")
'= 3 4 0 3 1
WScript.Echo InStrRev("hello", "l"), InStrRev("hello", "l", 3), InStrRev("abcabc", "abc")
'= 4 3 4
WScript.Echo Replace("a-b-c", "-", "+"), Replace("a-b-c", "-", "+", 1, 1), Replace("aXbxc", "x", "_", 1, -1, 1), Replace("abcabc", "b", "", 3)
'= a+b+c a+b-c a_b_c cac
Dim parts
parts = Split("a,b,,c", ",")
WScript.Echo UBound(parts), parts(3), Join(parts, "|"), UBound(Split("")), Join(Split("x y z"))
'= 3 c a|b||c -1 x y z
WScript.Echo Join(Split("a,b,c,d", ",", 2), "|"), Join(Split("aXbxc", "x", -1, 1), "|")
'= a|b,c,d a|b|c
WScript.Echo Join(Filter(Array("apple", "banana", "cherry"), "an")), Join(Filter(Array("apple", "banana"), "an", False))
'= banana apple
WScript.Echo UCase("MiXed"), LCase("MiXed"), "[" & Trim("  a b  ") & "]", "[" & LTrim("  a ") & "]", "[" & RTrim(" a  ") & "]"
'= MIXED mixed [a b] [a ] [ a]
WScript.Echo "[" & Space(3) & "]", String(3, "ab"), String(2, 65), StrReverse("abc")
'= [   ] aaa AA cba
WScript.Echo StrComp("a", "b"), StrComp("b", "a"), StrComp("A", "a"), StrComp("A", "a", 1), IsNull(StrComp(Null, "a"))
'= -1 1 -1 0 True
WScript.Echo Asc("A"), AscW("€"), Asc("€"), Chr(65), ChrW(8364), Chr(128) = ChrW(8364)
'= 65 8364 128 A € True
WScript.Echo Escape("a b&c/ü€"), Unescape("a%20b%26c%u20AC")
'= a%20b%26c/%FC%u20AC a b&c€
WScript.Echo "x" & vbTab & "y", Len(vbCrLf), vbNullString = ""
'= x	y 2 True
WScript.Echo Left("ab", 5), Right("ab", 5), Mid("abc", 2, 10), "[" & Space(0) & String(0, "x") & "]", Asc("ABC"), Join(Array(1, 2.5, True), "-")
'= ab ab bc [] 65 1-2.5-True
WScript.Echo Join(Filter(Array("Apple", "apricot", "Banana"), "AP", True, vbTextCompare), ","), StrComp("abc", "ABD", vbTextCompare), InStr(1, "abc", "C", vbBinaryCompare)
'= Apple,apricot -1 0
WScript.Echo Escape("~!"), Unescape("%zz%41"), Replace("abc", "a", "b", 5) = ""
'= %7E%21 %zzA True
' Unescape at the ends of a text and across its long stretches without a '%'.
WScript.Echo Unescape("%41%u0042%"), Unescape("%4"), Unescape("%u004"), Unescape("%%41%u%41"), Unescape(12.5)
'= AB% %4 %u004 %A%uA 12.5
WScript.Echo Len(Unescape(String(70000, "a") & "%41")), Right(Unescape(String(65534, "a") & "%41%u0042"), 3), Mid(Unescape(String(65535, "a") & "%u0041b"), 65535)
'= 70001 aAB aAb
' A Replace that finds nothing gives the text back; changing it leaves the original.
kept = "abc" : copy = Replace(kept, "z", "q") : copy = copy & "!"
WScript.Echo kept, copy, TypeName(Replace(123, "9", "x")), Replace("abc", "z", "y", 2), TypeName(Replace(1, "", "x"))
'= abc abc! String bc String
WScript.Echo LCase("ÄÖÜ"), UCase("straße"), StrComp("ä", "Ä", vbTextCompare), Trim(vbTab & "x ") = vbTab & "x"
'= äöü STRAßE 0 True
WScript.Echo "[" & Space(3.6) & "]", Left("abc", 1.5), Mid("abcdef", 2.5, 2), String(2.5, "x"), Chr(65.5), Len(#1/2/2003#), Len(True), Len(Empty)
'= [    ] ab bc xx B 8 4 0
WScript.Echo Split("a||b", "||")(1), UBound(Split("abc", "")), Join(Split("a b  c"), "|"), InStr(2, "abcabc", "a"), InStrRev("abcabc", "a", 3), InStrRev("abc", "abcd"), InStr("", "a")
'= b 0 a|b||c 4 1 0 0
' Null passes through most of the family; Replace and StrReverse refuse it.
WScript.Echo IsNull(Left(Null, 1)), IsNull(Mid(Null, 1)), IsNull(UCase(Null)), IsNull(Trim(Null)), IsNull(InStr("a", Null)), IsNull(InStrRev(Null, "a"))
'= True True True True True True
On Error Resume Next
Dim x
x = Replace(Null, "a", "b") : WScript.Echo Err.Number : Err.Clear
'= 94
x = StrReverse(Null) : WScript.Echo Err.Number : Err.Clear
'= 94
x = Asc(Null) : WScript.Echo Err.Number : Err.Clear
'= 94
x = Space(-1) : WScript.Echo Err.Number : Err.Clear
'= 5
x = Left("a", -1) : WScript.Echo Err.Number : Err.Clear
'= 5
x = Asc("") : WScript.Echo Err.Number : Err.Clear
'= 5
x = Chr(300) : WScript.Echo Err.Number : Err.Clear
'= 5
