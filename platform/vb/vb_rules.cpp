#include "platform/vb/vb_rules.h"

#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

namespace vb {

double roundHalfEven(double value)
{
    // nearbyint rounds in the current mode, which is to-nearest-even by default.
    const int oldMode = std::fegetround();
    if (oldMode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (oldMode != FE_TONEAREST)
        std::fesetround(oldMode);
    return r;
}

Integer toInteger(double value)
{
    if (std::isnan(value))
        throw VbError(6);
    const double r = roundHalfEven(value);
    if (r < -32768.0 || r > 32767.0)
        throw VbError(6);
    return static_cast<Integer>(r);
}

Long toLong(double value)
{
    if (std::isnan(value))
        throw VbError(6);
    const double r = roundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0)
        throw VbError(6);
    return static_cast<Long>(r);
}

Integer checkedInteger(long long value)
{
    if (value < -32768 || value > 32767)
        throw VbError(6);
    return static_cast<Integer>(value);
}

Long checkedLong(long long value)
{
    if (value < std::numeric_limits<Long>::min() || value > std::numeric_limits<Long>::max())
        throw VbError(6);
    return static_cast<Long>(value);
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f'
        || c == QChar(0x00A0);
}

std::optional<double> parseRadix(const QString& digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    unsigned long long v = 0;
    for (QChar c : digits) {
        const int d = c.isDigit() ? c.digitValue()
            : (base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f') ? c.toLower().unicode() - 'a' + 10
                                                                            : -1;
        if (d < 0 || d >= base)
            return std::nullopt;
        v = v * base + d;
        if (v > 0xFFFFFFFFull)
            return std::nullopt;
    }
    // Literals that fit 16 bits are Integers, else Longs, both signed.
    if (v <= 0xFFFF && ((base == 16 && digits.size() <= 4) || (base == 8 && v <= 0xFFFF)))
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Digits with at most one point from index i to the end, fifteen digits at
// most: the value without building text. Below 2^53 the digits and the power
// of ten are exact doubles, so one division rounds as a full parse would.
std::optional<double> parsePlainDecimal(QStringView s, qsizetype i)
{
    constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                      1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    long long digits = 0;
    int count = 0;
    int decimals = -1; // digits after the point; -1 before one
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isAsciiDigit(c)) {
            if (++count > 15)
                return std::nullopt;
            digits = digits * 10 + (c.unicode() - u'0');
            if (decimals >= 0)
                ++decimals;
        } else if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0)
        return std::nullopt;
    return static_cast<double>(digits) / powersOfTen[decimals > 0 ? decimals : 0];
}

// The number a text holds. With marks, also the marks of the US-English
// settings the Windows conversions read: a currency sign, group separators and
// parentheses around a negative amount ("$1,234.50", "(5)").
std::optional<double> readNumber(const QString& text, bool withMarks)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    if (start == end)
        return std::nullopt;
    const QStringView s = QStringView(text).mid(start, end - start);

    if (s.size() > 1 && s[0] == u'&') {
        QChar kind = s[1].toUpper();
        if (kind == u'H')
            return parseRadix(s.mid(2).toString(), 16);
        if (kind == u'O')
            return parseRadix(s.mid(2).toString(), 8);
        return parseRadix(s.mid(1).toString(), 8);
    }

