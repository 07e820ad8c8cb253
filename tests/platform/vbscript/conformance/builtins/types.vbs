' VarType, TypeName and the Is... tests.
Dim e, o, arr(1)
Set o = CreateObject("Scripting.Dictionary")
WScript.Echo VarType(e), VarType(Null), VarType(1), VarType(70000), VarType(1.5), VarType(CSng(1)), VarType(CCur(1))
'= 0 1 2 3 5 4 6
WScript.Echo VarType(Now), VarType("s"), VarType(o), VarType(True), VarType(CByte(1)), VarType(arr), VarType(Nothing)
'= 7 8 9 11 17 8204 9
WScript.Echo TypeName(e), TypeName(Null), TypeName(o), TypeName(Nothing), TypeName(arr), TypeName(True), TypeName(CByte(1))
'= Empty Null Dictionary Nothing Variant() Boolean Byte
WScript.Echo IsArray(arr), IsArray(e), IsEmpty(e), IsEmpty(""), IsNull(Null), IsObject(o), IsObject(Nothing), IsObject(1)
'= True False True False True True True False
WScript.Echo IsNumeric("12.5"), IsNumeric("1e3"), IsNumeric("abc"), IsNumeric(""), IsNumeric(Empty), IsNumeric(True), IsNumeric("&HFF")
'= True True False False True True True
WScript.Echo IsDate("1/2/2003"), IsDate("hello"), IsDate(#1/1/2000#), IsDate(5)
'= True False True False
WScript.Echo TypeName(1), TypeName(70000), TypeName(CSng(1)), TypeName(1.5), TypeName(CCur(1)), TypeName(Now), TypeName("s"), TypeName(Array())
'= Integer Long Single Double Currency Date String Variant()
Class Thing
End Class
Dim dyn()
ReDim dyn(1, 2)
WScript.Echo TypeName(New Thing), VarType(New Thing), VarType(dyn), VarType(Array(1)), VarType(Empty) = vbEmpty, VarType(1.5) = vbDouble
'= Thing 9 8204 8204 True True
WScript.Echo IsNumeric(" 12 "), IsNumeric(Null), IsNumeric(#1/1/2000#), IsNumeric("-1.5e-3"), IsNumeric("1 2"), IsNumeric(".")
'= True False False True False False
WScript.Echo IsDate(Null), IsEmpty(Null), IsObject(Empty), IsArray(Null), IsDate("2003-01-02"), IsDate("January 2003")
'= False False False False True True
