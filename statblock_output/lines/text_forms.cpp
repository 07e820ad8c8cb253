#include "statblock_output/lines/text_forms.h"

#include <QRegularExpression>

QString MarkersInParentheses(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("<sup>(.*?)</sup>"),
                                           QRegularExpression::CaseInsensitiveOption);
    return QString(text).replace(marker, QStringLiteral(" (\\1)"));
}