    qsizetype i = 0;
    bool negative = false;
    bool sign = false;
    bool parens = false;
    bool currency = false;
    // Leading marks, each once: a sign or an opening parenthesis, and the currency sign.
    while (i < s.size()) {
        const QChar c = s[i];
        if ((c == u'+' || c == u'-') && !sign && !parens) {
            sign = true;
            negative = c == u'-';
        } else if (withMarks && c == u'(' && !sign && !parens) {
            parens = true;
            negative = true;
        } else if (withMarks && c == u'$' && !currency) {
            currency = true;
        } else {
            break;
        }
        ++i;
        while (i < s.size() && isBlank(s[i]))
            ++i;
    }
    if (!parens) {
        if (const auto plain = parsePlainDecimal(s, i))
            return negative ? -*plain : *plain;
    }
    // The number's text in ASCII, read as Qt reads a number's text: a long
    // one is read in time linear in its length.
    QByteArray number;
    number.reserve(s.size() - i + 1);
    const auto take = [&] { number.append(static_cast<char>(s[i++].unicode())); };
    int digits = 0;
    // Group separators may stand anywhere after the first digit of the whole part.
    while (i < s.size() && (isAsciiDigit(s[i]) || (withMarks && s[i] == u',' && digits > 0))) {
        if (s[i] == u',') {
            ++i;
        } else {
            take();
            ++digits;
        }
    }
    if (i < s.size() && s[i] == u'.') {
        take();
        while (i < s.size() && isAsciiDigit(s[i])) {
            take();
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        ++i;
        number.append('e');
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            take();
        int expDigits = 0;
        while (i < s.size() && isAsciiDigit(s[i])) {
            take();
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (parens) {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        if (i == s.size() || s[i] != u')')
            return std::nullopt;
        ++i;
    }
    if (i != s.size())
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || std::isinf(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    return readNumber(text, true);
}

bool IsNumeric(const QString& text)
{
    return parseNumber(text).has_value();
}

double CDbl(const QString& text)
{
    const auto v = parseNumber(text);
    if (!v)
        throw VbError(13);
    return *v;
}

Integer CInt(const QString& text) { return toInteger(CDbl(text)); }
Long CLng(const QString& text) { return toLong(CDbl(text)); }

namespace {

// Significant digits of a number's text, trailing zeros not counted.
int significantDigits(const char* begin, const char* end)
{
    int count = 0;
    int zeros = 0;
    bool leading = true;
    for (const char* p = begin; p != end && *p != 'e'; ++p) {
        if (*p < '0' || *p > '9' || (leading && *p == '0'))
            continue;
        leading = false;
        ++count;
        zeros = *p == '0' ? zeros + 1 : 0;
    }
    return count - zeros;
}

// "%.<precision>G". Qt writes a value halfway between two such texts with the
// larger digit, std::to_chars with the even one; the cheaper to_chars is used
// when the value's shortest exact text has no more digits, so is no such tie.
QString significantText(double value, int precision)
{
    char text[32];
    const auto shortest = std::to_chars(text, text + sizeof text, value);
    if (significantDigits(text, shortest.ptr) > precision)
        return QString::asprintf("%.*G", precision, value);
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
    std::replace(text, written.ptr, 'e', 'E');
    return QString::fromLatin1(text, written.ptr - text);
}

// Formats with the given significant digits in the %G style, then writes the
// exponent as VB does ("E+20", "E-05").
QString formatSignificant(double value, int precision)
{
    if (value == 0)
        return QStringLiteral("0");
    const QString s = significantText(value, precision);
    const qsizetype e = s.indexOf(u'E');
    const qsizetype mantissaSize = e < 0 ? s.size() : e;
    QStringView mantissa = QStringView(s).first(mantissaSize);
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    if (mantissa.size() == mantissaSize)
        return s;
    QString out = mantissa.toString();
    out += QStringView(s).sliced(mantissaSize);
    return out;
}

} // namespace

QString CStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return CStr(static_cast<long long>(value));
    return formatSignificant(value, 15);
}

QString CStrSingle(float value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e7f)
        return CStr(static_cast<long long>(value));
    return formatSignificant(value, 7);
}

QStringView wholeText(long long value, WholeDigits& digits)
{
    // Digits written backwards into the buffer: much cheaper than the general formatter.
    char16_t* const end = digits.data() + digits.size();
    char16_t* p = end;
    const auto bits = static_cast<unsigned long long>(value);
    unsigned long long n = value < 0 ? 0ULL - bits : bits; // the magnitude, also of the lowest value
    while (n >= 100) { // two digits a step
        const unsigned pair = static_cast<unsigned>(n % 100);
        n /= 100;
        *--p = static_cast<char16_t>(u'0' + pair % 10);
        *--p = static_cast<char16_t>(u'0' + pair / 10);
    }
    if (n >= 10) {
        *--p = static_cast<char16_t>(u'0' + n % 10);
        n /= 10;
    }
    *--p = static_cast<char16_t>(u'0' + n);
    if (value < 0)
        *--p = u'-';
    return QStringView(p, end);
}

QString CStr(long long value)
{
    WholeDigits digits;
    return wholeText(value, digits).toString();
}

QString CStr(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

double Val(const QString& text)
{
    // Val skips blanks anywhere and stops at the first character that cannot continue a number.
    QString s;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        s += c;
    }
    if (s.startsWith(u'&'))
        return readNumber(s, false).value_or(0);
    int best = 0;
    double bestValue = 0;
    for (int len = 1; len <= s.size(); ++len) {
        if (auto v = readNumber(s.left(len), false)) {
            best = len;
            bestValue = *v;
        } else if (len - best > 2) {
            break;
        }
    }
    return bestValue;
}

namespace {
// text without its leading and trailing spaces.
QStringView trimmedView(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.sliced(first, end - first);
}
} // namespace

// Each returns the text itself (shared, not copied) when there is nothing to trim.
QString LTrim(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i == 0 ? text : text.mid(i);
}

QString RTrim(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return n == text.size() ? text : text.left(n);
}

QString Trim(const QString& text)
{
    const QStringView trimmed = trimmedView(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

bool sameText(const QString& a, const QString& b)
{
    return trimmedView(a).compare(trimmedView(b), Qt::CaseInsensitive) == 0;
}

int compareText(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString lowerTrim(const QString& text)
{
    const QStringView trimmed = trimmedView(text);
    // ASCII text is lower-cased here, and shared as it is when it has no capital.
    qsizetype firstCapital = -1;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c >= 0x80)
            return trimmed.toString().toLower();
        if (firstCapital < 0 && c >= u'A' && c <= u'Z')
            firstCapital = i;
    }
    if (firstCapital < 0)
        return trimmed.size() == text.size() ? text : trimmed.toString();
    QString lowered = trimmed.toString();
    QChar* out = lowered.data();
    for (qsizetype i = firstCapital; i < lowered.size(); ++i) {
        if (out[i] >= u'A' && out[i] <= u'Z')
            out[i] = QChar(out[i].unicode() + (u'a' - u'A'));
    }
    return lowered;
}

} // namespace vb
