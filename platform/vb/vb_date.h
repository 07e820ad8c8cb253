#pragma once
// VB dates: a Double counting days since 30 December 1899, the fraction being the
// time of day. Text uses the US short forms the scripts were written against
// ("1/2/2003 3:04:05 PM").
#include <QString>
#include <optional>

namespace vb {

// The first and the last day a Date may hold: 1 January 100 and 31 December 9999.
constexpr double FirstDate = -657434.0;
constexpr double LastDate = 2958465.0;
// A number as a Date; outside the days above (their times included) raises
// 6 "Overflow".
double checkedDate(double serial);

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

// DateSerial: months and days outside their range roll over (month 13 is January
// of the next year, day 0 the last day of the month before). Raises 5 out of range.
double dateSerial(int year, int month, int day);
double timeSerial(int hour, int minute, int second);
DateParts splitDate(double serial); // raises 6 outside the Date range
double joinDate(const DateParts& parts);
int weekday(double serial); // 1 = Sunday

// CStr of a Date: date only when there is no time, time only on day zero.
QString formatDate(double serial);
QString formatDatePart(double serial);  // "1/2/2003"
QString formatTimePart(double serial);  // "3:04:05 PM"
// Date text in the forms VB accepts ("1/2/2003", "2003-01-02", "3:04 PM",
// "January 2, 2003" ...); nothing when it is not a date.
std::optional<double> parseDate(const QString& text);

QString monthName(int month, bool abbreviate);
QString weekdayName(int weekday, bool abbreviate); // 1 = Sunday

} // namespace vb
