/*
 * Converts between VB date serials and calendar parts or text, using QDate Julian day numbers
 * offset from 30 December 1899. A serial splits into truncated whole days plus a fraction whose
 * magnitude is the time of day, also for negative serials, and joinDate and parseDate put them
 * back the same way. parseDate cuts off a trailing time first. It then reads the rest as numbers
 * and at most one month name, and picks the field order from their count and digit widths.
 * Out-of-range parts raise 5, and checkedDate raises 6.
 */
#include "platform/vb/vb_date.h"

#include "platform/vb/vb_error.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vb {

namespace {
// The Julian day of serial 0. A serial's whole days are added to it to get a QDate.
const qint64 EpochJulianDay = QDate(1899, 12, 30).toJulianDay();

const char* const MonthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"};
const char* const DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Needs at least three letters and matches a prefix in calendar order: "Jun" gives 6, "mar" gives
// 3 and "Ju" gives 0.
int monthFromName(const QString& word)
{
    if (word.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        const QString name = QString::fromLatin1(MonthNames[m]);
        if (name.startsWith(word, Qt::CaseInsensitive))
            return m + 1;
    }
    return 0;
}

bool validDate(int y, int m, int d) { return QDate::isValid(y, m, d) && y >= 100 && y <= 9999; }

// Years written with at most two digits are windowed: 0 to 29 become 2000 to 2029, and 30 to 99
// become 1930 to 1999. Wider years stay as written, so "0005" remains year 5.
int fullYear(int y, int digits)
{
    if (digits <= 2)
        return y < 30 ? 2000 + y : 1900 + y;
    return y;
}
} // namespace

double checkedDate(double serial)
{
    // The negated test rejects NaN too. The open bounds let times on the first and last day pass,
    // for example 2958465.5.
    if (!(serial > FirstDate - 1 && serial < LastDate + 1))
        throw VbError(6);
    return serial;
}

double dateSerial(int year, int month, int day)
{
    if (year >= 0 && year < 100)
        year = fullYear(year, 2);
    // Months roll over into years, days into months.
    long long m0 = static_cast<long long>(year) * 12 + (month - 1);
    const int y = static_cast<int>(std::floor(m0 / 12.0));
    const int m = static_cast<int>(m0 - static_cast<long long>(y) * 12) + 1;
    if (y < 100 || y > 9999)
        throw VbError(5);
    const QDate first(y, m, 1);
    const double serial = static_cast<double>(first.toJulianDay() - EpochJulianDay) + (day - 1);
    if (serial < FirstDate || serial > LastDate)
        throw VbError(5);
    return serial;
}

double timeSerial(int hour, int minute, int second)
{
    // 15:04:05 gives 54245 / 86400, about 0.62784. Nothing is range-checked, so 25 hours is more
    // than one day.
    const double seconds = hour * 3600.0 + minute * 60.0 + second;
    return seconds / 86400.0;
}

DateParts splitDate(double serial)
{
    checkedDate(serial);
    DateParts p;
    double days = std::trunc(serial);
    // For a negative serial the time is the fraction's magnitude: -1.25 is day -1 at 6:00.
    double frac = std::fabs(serial - days);
    long long secs = std::llround(frac * 86400.0);
    if (secs >= 86400) {
        // Rounded up to midnight: the next day, unless that leaves the range.
        const double next = days + (serial < 0 ? -1 : 1);
        if (next < FirstDate || next > LastDate) {
            secs = 86399;
        } else {
            secs -= 86400;
            days = next;
        }
    }
    const QDate d = QDate::fromJulianDay(EpochJulianDay + static_cast<qint64>(days));
    p.year = d.year();
    p.month = d.month();
    p.day = d.day();
    p.hour = static_cast<int>(secs / 3600);
    p.minute = static_cast<int>(secs / 60 % 60);
    p.second = static_cast<int>(secs % 60);
    return p;
}

double joinDate(const DateParts& p)
{
    const double day = dateSerial(p.year, p.month, p.day);
    const double time = timeSerial(p.hour, p.minute, p.second);
    // Negative days carry their time away from zero, the mirror of splitDate.
    return day < 0 ? day - time : day + time;
}

int weekday(double serial)
{
    const DateParts p = splitDate(serial);
    // QDate numbers Monday 1 to Sunday 7. Taking % 7 + 1 turns Sunday into 1 and Monday into 2.
    return QDate(p.year, p.month, p.day).dayOfWeek() % 7 + 1;
}

QString formatDatePart(double serial)
{
    const DateParts p = splitDate(serial);
    return QStringLiteral("%1/%2/%3").arg(p.month).arg(p.day).arg(p.year);
}

