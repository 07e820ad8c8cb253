#include "core/extended_code.h"

#include "core/dice.h"
#include "platform/vb/vb_error.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

struct HitDice {
    vb::Integer count;
    vb::Integer size;
};

// Count and die size of a hit-dice text; a text without "d" raises error 9.
HitDice split(const QString& dice)
{
    const QStringList parts = dice.toLower().split(u'd');
    if (parts.size() < 2)
        throw vb::VbError(9);
    return {vb::CInt(parts[0]), vb::CInt(parts[1])};
}

vb::Integer scaled(vb::Integer maximum, double factor)
{
    return vb::toInteger(maximum * factor);
}

} // namespace

vb::Integer ExtendedCode::GetHitPoints(const QString& dice, const QString& method, bool firstMax)
{
    const QString m = method.toLower();
    if (m == u"normal") {
        if (!firstMax)
            return vb::checkedInteger(RollDiceString(dice.toLower()));
        if (AboveFirst(dice))
            return vb::checkedInteger(MaxFirst(dice) + RollDiceString(LoseDie(dice)));
        return MaxFirst(dice);
    }
    if (m == u"1/3")
        return scaled(MaxHitPoints(dice), 0.33);
    if (m == u"1/2")
        return scaled(MaxHitPoints(dice), 0.5);
    if (m == u"2/3")
        return scaled(MaxHitPoints(dice), 0.66);
    if (m == u"average") {
        if (!firstMax)
            return AverageHD(dice);
        if (AboveFirst(dice))
            return vb::checkedInteger(MaxFirst(dice) + AverageHD(LoseDie(dice)));
        return MaxFirst(dice);
    }
    if (m == u"maximum")
        return MaxHitPoints(dice);
    return 0;
}

vb::Integer ExtendedCode::GetStatRoll(const QString& method)
{
    const QString m = vb::lowerTrim(method);
    if (m == u"heroic") {
        const vb::Long first = StatDice();
        return vb::checkedInteger(std::max(first, StatDice()));
    }
    if (m == u"normal")
        return vb::checkedInteger(RollDiceString(QStringLiteral("3d6")));
    if (m == u"adventurer")
        return vb::checkedInteger(StatDice());
    return 0;
}

double ExtendedCode::Round17(double value, vb::Long digits)
{
    if (scale_ == 0)
        scale_ = 1;
    if (digits == lastDigits_ && value == lastValue_)
        return lastResult_;
    if (value == 0)
        return 0;
    if (digits != lastDigits_) {
        lastDigits_ = digits;
        scale_ = std::pow(10.0, digits);
    }
    // The scaled value goes through a decimal conversion (15 significant
    // digits), so 1.005 * 100 counts as 100.5.
    const double t = scale_ != 1 ? QString::number(value * scale_, 'g', 15).toDouble() : value;
    double r = std::trunc(t);
    if (std::abs(t - r) >= 0.5)
        r += t < 0 ? -1 : 1;
    if (scale_ != 1)
        r /= scale_;
    lastValue_ = value;
    lastResult_ = r;
    return r;
}

QString ExtendedCode::LoseDie(const QString& dice)
{
    const QString lower = dice.toLower();
    const qsizetype d = lower.indexOf(u'd');
    if (d < 0)
        throw vb::VbError(9);
    return vb::CStr(static_cast<long long>(vb::CInt(lower.left(d))) - 1) + lower.mid(d);
}

vb::Integer ExtendedCode::AboveFirst(const QString& dice)
{
    return vb::flag(split(dice).count >= 2);
}

vb::Integer ExtendedCode::MaxFirst(const QString& dice)
{
    return split(dice).size;
}

vb::Long ExtendedCode::RandNum(vb::Integer low, vb::Integer high)
{
    return RandomInteger(low, high);
}

vb::Integer ExtendedCode::MaxHitPoints(const QString& dice)
{
    const HitDice hd = split(dice);
    return vb::checkedInteger(static_cast<long long>(hd.count) * hd.size);
}

vb::Integer ExtendedCode::HDLevel(const QString& dice)
{
    return split(dice).count;
}

vb::Long ExtendedCode::StatDice()
{
    const auto roll = [] { return RollDiceString(QStringLiteral("1d6")); };
    const vb::Long a = roll();
    const vb::Long b = roll();
    const vb::Long c = roll();
    const vb::Long d = roll();
    vb::Long dropped = d;
    if (a <= b && a <= c && a <= d)
        dropped = a;
    else if (b <= c && b <= d)
        dropped = b;
    else if (c <= d)
        dropped = c;
    return a + b + c + d - dropped;
}

vb::Integer ExtendedCode::AverageHD(const QString& dice)
{
    const HitDice hd = split(dice);
    return vb::toInteger((static_cast<double>(hd.count) * hd.size + hd.count) / 2);
}
