' Run-time errors caught with On Error Resume Next: number and description.
On Error Resume Next
Dim a(1), x, d, o
Sub Check(label)
    WScript.Echo label & ": " & Err.Number & " " & Err.Description
    Err.Clear
End Sub
x = Mid("abc", 0) : Check "mid 0"
'= mid 0: 5 Invalid procedure call or argument
x = CInt(40000) : Check "cint"
'= cint: 6 Overflow
x = a(5) : Check "index"
'= index: 9 Subscript out of range
x = 1 / 0 : Check "divide"
'= divide: 11 Division by zero
x = "abc" * 2 : Check "multiply text"
'= multiply text: 13 Type mismatch
x = CStr(Null) : Check "null"
'= null: 94 Invalid use of Null
x = o.Foo : Check "no object"
'= no object: 424 Object required
Set d = CreateObject("Scripting.Dictionary")
d.NoSuchMember : Check "no member"
'= no member: 438 Object doesn't support this property or method
x = Left("abc") : Check "arg count"
'= arg count: 450 Wrong number of arguments or invalid property assignment
Set o = CreateObject("Scripting.FileSystemObject") : Check "create"
'= create: 429 ActiveX component can't create object
x = NotDefinedFunction(1) : Check "undefined call"
'= undefined call: 13 Type mismatch
NotDefinedSub : Check "undefined sub"
'= undefined sub: 13 Type mismatch
Call NotDefinedSub() : Check "undefined call statement"
'= undefined call statement: 13 Type mismatch
Set x = 5 : Check "set number"
'= set number: 424 Object required
d.Add "k", 1 : d.Add "k", 2 : Check "duplicate key"
'= duplicate key: 457 This key is already associated with an element of this collection
d.Remove "missing" : Check "remove missing"
'= remove missing: 32811 Element not found
Dim fixed(2)
ReDim fixed(3) : Check "redim fixed"
'= redim fixed: 10 This array is fixed or temporarily locked
Dim grown()
ReDim grown(1, 1)
ReDim Preserve grown(2, 1) : Check "preserve first dimension"
'= preserve first dimension: 9 Subscript out of range
ReDim Preserve grown(1, 1, 1) : Check "preserve dimension count"
'= preserve dimension count: 9 Subscript out of range
x = New Unknown : Check "new unknown"
'= new unknown: 506 Class not defined
For Each x In 5 : Next : Check "for each number"
'= for each number: 451 Object not a collection
Set o = Nothing
x = o.Foo : Check "nothing"
'= nothing: 91 Object variable not set
Len = 5 : Check "assign to function"
'= assign to function: 501 Illegal assignment
Sub TwoArgs(a, b) : End Sub
TwoArgs 1 : Check "too few for a sub"
'= too few for a sub: 450 Wrong number of arguments or invalid property assignment
Class NoDefault
End Class
Set o = New NoDefault
x = o + 1 : Check "no default member"
'= no default member: 438 Object doesn't support this property or method
x = "text".Length : Check "member of text"
'= member of text: 424 Object required
x = GetRef("NoSuchProc") : Check "getref"
'= getref: 5 Invalid procedure call or argument
Class HugeField : Public cells(99999999999) : End Class
Set o = New HugeField : Check "field bound"
'= field bound: 6 Overflow
Err.Raise 70000 : Check "unknown number"
'= unknown number: 70000 Unknown runtime error
WScript.Echo "still running"
'= still running
