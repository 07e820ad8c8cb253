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
' Now falls on today, which may turn at midnight between the two readings of it.
Dim today, instant : today = Date : instant = Now
WScript.Echo TypeName(Now), TypeName(Date), TypeName(Time), TypeName(Timer), Timer >= 0 And Timer < 86400, Int(instant) = today Or Int(instant) = Date
'= Date Date Date Single True True
WScript.Echo Weekday(#1/2/2003#, vbMonday), FormatDateTime(d), FormatDateTime(#1/2/2003#, vbGeneralDate), FormatDateTime(#3:04:05 PM#, vbGeneralDate)
'= 4 1/2/2003 3:04:05 PM 1/2/2003 3:04:05 PM
WScript.Echo DateAdd("q", 1, d), DateAdd("ww", 1, #1/2/2003#), DateAdd("w", 3, #1/2/2003#), DateAdd("y", 1, #1/2/2003#), DateAdd("n", 90, #1/2/2003#), DateAdd("s", -1, #1/2/2003#)
'= 4/2/2003 3:04:05 PM 1/9/2003 1/5/2003 1/3/2003 1/2/2003 1:30:00 AM 1/1/2003 11:59:59 PM
WScript.Echo DateDiff("n", #1/1/2003#, #1/1/2003 1:30:00 AM#), DateDiff("s", #1/1/2003#, #1/1/2003 0:01:00#), DateDiff("q", #1/1/2003#, #12/31/2003#), DateDiff("ww", #1/1/2003#, #1/31/2003#), DateDiff("w", #1/1/2003#, #1/31/2003#), DateDiff("d", #3/1/2003#, #1/1/2003#)
'= 90 60 3 4 4 -59
WScript.Echo DatePart("yyyy", d), DatePart("m", d), DatePart("d", d), DatePart("h", d), DatePart("n", d), DatePart("s", d), DatePart("ww", #12/31/2003#)
'= 2003 1 2 15 4 5 53
' Week numbers under the first-week-of-year rules: Jan 1, four days, full week.
WScript.Echo DatePart("ww", #1/1/2003#, vbSunday, vbFirstFullWeek), DatePart("ww", #1/5/2003#, vbSunday, vbFirstFullWeek), DatePart("ww", #1/1/2003#, vbMonday, vbFirstFourDays), DatePart("ww", #1/1/2005#, vbMonday, vbFirstFourDays)
'= 52 1 1 53
WScript.Echo DateSerial(99, 1, 1), DateSerial(30, 1, 1), TimeSerial(0, 90, 0), TimeSerial(1, -1, 0), Year(0), Month(0), Day(0), Hour(0.5), CDate(2.5)
'= 1/1/1999 1/1/1930 1:30:00 AM 12:59:00 AM 1899 12 30 12 1/1/1900 12:00:00 PM
WScript.Echo IsNull(Year(Null)), IsDate("2/30/2003"), IsDate("12:00"), CDbl(#1/1/1900#), TypeName(CDate("1/1/2003") - 1)
'= True False True 2 Date
' Day zero shows as a time alone, midnight included.
WScript.Echo CDate(0), #12/30/1899#, TimeSerial(0, 0, 0), FormatDateTime(0), TimeValue("1/2/2003")
'= 12:00:00 AM 12:00:00 AM 12:00:00 AM 12:00:00 AM 12:00:00 AM
WScript.Echo MonthName(12, True), WeekdayName(7, True), WeekdayName(1, True, vbMonday), Weekday(#1/4/2003#), Weekday(#1/4/2003#, vbSaturday), FormatDateTime(#1/2/2003#, vbLongTime)
'= Dec Sat Mon 7 1 12:00:00 AM
WScript.Echo DateSerial(2003, 2, 29), DateSerial(2004, 2, 29), DateSerial(2003, 1, -1), DateAdd("m", -1, #3/31/2003#)
'= 3/1/2003 2/29/2004 12/30/2002 2/28/2003
WScript.Echo DateDiff("yyyy", #1/1/2003#, #12/31/2003#), DateDiff("d", #1/1/2003 11:00 PM#, #1/2/2003 1:00 AM#), DateDiff("h", #1/1/2003 11:59 PM#, #1/2/2003#)
'= 0 1 1
On Error Resume Next
d = MonthName(13) : WScript.Echo Err.Number : Err.Clear
'= 5
d = WeekdayName(8) : WScript.Echo Err.Number : Err.Clear
'= 5
d = DateAdd("x", 1, Now) : WScript.Echo Err.Number : Err.Clear
'= 5
d = DateValue("not a date") : WScript.Echo Err.Number : Err.Clear
'= 13
' Counts whose result is no date, and differences past a Long.
Dim bad
For Each bad In Array(Array("yyyy", 1537228672809129216), Array("q", -1E+300), Array("m", 120000), Array("d", 1E+300), Array("s", 1E+18))
    d = DateAdd(bad(0), bad(1), #1/1/2000#) : WScript.Echo bad(0), Err.Number : Err.Clear
Next
'= yyyy 5
'= q 5
'= m 5
'= d 5
'= s 5
WScript.Echo DateAdd("yyyy", 7999, #1/1/2000#), DateAdd("m", -23999, #1/1/2100#)
'= 1/1/9999 2/1/100
d = DateDiff("s", #1/1/100#, #12/31/9999#) : WScript.Echo Err.Number : Err.Clear
'= 6
d = DateDiff("n", #1/1/100#, #12/31/9999#) : WScript.Echo Err.Number : Err.Clear
'= 6
WScript.Echo DateDiff("h", #1/1/100#, #12/31/9999#), DateDiff("s", #1/1/1990#, #1/1/2058#), TypeName(DateDiff("s", #1/1/2000#, #1/2/2000#))
'= 86781576 2145916800 Long
' Numbers in text have the range numbers have (error 6); text that is neither a
' date nor a number is a type mismatch (13).
For Each bad In Array("1E10", "-1E300", "1E300", "2958466", "-657435", "1/1/-1", "-1/1/2003", "1/+1/2003", "1//2003")
    d = CDate(bad) : WScript.Echo bad, Err.Number : Err.Clear
Next
'= 1E10 6
'= -1E300 6
'= 1E300 6
'= 2958466 6
'= -657435 6
'= 1/1/-1 13
'= -1/1/2003 13
'= 1/+1/2003 13
'= 1//2003 13
d = Year("1E10") : WScript.Echo Err.Number : Err.Clear
'= 6
d = DateDiff("d", "-1E300", "1E300") : WScript.Echo Err.Number : Err.Clear
'= 6
d = -#12/31/9999# : WScript.Echo Err.Number : Err.Clear
'= 6
WScript.Echo CDate("2958465.5"), CDate("-657434.5"), Year("36526"), CDate("1-2-2003")
'= 12/31/9999 12:00:00 PM 1/1/100 12:00:00 PM 2000 1/2/2003
' A time that rounds to midnight past the last or first day stays on that day.
WScript.Echo CDate(2958465.9999999), Year(-657434.9999999), Year(CDate("2958465.9999999"))
'= 12/31/9999 11:59:59 PM 100 9999