QString formatTimePart(double serial)
{
    const DateParts p = splitDate(serial);
    // Hours 0 and 12 show as 12, and hour 13 shows as 1 PM.
    const int h12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(h12)
        .arg(p.minute, 2, 10, QLatin1Char('0'))
        .arg(p.second, 2, 10, QLatin1Char('0'))
        .arg(p.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString formatDate(double serial)
{
    const double days = std::trunc(serial);
    // Uses the same rounding to whole seconds as splitDate, so a fraction that rounds to zero
    // shows no time.
    const bool hasTime = std::llround(std::fabs(serial - days) * 86400.0) != 0;
    if (days == 0)
        return formatTimePart(serial);
    if (!hasTime)
        return formatDatePart(serial);
    return formatDatePart(serial) + u' ' + formatTimePart(serial);
}

std::optional<double> parseDate(const QString& text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;

    // Time part: h:mm[:ss] [AM|PM], or h AM.
    static const QRegularExpression timeRe(
        QStringLiteral("(?:^|\\s)(\\d{1,2})(?::(\\d{1,2}))?(?::(\\d{1,2}))?\\s*([AaPp][Mm]?)?\\s*$"));
    double time = 0;
    bool hasTime = false;
    {
        const auto m = timeRe.match(s);
        // A trailing number counts as a time only with minutes or AM/PM, so the 2 in "January 2"
        // stays a day.
        if (m.hasMatch() && (m.capturedLength(2) > 0 || m.capturedLength(4) > 0)) {
            int h = m.captured(1).toInt();
            const int mi = m.captured(2).toInt();
            const int se = m.captured(3).toInt();
            const QString ampm = m.captured(4).toUpper();
            // With AM or PM the hour must be 1 to 12. 3 PM becomes 15, 12 AM becomes 0 and 12 PM
            // stays 12.
            if (!ampm.isEmpty()) {
                if (h < 1 || h > 12)
                    return std::nullopt;
                if (ampm.startsWith(u'P') && h != 12)
                    h += 12;
                if (ampm.startsWith(u'A') && h == 12)
                    h = 0;
            }
            if (h > 23 || mi > 59 || se > 59)
                return std::nullopt;
            time = timeSerial(h, mi, se);
            hasTime = true;
            s = s.left(m.capturedStart(0)).trimmed();
        }
    }
    if (s.isEmpty())
        return hasTime ? std::optional<double>(time) : std::nullopt;

    // Date part: numbers and month names, each after one of / - . , or blanks
    // ("1/1/-1" and "-1/1/2003" are no dates).
    static const QRegularExpression twoMarks(QStringLiteral("^[/\\-.,]|[/\\-.,]\\s*[/\\-.,]"));
    if (s.contains(twoMarks))
        return std::nullopt;
    const QStringList parts = s.split(QRegularExpression(QStringLiteral("[\\s/\\-.,]+")), Qt::SkipEmptyParts);
    QList<int> numbers;
    QList<int> digits;
    int month = 0;
    int monthPos = -1;
    for (const QString& part : parts) {
        // A token of digits only is a number, kept with its width. The first month name is kept
        // with the count of numbers before it. Anything else, including a second month name, means
        // no date.
        bool ok = std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        const int n = ok ? part.toInt(&ok) : 0;
        if (ok) {
            numbers << n;
            digits << part.size();
        } else if (int m = monthFromName(part); m && !month) {
            month = m;
            monthPos = numbers.size();
        } else {
            return std::nullopt;
        }
    }
    int y = 0, m = 0, d = 0;
    if (month) {
        if (numbers.size() == 2) {
            m = month;
            if (monthPos == 0 || digits[0] <= 2) { // "January 2, 2003" / "2 January 2003"
                d = numbers[0];
                y = fullYear(numbers[1], digits[1]);
            } else {
                y = numbers[0];
                d = numbers[1];
            }
        } else if (numbers.size() == 1) { // "January 2003" / "2 January"
            m = month;
            if (digits[0] > 2) {
                y = numbers[0];
                d = 1;
            } else {
                d = numbers[0];
                y = QDate::currentDate().year();
            }
        } else {
            return std::nullopt;
        }
    } else if (numbers.size() == 3) {
        if (digits[0] > 2) { // yyyy-mm-dd
            y = numbers[0];
            m = numbers[1];
            d = numbers[2];
        } else { // m/d/y, or d/m/y when the first cannot be a month
            m = numbers[0];
            d = numbers[1];
            y = fullYear(numbers[2], digits[2]);
            // "13/2/2003" cannot have month 13, so it is read as 13 February 2003.
            if (m > 12 && d <= 12)
                std::swap(m, d);
        }
    } else if (numbers.size() == 2) {
        // "2/2003" gives 1 February 2003.
        if (digits[1] > 2) { // m/yyyy
            m = numbers[0];
            d = 1;
            y = numbers[1];
        } else { // m/d of this year
            m = numbers[0];
            d = numbers[1];
            y = QDate::currentDate().year();
        }
    } else {
        return std::nullopt;
    }
    // The year must be 100 to 9999 and the day must exist, so "2/30/2003" is no date.
    if (!validDate(y, m, d))
        return std::nullopt;
    const double day = dateSerial(y, m, d);
    return day < 0 ? day - time : day + time;
}

QString monthName(int month, bool abbreviate)
{
    // Months outside 1 to 12 raise 5. The abbreviated form is the first three letters.
    if (month < 1 || month > 12)
        throw VbError(5);
    const QString name = QString::fromLatin1(MonthNames[month - 1]);
    return abbreviate ? name.left(3) : name;
}

QString weekdayName(int day, bool abbreviate)
{
    if (day < 1 || day > 7)
        throw VbError(5);
    const QString name = QString::fromLatin1(DayNames[day - 1]);
    return abbreviate ? name.left(3) : name;
}

} // namespace vb
