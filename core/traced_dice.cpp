#include "core/traced_dice.h"

#include "core/random_source.h"

#include <cmath>

namespace {

// The whole number at the start of a text, rounded half to even; 0 when none.
vb::Integer leadingInteger(const QString& text)
{
    return vb::toInteger(vb::Val(text));
}

int signOf(int value) { return (value > 0) - (value < 0); }

} // namespace

vb::Integer cDice::RollDice(const QString& expression)
{
    if (expression.isEmpty())
        return 0;
    results_.clear();
    QString spaced = expression;
    spaced.replace(u',', u' ');
    vb::Integer total = 0;
    for (const QString& term : spaced.split(u' '))
        total = vb::checkedInteger(static_cast<long long>(total) + rollTerm(vb::Trim(term)));
    results_ << QStringLiteral("Total = %1").arg(total);
    return total;
}

vb::Integer cDice::rollTerm(const QString& term)
{
    QString t = term;
    const int d = t.indexOf(u'd', 0, Qt::CaseInsensitive);
    if (d >= 0)
        t[d] = u',';

    // Each part is read from where the plain form of the part before it ends,
    // so "02d6" reads its sides from ",6" and its modifier from "6".
    const vb::Integer count = leadingInteger(t);
    const QString rest = t.mid(QString::number(count).size() + 1);
    const vb::Integer sides = leadingInteger(rest);
    const vb::Integer modifier = leadingInteger(rest.mid(QString::number(sides).size()));

    long long sum = 0;
    for (int j = 1; j <= std::abs(static_cast<int>(count)); ++j) {
        const long long value = static_cast<long long>(std::floor(randomness::source().next() * sides)) + 1;
        results_ << QStringLiteral("d%1#%2 = %3").arg(sides).arg(j).arg(value);
        sum = vb::checkedInteger(sum + value);
    }
    QString detail = QString::number(sum);
    if (modifier != 0) {
        sum = vb::checkedInteger(sum + modifier);
        detail += modifier > 0 ? QStringLiteral(" + %1").arg(modifier) : QStringLiteral(" - %1").arg(-modifier);
    }
    sum = vb::checkedInteger(sum * signOf(count));
    if (count < 0 || modifier != 0)
        detail = (count < 0 ? QStringLiteral("-(") : QStringLiteral("(")) + detail + QStringLiteral(") = ") + QString::number(sum);
    results_ << QStringLiteral("= ") + detail;
    return static_cast<vb::Integer>(sum);
}
