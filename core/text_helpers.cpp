#include "core/text_helpers.h"

#include "platform/vb/vb_rules.h"

#include <QRegularExpression>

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

QString LowerCaseKeepingNumerals(const QString& text)
{
    static const QRegularExpression numeral(QStringLiteral("\\bX{0,3}(?:IX|IV|V?I{0,3})(?<=[IVX])\\b(?!-)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QString result;
    qsizetype from = 0;
    for (auto matches = numeral.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        result += text.mid(from, match.capturedStart() - from).toLower() + match.captured();
        from = match.capturedEnd();
    }
    return result + text.mid(from).toLower();
}
