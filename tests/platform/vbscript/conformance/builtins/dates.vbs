' Date functions (fixed dates; Now/Date/Time/Timer only by type and range).
Dim d
d = DateSerial(2003, 1, 2) + TimeSerial(15, 4, 5)
WScript.Echo d, Year(d), Month(d), Day(d), Hour(d), Minute(d), Second(d), Weekday(d)
'= 1/2/2003 3:04:05 PM 2003 1 2 15 4 5 5
WScript.Echo DateSerial(2003, 13, 1), DateSerial(2003, 3, 0), TimeSerial(25, 0, 0)
'= 1/1/2004 2/28/2003 12/31/1899 1:00:00 AM
WScript.Echo DateAdd("m", 1, #1/31/2003#), DateAdd("yyyy", -1, #2/29/2004#), DateAdd("d", 10, #12/25/2003#), DateAdd("h", 3, #1/1/2003#)
'= 2/28/2003 2/28/2003 1/4/2004 1/1/2003 3:00:00 AM
WScript.Echo DateDiff("d", #1/1/2003#, #3/1/2003#), DateDiff("m", #1/31/2003#, #2/1/2003#), DateDiff("yyyy", #12/31/2002#, #1/1/2003#), DateDiff("h", #1/1/2003#, #1/2/2003#)
'= 59 1 1 24
WScript.Echo DatePart("q", #5/5/2003#), DatePart("y", #2/1/2003#), DatePart("w", #1/2/2003#), DatePart("ww", #1/5/2003#)
'= 2 32 5 2
WScript.Echo DateValue("1/2/2003 3:04 PM"), TimeValue("1/2/2003 3:04 PM"), CDate("15:30")
'= 1/2/2003 3:04:00 PM 3:30:00 PM
WScript.Echo MonthName(2), MonthName(2, True), WeekdayName(1), WeekdayName(2, True), WeekdayName(1, False, 2)
'= February Feb Sunday Mon Monday
WScript.Echo FormatDateTime(d, vbShortDate), FormatDateTime(d, vbLongTime), FormatDateTime(d, vbShortTime), FormatDateTime(d, vbLongDate)
'= 1/2/2003 3:04:05 PM 15:04 Thursday, January 02, 2003
WScript.Echo TypeName(Now), TypeName(Date), TypeName(Time), TypeName(Timer), Timer >= 0 And Timer < 86400, Int(Now) = Date
'= Date Date Date Single True True
WScript.Echo Weekday(#1/2/2003#, vbMonday), FormatDateTime(d), FormatDateTime(#1/2/2003#, vbGeneralDate), FormatDateTime(#3:04:05 PM#, vbGeneralDate)
'= 4 1/2/2003 3:04:05 PM 1/2/2003 3:04:05 PM
On Error Resume Next
d = MonthName(13) : WScript.Echo Err.Number : Err.Clear
'= 5
d = WeekdayName(8) : WScript.Echo Err.Number : Err.Clear
'= 5
d = DateAdd("x", 1, Now) : WScript.Echo Err.Number : Err.Clear
'= 5
d = DateValue("not a date") : WScript.Echo Err.Number : Err.Clear
'= 13
