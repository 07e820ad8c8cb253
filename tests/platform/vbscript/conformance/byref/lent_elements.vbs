' An array element passed ByRef stays the element of its array: writes to the
' array during the call keep the argument's write, and the array cannot be
' resized or erased until the call returns (error 10).
Dim b() : ReDim b(3)
Sub TouchOther(x)
    b(0) = 7
    x = 9
End Sub
TouchOther b(1)
WScript.Echo b(0), b(1)
'= 7 9
Sub CopyThenTouch(x)
    Dim c : c = b
    b(2) = "b"
    c(2) = "c"
    x = "written"
End Sub
CopyThenTouch b(3)
WScript.Echo b(2), b(3)
'= b written
Sub Grow(x)
    On Error Resume Next
    ReDim Preserve b(10)
    WScript.Echo "ReDim Preserve", Err.Number, Err.Description
    Err.Clear
    ReDim b(10)
    WScript.Echo "ReDim", Err.Number
    Err.Clear
    Erase b
    WScript.Echo "Erase", Err.Number
    On Error GoTo 0
    x = 42
End Sub
Grow b(1)
WScript.Echo b(1), UBound(b)
'= ReDim Preserve 10 This array is fixed or temporarily locked
'= ReDim 10
'= Erase 10
'= 42 3
Sub Nested(x)
    Inner b(1)
    x = x & "+outer"
End Sub
Sub Inner(y)
    y = "inner"
End Sub
Nested b(1)
WScript.Echo b(1)
'= inner+outer
' Once the call has returned the array is free again.
ReDim Preserve b(5)
WScript.Echo UBound(b), b(1)
'= 5 inner+outer
Dim grid() : ReDim grid(1, 1)
Sub GrowGrid(cell)
    On Error Resume Next
    ReDim Preserve grid(1, 4)
    WScript.Echo "grid", Err.Number
    cell = "kept"
End Sub
GrowGrid grid(1, 1)
WScript.Echo grid(1, 1), UBound(grid, 2)
'= grid 10
'= kept 1
