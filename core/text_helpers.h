#pragma once
// Small text helpers for tagged values and stat-block text. Comparisons are
// exact; trimming removes spaces only.
#include <QString>
#include <QStringList>

// The value between "[tag]" and the first "[/tag]" of text; empty when the
// opening tag is missing or the closing tag is missing or comes first.
QString TagValue(const QString& text, const QString& tag);

// Upper-cases the first character and every one after a space or a period.
QString CapitalizeWords(const QString& text);
QString CapitalizeFirst(const QString& text);

QString Italicize(const QString& text);
// Empty when the trimmed text is empty.
QString ItalicizeTrimmed(const QString& text);

// The whole-number part of value as text: 3.7 -> "3", -2.5 -> "-2", -0.5 -> "0".
// A whole part outside the 16-bit range raises overflow (error 6).
QString TruncateNumber(double value);

QString LowerTrim(const QString& text);
// vb::lowerTrim(text) == lowered, and vb::lowerTrim(text).startsWith(vb::lowerTrim(prefix)),
// without building the lower-case copies for ASCII text.
bool LowerTrimEquals(const QString& text, const QString& lowered);
bool LowerTrimStartsWith(const QString& text, const QString& prefix);
// InStr(LCase(text), LCase(part)) > 0, without the copies for ASCII text: an
// empty part is in every text but an empty one.
bool LowerContains(const QString& text, const QString& part);
// a.compare(b, Qt::CaseInsensitive) == 0, quicker for ASCII text.
bool SameIgnoringCase(const QString& a, const QString& b);

// The lines of text, split at "\r\n", "\n" or a lone "\r"; a text ending in a
// line break ends in an empty line, as QString::split gives it.
QStringList SplitLines(const QString& text);
