' x = a & b over text the variable already holds: whatever shares that text keeps it.
Sub Locals()
    Dim a, b, d, arr(1), s
    a = "k1" : b = a : a = "k" & 2
    WScript.Echo a, b
    Set d = CreateObject("Scripting.Dictionary")
    a = "k" & 3 : d.Add a, 1 : a = "k" & 4 : d.Add a, 2
    WScript.Echo Join(d.Keys, ","), a
    s = "el" & 0 : arr(0) = s : s = "el" & 1
    WScript.Echo arr(0), s
    ' The variable itself as an operand.
    s = "bc" : s = "a" & s
    WScript.Echo s
    s = String(20, "x") : s = "b" & "c" : s = "a" & s
    WScript.Echo s
    s = "x" & s & "y"
    WScript.Echo s
    s = s & s
    WScript.Echo s
    ' Longer and shorter results, numbers and Null.
    s = String(100, "z") : s = "a" & "b"
    WScript.Echo s, Len(s)
    s = "ab" & String(50, "q")
    WScript.Echo Len(s), Right(s, 2)
    s = "n" : s = -12 & 3.5
    WScript.Echo s, TypeName(s)
    s = "v" : s = "a" & Null
    WScript.Echo s
    s = "v" : s = Null & Null
    WScript.Echo IsNull(s)
End Sub
Locals
'= k2 k1
'= k3,k4 k4
'= el0 el1
'= abc
'= abc
'= xabcy
'= xabcyxabcy
'= ab 2
'= 52 qq
'= -123.5 String
'= a
'= True
' A parameter passed by reference is the caller's variable.
Sub Prefix(x)
    x = "a" & x
End Sub
s = "bc" : Prefix s
WScript.Echo s
'= abc
' An operand that puts an object in the variable: its default property takes the text.
Class Box
    Private mValue
    Public Default Property Get Value()
        Value = mValue
    End Property
    Public Property Let Value(v)
        mValue = v
    End Property
    Public Sub Clear()
        mValue = ""
    End Sub
End Class
Dim bx
Set bx = New Box
Function Swap(v)
    Set v = bx
    Swap = "!"
End Function
Sub Local()
    Dim t
    t = "a"
    t = "b" & Swap(t)
    WScript.Echo TypeName(t), bx.Value
End Sub
Local
'= Box b!
' A field of the running instance.
Class Named
    Private mName
    Public Function Tag(part)
        mName = part & "."
        Tag = mName
    End Function
    Public Function Grow(part)
        mName = part & mName
        Grow = mName
    End Function
End Class
Dim nm, t1, t2
Set nm = New Named
t1 = nm.Tag("x") : t2 = nm.Tag("y")
WScript.Echo t1, t2, nm.Grow("w")
'= x. y. wy.
' s = s & a & b ...: the operands left to right after the text s held, Null
' adding nothing, and an operand that changes s does not change what went first.
Dim grown, calls
Function Touch(v)
    calls = calls & v
    grown = "changed"
    Touch = v
End Function
grown = "s" : calls = ""
grown = grown & "-" & Null & 1 & Touch("a") & Touch("b")
WScript.Echo grown, calls
grown = "t" : grown = grown & 1 & 2 & 3 & 4 & 5 & 6 & 7 & 8 & 9 & 10
WScript.Echo grown
'= s-1ab ab
'= t12345678910
' Pieces of every kind appended: fractions, Booleans, bytes, negative numbers,
' Empty and an object's default value.
Class Labelled
    Public Default Property Get Text()
        Text = "obj"
    End Property
End Class
Dim piece
Set piece = New Labelled
grown = "u" : grown = grown & 1.5 & True & CByte(7) & -32768 & Empty & piece
WScript.Echo grown
'= u1.5True7-32768obj
