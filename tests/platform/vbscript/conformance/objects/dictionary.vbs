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
On Error GoTo 0
' The same members on a dictionary held in a local variable; a key passed
' to a default member is not changed by it.
Class Shelf
    Private mItems(3)
    Public Default Property Get Slot(i)
        Slot = mItems(i)
    End Property
    Public Property Let Slot(i, v)
        mItems(i) = v
        i = 0
    End Property
End Class
Sub LocalDictionary()
    Dim d, k, n, s
    Set d = CreateObject("Scripting.Dictionary")
    k = "a"
    d(k) = 1
    d(k) = d(k) + 1
    d.Add "b", 5
    WScript.Echo d.Exists(k), d.Exists("c"), d(k), d("b"), d.Count
    WScript.Echo IsEmpty(d("c")), d.Count
    On Error Resume Next
    d.Add k, 3
    WScript.Echo Err.Number
    On Error GoTo 0
    Set s = New Shelf
    n = 2
    s(n) = "two"
    WScript.Echo s(2), n
End Sub
LocalDictionary
'= True False 2 5 2
'= True 3
'= 457
'= two 2
' Many keys: the table grows; removing and renaming keys keeps the rest found.
Dim big, i, missing, order
Set big = CreateObject("Scripting.Dictionary")
For i = 1 To 1000
    big.Add "key" & i, i
Next
big.Add 5, "five" : big.Add 5.5, "half"
For i = 3 To 1000 Step 3
    big.Remove "key" & i
Next
big.Key("key2") = "two"
missing = 0
For i = 1 To 1000
    If big.Exists("key" & i) <> (i Mod 3 <> 0 And i <> 2) Then missing = missing + 1
Next
For i = 1 To 4 : order = order & big.Keys()(i - 1) & " " : Next
WScript.Echo big.Count, missing, big("two"), big(5), big(5.5), order
'= 669 0 2 five half key1 two key4 key5
big.RemoveAll
big.CompareMode = vbTextCompare
For i = 1 To 300
    big("Name" & i) = i
Next
missing = 0
For i = 1 To 300
    If big(UCase("name" & i)) <> i Then missing = missing + 1
Next
WScript.Echo big.Count, missing
'= 300 0
