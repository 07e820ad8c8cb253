' Text read as a number the way the Windows conversions read it (US settings).
WScript.Echo IsNumeric("1,000"), CLng("1,000"), IsNumeric("(5)"), CDbl("(5)"), IsNumeric("$1"), CCur("$1,234.50")
'= True 1000 True -5 True 1234.5
