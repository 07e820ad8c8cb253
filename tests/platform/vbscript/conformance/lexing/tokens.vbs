' Comments, continuation, separators, literals and bracketed names.
Rem a Rem comment
Dim x : x = 1 + _
    2   ' continued
WScript.Echo x
'= 3
WScript.Echo "say ""hi"""
'= say "hi"
WScript.Echo &HFF, &H10&, &O17, &HFFFF, &HFFFF&, &H8000
'= 255 16 15 -1 65535 -32768
WScript.Echo 1.5E3, .5, 1E-5, 123456789012
'= 1500 0.5 1E-05 123456789012
WScript.Echo TypeName(32767), TypeName(32768), TypeName(2147483648), TypeName(1.0)
'= Integer Long Double Double
Dim [my var]
[my var] = "bracketed"
WScript.Echo [my var]
'= bracketed
WScript.Echo #1/2/2003#, TypeName(#1/2/2003 3:04:05 PM#)
'= 1/2/2003 Date
wscript.echo UCASE("case insensitive keywords and names")
'= CASE INSENSITIVE KEYWORDS AND NAMES
If x = 3 Then WScript.Echo "a" : WScript.Echo "b"
'= a
'= b
WScript.Echo &O17&, &hff, &o10, 1.5e+3, 2E2, TypeName(&HFFFF&), TypeName(&H7FFFFFFF), &HFFFFFFFF
'= 15 255 8 1500 200 Long Long -1
WScript.Echo #2003-01-02#, #January 2, 2003#, #15:30#, #1/2/2003 15:30:00#
'= 1/2/2003 1/2/2003 3:30:00 PM 1/2/2003 3:30:00 PM
REM upper-case Rem
WScript.Echo "a" & _
    "b" _
    & "c" ' a comment with "quotes"
'= abc
