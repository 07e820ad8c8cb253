' Scripting.Dictionary.
Dim d, k
Set d = CreateObject("Scripting.Dictionary")
d.Add "b", 2
d.Add "a", 1
d("c") = 3
WScript.Echo d.Count, d("a"), d.Item("c"), d.Exists("b"), d.Exists("B"), TypeName(d)
'= 3 1 3 True False Dictionary
For Each k In d
    WScript.Echo k, d(k)
Next
'= b 2
'= a 1
'= c 3
WScript.Echo Join(d.Keys, ","), Join(d.Items, ",")
'= b,a,c 2,1,3
d.Key("a") = "z"
d.Remove "b"
WScript.Echo Join(d.Keys, ","), d.Count
'= z,c 2
WScript.Echo IsEmpty(d("missing")), d.Count
'= True 3
d.RemoveAll
d.CompareMode = vbTextCompare
d.Add "Key", 1
WScript.Echo d.Exists("KEY"), d.CompareMode
'= True 1
d.RemoveAll
d.Add 1, "one"
WScript.Echo d(1), d.Exists("1"), d.Exists(1.0)
'= one False True
Dim obj
Set obj = New RegExp
Set d(obj) = obj
WScript.Echo TypeName(d(obj))
'= IRegExp2
d.RemoveAll
d.Item("x") = 1
d.Add "y", 2
WScript.Echo d.Items()(1), d.Keys()(0), d.Item("x"), TypeName(d.Keys)
'= 2 x 1 Variant()
Dim t, item, items
Set t = CreateObject("scripting.dictionary")
WScript.Echo UBound(t.Keys), UBound(t.Items), t.CompareMode, TypeName(t)
'= -1 -1 0 Dictionary
t.CompareMode = vbTextCompare
t.Add "Key", 1 : t.Add "Other", 2
t.Remove "KEY"
t("OTHER") = 5
WScript.Echo t.Count, t.Exists("key"), t.Keys()(0), t("other")
'= 1 False Other 5
' Numeric keys match by value whatever their subtype.
t.Add CLng(7), "seven"
WScript.Echo t.Exists(7), t(CByte(7))
'= True seven
For Each item In t.Items : items = items & item & ";" : Next
WScript.Echo items
'= 5;seven;
On Error Resume Next
d.Key("x") = "y" : WScript.Echo Err.Number : Err.Clear
'= 457
d.Key("nope") = "q" : WScript.Echo Err.Number : Err.Clear
'= 32811
d.CompareMode = vbBinaryCompare : WScript.Echo Err.Number, Err.Description : Err.Clear
'= 5 Invalid procedure call or argument
