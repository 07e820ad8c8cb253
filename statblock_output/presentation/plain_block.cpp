#include "statblock_output/presentation/plain_block.h"

#include "statblock_output/lines/text_forms.h"

#include <QRegularExpression>

QString PlainBlockText(const QString& tagged)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br>|</p>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[A-Za-z/!][^<>]*>"));
    QString text = MarkersInParentheses(tagged);
    text.replace(lineBreak, QStringLiteral("\r\n"));
    text.remove(tag);
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return text.trimmed();
}
