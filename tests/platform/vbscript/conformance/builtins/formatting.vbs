' FormatNumber, FormatCurrency, FormatPercent.
WScript.Echo FormatNumber(1234.567), FormatNumber(1234.567, 1), FormatNumber(0.5, 2, 0), FormatNumber(-5, 0, , -1)
'= 1,234.57 1,234.6 .50 (5)
WScript.Echo FormatNumber(1234567, 0, , , 0), FormatNumber(-0.001, 2)
'= 1234567 0.00
WScript.Echo FormatCurrency(1234.5), FormatCurrency(-3), FormatPercent(0.256), FormatPercent(1, 0)
'= $1,234.50 ($3.00) 25.60% 100%
