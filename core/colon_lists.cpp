#include "core/colon_lists.h"

#include "core/dice.h"
#include "platform/vb/vb_error.h"

#include <QStringList>

namespace {

constexpr int MaxPickDraws = 25;

// A roll of 1 to n, as the Designer's dice roller gives it.
int rollUpTo(qsizetype n)
{
    return RollDiceString(QStringLiteral("1d") + QString::number(n));
}

vb::Integer weightOf(const QString& piece)
{
    const QStringList parts = piece.split(u'|');
    if (parts.size() < 2)
        throw vb::VbError(9);
    return vb::CInt(parts[1]);
}

} // namespace

QString RandomPick(const QString& list)
{
    if (!list.contains(u':'))
        return {};
    const QStringList pieces = list.split(u':');
    const qsizetype n = pieces.size() - 2;
    QString result;
    for (int draw = 0; draw < MaxPickDraws && result.isEmpty(); ++draw)
        result = pieces[rollUpTo(n)];
    return result;
}

QString WeightedPick(const QString& list)
{
    if (list.isEmpty())
        return {};
    QStringList pieces = list.split(u':');
    pieces.removeIf([](const QString& piece) { return vb::Trim(piece).isEmpty(); });

    vb::Integer total = 0;
    for (const QString& piece : pieces)
        total = vb::checkedInteger(total + weightOf(piece));
    if (total < 1)
        return {};

    const int r = rollUpTo(total);
    QString result;
    vb::Integer sum = 0;
    for (const QString& piece : pieces) {
        const vb::Integer w = weightOf(piece);
        if (sum < r && r <= sum + w)
            result = vb::Trim(piece.section(u'|', 0, 0));
        sum = vb::checkedInteger(sum + w);
    }
    return result;
}

QString JoinList(const QString& list)
{
    QString text = vb::Trim(list);
    if (text.isEmpty())
        return {};
    text.chop(1);
    text = vb::Trim(text).mid(1);
    text.replace(u':', QStringLiteral(", "));
    const qsizetype last = text.lastIndexOf(QStringLiteral(", "));
    if (last >= 0)
        text.replace(last, 2, QStringLiteral(" and "));
    return text;
}
