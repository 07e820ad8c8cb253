#include "core/text_helpers.h"

#include "platform/vb/vb_rules.h"

#include <algorithm>

QString TagValue(const QString& text, const QString& tag)
{
    const QString open = u'[' + tag + u']';
    const QString close = QStringLiteral("[/") + tag + u']';
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return {};
    const qsizetype valueStart = start + open.size();
    const qsizetype end = text.indexOf(close);
    if (end < valueStart)
        return {};
    return text.mid(valueStart, end - valueStart);
}

QString CapitalizeWords(const QString& text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (i == 0 || result[i - 1] == u' ' || result[i - 1] == u'.')
            result[i] = result[i].toUpper();
    }
    return result;
}

QString CapitalizeFirst(const QString& text)
{
    if (text.isEmpty())
        return {};
    return text.left(1).toUpper() + text.mid(1);
}

QString Italicize(const QString& text)
{
    return QStringLiteral("<i>") + text + QStringLiteral("</i>");
}

QString ItalicizeTrimmed(const QString& text)
{
    const QString trimmed = vb::Trim(text);
    return trimmed.isEmpty() ? QString() : Italicize(trimmed);
}

QString TruncateNumber(double value)
{
    const QString whole = (vb::CStr(value) + QStringLiteral(".0")).section(u'.', 0, 0);
    return vb::CStr(vb::CInt(whole));
}

QString LowerTrim(const QString& text)
{
    return vb::lowerTrim(text);
}

namespace {

// Without its leading and trailing spaces, as vb::Trim cuts them.
QStringView spaceTrimmed(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t lowerAscii(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

} // namespace

bool LowerTrimEquals(const QString& text, const QString& lowered)
{
    const QStringView trimmed = spaceTrimmed(text);
    if (trimmed.isEmpty() || !isAscii(trimmed))
        return vb::lowerTrim(text) == lowered;
    if (trimmed.size() != lowered.size())
        return false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (lowerAscii(trimmed[i]) != lowered[i].unicode())
            return false;
    }
    return true;
}

bool LowerTrimStartsWith(const QString& text, const QString& prefix)
{
    const QStringView trimmed = spaceTrimmed(text);
    const QStringView start = spaceTrimmed(prefix);
    if (trimmed.isEmpty() || !isAscii(trimmed) || !isAscii(start))
        return vb::lowerTrim(text).startsWith(vb::lowerTrim(prefix));
    if (start.size() > trimmed.size())
        return false;
    for (qsizetype i = 0; i < start.size(); ++i) {
        if (lowerAscii(trimmed[i]) != lowerAscii(start[i]))
            return false;
    }
    return true;
}

bool LowerContains(const QString& text, const QString& part)
{
    if (text.isEmpty())
        return false;
    if (!isAscii(text) || !isAscii(part))
        return text.toLower().contains(part.toLower());
    for (qsizetype at = 0; at + part.size() <= text.size(); ++at) {
        qsizetype i = 0;
        while (i < part.size() && lowerAscii(text[at + i]) == lowerAscii(part[i]))
            ++i;
        if (i == part.size())
            return true;
    }
    return false;
}

bool SameIgnoringCase(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    if (!isAscii(a) || !isAscii(b))
        return a.compare(b, Qt::CaseInsensitive) == 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}
