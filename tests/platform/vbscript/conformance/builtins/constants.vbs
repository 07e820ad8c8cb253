' The vb... constants.
WScript.Echo vbCr = Chr(13), vbLf = Chr(10), vbNewLine = vbCrLf, vbNullChar = Chr(0), vbFormFeed = Chr(12), vbVerticalTab = Chr(11)
'= True True True True True True
WScript.Echo vbBinaryCompare, vbTextCompare, vbTrue, vbFalse, vbUseDefault
'= 0 1 -1 0 -2
WScript.Echo vbUseSystemDayOfWeek, vbSunday, vbMonday, vbSaturday, vbUseSystem, vbFirstJan1, vbFirstFourDays, vbFirstFullWeek
'= 0 1 2 7 0 1 2 3
WScript.Echo vbGeneralDate, vbLongDate, vbShortDate, vbLongTime, vbShortTime
'= 0 1 2 3 4
WScript.Echo vbEmpty, vbNull, vbInteger, vbLong, vbSingle, vbDouble, vbCurrency, vbDate, vbString
'= 0 1 2 3 4 5 6 7 8
WScript.Echo vbObject, vbError, vbBoolean, vbVariant, vbDataObject, vbDecimal, vbByte, vbArray
'= 9 10 11 12 13 14 17 8192
WScript.Echo vbOKOnly, vbOKCancel, vbAbortRetryIgnore, vbYesNoCancel, vbYesNo, vbRetryCancel
'= 0 1 2 3 4 5
WScript.Echo vbCritical, vbQuestion, vbExclamation, vbInformation, vbDefaultButton1, vbDefaultButton2, vbDefaultButton3, vbDefaultButton4, vbApplicationModal, vbSystemModal
'= 16 32 48 64 0 256 512 768 0 4096
WScript.Echo vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo
'= 1 2 3 4 5 6 7
WScript.Echo vbBlack, vbRed, vbGreen, vbYellow, vbBlue, vbMagenta, vbCyan, vbWhite, vbObjectError
'= 0 255 65280 65535 16711680 16711935 16776960 16777215 -2147221504
