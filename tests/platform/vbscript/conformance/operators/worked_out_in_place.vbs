' Comparisons of a computed value with a variable or literal, and whole-number
' arithmetic assigned to a variable, behave as the general rules do.
Dim x
Function RaiseX()
    x = 10
    RaiseX = 5
End Function

Class Box
    Private mValue
    Public Default Property Get Value()
        Value = mValue
    End Property
    Public Property Let Value(v)
        mValue = v
    End Property
End Class

Function MakeBox(v)
    Set MakeBox = New Box
    MakeBox.Value = v
End Function

Sub Comparisons()
    Dim n, e, s
    x = 1
    ' The variable on the right is read after the call on the left.
    If RaiseX() > x Then WScript.Echo "read before" Else WScript.Echo "read after"
    '= read after
    n = Null
    If Len(n) > 0 Then WScript.Echo "null true" Else WScript.Echo "null false"
    If Len(n) <= 0 Then WScript.Echo "null true" Else WScript.Echo "null false"
    '= null false
    '= null false
    If Len(e) = 0 And Len(e) >= e Then WScript.Echo "empty"
    '= empty
    If MakeBox(7) = 7 And MakeBox(3) < x Then WScript.Echo "default member"
    '= default member
    s = "9"
    If Len(s) < s Then WScript.Echo "number below text"
    '= number below text
    If Mid("123", 1) > 5 Then WScript.Echo "as numbers: wrong" Else WScript.Echo "as text"
    '= as text
    If CDbl(Len("ab")) = 2 And Abs(-1.5) > 1 And CLng(3) <> 4 Then WScript.Echo "numbers"
    '= numbers
End Sub
Comparisons

Sub Arithmetic()
    Dim a, b, c, o
    a = 32767 : b = 1
    c = a + b
    WScript.Echo c, TypeName(c)
    '= 32768 Long
    a = 2147483647 : c = a + b
    WScript.Echo c, TypeName(c)
    '= 2147483648 Double
    a = 65536 : c = a * a
    WScript.Echo c, TypeName(c)
    '= 4294967296 Double
    a = -7 : b = 2
    c = a \ b : WScript.Echo c, TypeName(c)
    c = a Mod b : WScript.Echo c, TypeName(c)
    c = a - b : WScript.Echo c, TypeName(c)
    '= -3 Integer
    '= -1 Integer
    '= -9 Integer
    a = -32768 : b = -1
    c = a \ b : WScript.Echo c, TypeName(c)
    '= 32768 Long
    a = CByte(200) : b = CByte(100)
    c = a + b : WScript.Echo c, TypeName(c)
    '= 300 Integer
    On Error Resume Next
    a = 7 : b = 0 : c = "kept"
    c = a \ b
    WScript.Echo Err.Number, c
    '= 11 kept
    Err.Clear
    c = a Mod b
    WScript.Echo Err.Number, c
    '= 11 kept
    On Error GoTo 0
    ' A variable holding an object: its default property takes the result.
    Set o = New Box
    a = 2 : b = 3
    o = a * b
    WScript.Echo TypeName(o), o.Value
    '= Box 6
End Sub
Arithmetic

' Arithmetic over arithmetic, with fractions, in assignments and comparisons,
' behaves as the general rules do.
Class Counter
    Private mA
    Public Function Step()
        mA = (mA + 1) * 2
        If (mA - 1) * 2 > 5 Then Step = "big " & mA Else Step = "small " & mA
    End Function
End Class

Sub NestedArithmetic()
    Dim a, b, c, d, x, e, s, o, arr(3), k
    a = 32767 : b = 1 : c = 3
    d = (a + b) * 2 : WScript.Echo d, TypeName(d)
    '= 65536 Long
    d = (c + b) - c : WScript.Echo d, TypeName(d)
    '= 1 Integer
    d = (a * 65536) * 2 : WScript.Echo d, TypeName(d)
    '= 4294836224 Double
    d = (2147483647 + b) + 1 : WScript.Echo d, TypeName(d)
    '= 2147483649 Double
    d = (c + b) / 2 : WScript.Echo d, TypeName(d)
    '= 2 Double
    x = 0.5
    d = x + c / 2 : WScript.Echo d, TypeName(d)
    '= 2 Double
    d = (x + c) * 2 : WScript.Echo d, TypeName(d)
    '= 7 Double
    d = (x + c) Mod 3 : WScript.Echo d, TypeName(d)
    '= 1 Long
    d = (x * 5) \ 1 : WScript.Echo d, TypeName(d)
    '= 2 Long
    d = (e + 1) * 2 : WScript.Echo d, TypeName(d)
    '= 2 Integer
    d = (True + 1) * c : WScript.Echo d, TypeName(d)
    '= 0 Integer
    s = "5"
    d = (s + 1) * 2 : WScript.Echo d, TypeName(d)
    '= 12 Double
    arr(0) = "3" : arr(1) = 4 : arr(2) = 2.5 : k = 1
    d = (arr(0) + 1) * 2 : WScript.Echo d, TypeName(d)
    '= 8 Double
    d = arr(k) + arr(k + 1) * 2 : WScript.Echo d, TypeName(d)
    '= 9 Double
    d = (arr(k) - 1) * arr(k) : WScript.Echo d, TypeName(d)
    '= 12 Integer
    If (arr(k) + 1) * 2 > 9.5 Then WScript.Echo "element above" Else WScript.Echo "element below"
    '= element above
    If c + 1 < x * 10 Then WScript.Echo "fraction above" Else WScript.Echo "fraction below"
    '= fraction above
    If (s + 1) > 5 Then WScript.Echo "text as number"
    '= text as number
    If c * 2 = 6 And c / 2 = 1.5 And (c + 1) \ 2 <> 3 Then WScript.Echo "comparisons"
    '= comparisons
    d = -x * (c + 1) : WScript.Echo d, TypeName(d)
    '= -2 Double
    Set o = New Box
    o = (c + 1) * 2
    WScript.Echo TypeName(o), o.Value
    '= Box 8
    Dim counter : Set counter = New Counter
    WScript.Echo counter.Step(), counter.Step()
    '= small 2 big 6
    On Error Resume Next
    b = 0 : d = "kept"
    d = (c + 1) / b : WScript.Echo Err.Number, d
    '= 11 kept
    Err.Clear
    d = (c - c) / b : WScript.Echo Err.Number, d
    '= 6 kept
    Err.Clear
    d = (c + 1) Mod b : WScript.Echo Err.Number, d
    '= 11 kept
    Err.Clear
    x = 1E+308
    d = (x + 1) * 10 : WScript.Echo Err.Number, d
    '= 6 kept
    Err.Clear
    If (x * 10) > 1 Then WScript.Echo "then" Else WScript.Echo "else"
    WScript.Echo Err.Number
    '= then
    '= 6
End Sub
NestedArithmetic
