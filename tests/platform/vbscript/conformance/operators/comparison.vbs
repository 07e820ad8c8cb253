' Comparisons of numbers, text, mixed operands, Empty, Null and objects.
Dim s, n
s = "10" : n = 10
WScript.Echo 1 < 2, "a" < "b", "B" < "a", "abc" = "abc", 2 <> 2
'= True True True True False
WScript.Echo s = 10, n = "10", s = n, n < s
'= True True False True
WScript.Echo Empty = 0, Empty = "", IsNull(Null = Null), IsNull(1 < Null)
'= True True True True
Dim o, p
Set o = CreateObject("Scripting.Dictionary")
Set p = o
WScript.Echo o Is p, o Is Nothing, Nothing Is Nothing
'= True False True
WScript.Echo 1 = 1.0, 3 >= 3, 4 <= 3, True = -1
'= True True False True
