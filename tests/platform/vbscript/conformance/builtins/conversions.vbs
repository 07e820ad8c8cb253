' Conversions and rounding.
WScript.Echo CBool(1), CBool(0), CBool("True"), CBool("false"), CBool("2")
'= True False True False True
WScript.Echo CByte(255.4), CInt(2.5), CInt(3.5), CInt(-2.5), CLng("123"), CInt("  42 ")
'= 255 2 4 -2 123 42
WScript.Echo TypeName(CSng(1.5)), CSng(1.1), CDbl("1.5E2"), CCur(1.23456), TypeName(CCur(1))
'= Single 1.1 150 1.2346 Currency
WScript.Echo CStr(1.5), CStr(True), CStr(-0.25), CStr(1E+20), TypeName(CStr(5))
'= 1.5 True -0.25 1E+20 String
WScript.Echo CDate("2003-01-02"), CDate("January 2, 2003"), Year(CDate(37623))
'= 1/2/2003 1/2/2003 2003
WScript.Echo Int(2.7), Int(-2.7), Fix(2.7), Fix(-2.7), TypeName(Int(2.7)), TypeName(Int(2))
'= 2 -3 2 -2 Double Integer
WScript.Echo Round(2.5), Round(3.5), Round(2.567, 2), Round(-1.5), Round(7)
'= 2 4 2.57 -2 7
WScript.Echo Abs(-3), Abs(2.5), Abs(-32768), TypeName(Abs(-32768)), IsNull(Abs(Null))
'= 3 2.5 32768 Long True
WScript.Echo Sgn(-4), Sgn(0), Sgn(0.5)
'= -1 0 1
WScript.Echo Hex(255), Hex(-1), Hex(CLng(-1)), Hex(65536), Oct(8), Oct(-1)
'= FF FFFF FFFFFFFF 10000 10 177777
On Error Resume Next
Dim x
x = CInt("abc") : WScript.Echo Err.Number : Err.Clear
'= 13
x = CByte(256) : WScript.Echo Err.Number : Err.Clear
'= 6
x = CLng(3000000000) : WScript.Echo Err.Number : Err.Clear
'= 6
x = CBool("maybe") : WScript.Echo Err.Number : Err.Clear
'= 13
x = CDate("nonsense") : WScript.Echo Err.Number : Err.Clear
'= 13
x = CBool("") : WScript.Echo Err.Number : Err.Clear
'= 13
x = CCur(1E+20) : WScript.Echo Err.Number : Err.Clear
'= 6
x = CSng(1E+300) : WScript.Echo Err.Number : Err.Clear
'= 6
x = CByte(-1) : WScript.Echo Err.Number : Err.Clear
'= 6
x = CInt(Null) : WScript.Echo Err.Number : Err.Clear
'= 94
x = Hex(4294967296) : WScript.Echo Err.Number : Err.Clear
'= 6
On Error GoTo 0
WScript.Echo CStr(0.1 + 0.2), CInt(True), CInt(Empty), CLng("&H10"), CDbl("  2.5 "), CStr(#1/2/2003 3:04:05 PM#), CStr(#3:04:05 PM#)
'= 0.3 -1 0 16 2.5 1/2/2003 3:04:05 PM 3:04:05 PM
WScript.Echo Round(-2.5), Round(0.125, 2), TypeName(Round(2.5)), TypeName(Round(CInt(3))), Hex(255.5), Hex(-32769), IsNull(Hex(Null))
'= -2 0.12 Double Integer 100 FFFF7FFF True
WScript.Echo Hex(-2147483648), Oct(-32768), Hex(CByte(255)), Hex(Empty), Oct(7.5), Hex(32768)
'= 80000000 37777700000 FF 0 10 8000
WScript.Echo TypeName(Sgn(2.5)), Abs("-3"), Int("2.5"), Fix("-2.5"), IsNull(Int(Null)), IsNull(Fix(Null))
'= Integer 3 2 -2 True True
' Int, Fix, Abs and Round keep the numeric subtype.
WScript.Echo TypeName(Int(CCur(2.5))), TypeName(Fix(CSng(2.5))), TypeName(Int(#1/2/2003 3:00:00 PM#)), Int(#1/2/2003 3:00:00 PM#), TypeName(Int("2.5")), TypeName(Int(True))
'= Currency Single Date 1/2/2003 Double Integer
WScript.Echo TypeName(Int(Empty)), TypeName(Abs(CCur(-1))), TypeName(Abs(True)), TypeName(Round(CCur(2.555), 2)), Round(CCur(2.555), 2), TypeName(Round("2.5"))
'= Integer Currency Integer Currency 2.56 Double
' Numbers as text: 15 significant digits for Double, 7 for Single.
WScript.Echo 1234567890123456, 0.1 + 0.7, -1E-5, 1E+16 / 3, CSng(123456789), CSng(1E-8), 999999999999999, 0.000123456789012345678
'= 1.23456789012346E+15 0.8 -1E-05 3.33333333333333E+15 1.234568E+08 1E-08 999999999999999 0.000123456789012346
