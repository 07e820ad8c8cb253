#include "core/dice.h"

#include "core/random_source.h"
#include "platform/vb/vb_error.h"

#include <cmath>
#include <limits>

namespace {

// A numeric text read as a 16-bit whole number, else the fallback.
vb::Integer wholeOr(const QString& text, vb::Integer fallback)
{
    return vb::IsNumeric(text) ? vb::CInt(text) : fallback;
}

// The operator decides by search order, not by position: "+" first, then "-", "*", "/".
qsizetype findOperator(const QString& expression, QChar& op)
{
    for (QChar candidate : {u'+', u'-', u'*', u'/'}) {
        const qsizetype at = expression.indexOf(candidate);
        if (at >= 0) {
            op = candidate;
            return at;
        }
    }
    return -1;
}

// A single-precision draw, kept below 1 after narrowing, spread over low to high.
vb::Long drawBetween(vb::Long low, vb::Long high)
{
    float r = static_cast<float>(randomness::source().next());
    if (r >= 1.0f)
        r = std::nextafter(1.0f, 0.0f);
    const double span = static_cast<double>(high) - low + 1;
    return static_cast<vb::Long>(std::floor(span * r + low));
}

} // namespace

vb::Long RollDiceString(const QString& expression)
{
    const qsizetype d = expression.indexOf(u'd');
    if (d < 0)
        return vb::CLng(expression);

    QChar op = u'+';
    const qsizetype opAt = findOperator(expression, op);
    if (opAt >= 0 && opAt < d)
        throw vb::VbError(5);

    vb::Integer count = d == 0 ? 0 : wholeOr(expression.left(d), 0);
    if (count == 0)
        count = 1;
    const QString sidesText = opAt >= 0 ? expression.mid(d + 1, opAt - d - 1) : expression.mid(d + 1);
    const vb::Integer sides = wholeOr(sidesText, 1);
    const vb::Integer constant = opAt >= 0 ? vb::CInt(expression.mid(opAt + 1)) : 0;

    long long total = 0;
    for (int i = 0; i < count; ++i)
        total += RandomInteger(1, sides);

    if (op == u'+')
        total += constant;
    else if (op == u'-')
        total -= constant;
    else if (op == u'*')
        total *= constant;
    else if (constant == 0)
        throw vb::VbError(11);
    else
        total /= constant; // whole-number division, toward zero
    return vb::checkedLong(total);
}

vb::Long RollOneDie(long long sides)
{
    if (sides < 0 || sides > std::numeric_limits<vb::Integer>::max())
        return RollDiceString(QStringLiteral("1d") + QString::number(sides));
    return RandomInteger(1, static_cast<vb::Integer>(sides));
}

vb::Long RollWideDie(vb::Long sides)
{
    if (sides <= std::numeric_limits<vb::Integer>::max())
        return RollOneDie(sides);
    return drawBetween(1, sides);
}

vb::Long RandomInteger(vb::Integer low, vb::Integer high) { return drawBetween(low, high); }
