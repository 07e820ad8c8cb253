#include "statblock_output/lines/text_forms.h"

#include "core/text_helpers.h"

#include <QRegularExpression>

QString LowerCaseKeepingTerms(const QString& text)
{
    static const QRegularExpression kept(QStringLiteral(
        "\\b(?:AC|DC|SR|DR|HD)\\b|(?<=\\()(?:[A-Z]|Fine|Diminutive|Tiny|Small|Medium|Large|Huge|Gargantuan|Colossal)(?=\\))"));
    QString result;
    qsizetype from = 0;
    for (auto matches = kept.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        result += LowerCaseKeepingNumerals(text.mid(from, match.capturedStart() - from)) + match.captured();
        from = match.capturedEnd();
    }
    return result + LowerCaseKeepingNumerals(text.mid(from));
}

QString MarkersInParentheses(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("<sup>(.*?)</sup>"),
                                           QRegularExpression::CaseInsensitiveOption);
    return QString(text).replace(marker, QStringLiteral(" (\\1)"));
}
