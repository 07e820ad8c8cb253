#pragma once
// VB value rules shared by the script engine and all host code: 16-bit Integer,
// banker's rounding, numeric text, CStr's number format, space-only trimming and
// case-insensitive comparison. Host code uses these instead of its own versions.
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace vb {

using Integer = std::int16_t; // VB Integer
using Long = std::int32_t;    // VB Long

constexpr Integer True = -1;
constexpr Integer False = 0;
inline Integer flag(bool b) { return b ? True : False; }

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Range-checked conversions; out of range raises error 6 "Overflow".
Integer toInteger(double value); // rounds half to even
Long toLong(double value);       // rounds half to even
Integer checkedInteger(long long value);
Long checkedLong(long long value);

// Reads numeric text the way VB's conversions do under US-English settings:
// blanks around it, sign, decimals, exponent, "&H"/"&O" literals, the currency
// sign, group separators and parentheses around a negative amount ("$1,234.50",
// "(5)"). Returns nothing for text that is not numeric ("", "abc").
std::optional<double> parseNumber(const QString& text);
bool IsNumeric(const QString& text);

// Text conversions; non-numeric text raises error 13 "Type mismatch".
double CDbl(const QString& text);
Integer CInt(const QString& text);
Long CLng(const QString& text);
inline Integer CInt(double value) { return toInteger(value); }
inline Long CLng(double value) { return toLong(value); }

// Number to text as CStr writes it: "1.5", "-2", "1E+20", "1E-05".
QString CStr(double value);
QString CStrSingle(float value);
QString CStr(long long value);
// CStr(value) written into digits, which the result views.
using WholeDigits = std::array<char16_t, 24>;
QStringView wholeText(long long value, WholeDigits& digits);
inline QString CStr(int value) { return CStr(static_cast<long long>(value)); }
inline QString CStr(Integer value) { return CStr(static_cast<long long>(value)); }
QString CStr(bool value); // "True" / "False"

// Val: the leading number of a text, 0 when there is none ("12abc" -> 12);
// it reads no currency sign, group separator or parentheses ("1,000" -> 1).
double Val(const QString& text);

// Trimming removes spaces only (not tabs or line breaks).
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// Case-insensitive comparison after trimming: the rule for names in records and lists.
bool sameText(const QString& a, const QString& b);
// Case-insensitive ordering without trimming (StrComp with text compare): -1, 0, 1.
int compareText(const QString& a, const QString& b);
// Lower case after trimming.
QString lowerTrim(const QString& text);

} // namespace vb
