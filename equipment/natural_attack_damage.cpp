#include "equipment/natural_attack_damage.h"

#include <array>

namespace {

struct SizeDamage {
    const char16_t* size;
    const char16_t* slam;
    const char16_t* bite;
    const char16_t* claw;
};

constexpr std::array<SizeDamage, 9> Table{{
    {u"fine", u"1", u"1", u"0"},
    {u"diminutive", u"1d2", u"1d2", u"1"},
    {u"tiny", u"1d3", u"1d3", u"1d2"},
    {u"small", u"1d4", u"1d4", u"1d3"},
    {u"medium", u"1d6", u"1d6", u"1d4"},
    {u"large", u"1d8", u"1d8", u"1d6"},
    {u"huge", u"2d6", u"2d6", u"1d8"},
    {u"gargantuan", u"2d8", u"3d6", u"2d6"},
    {u"colossal", u"4d6", u"4d6", u"3d6"},
}};

const SizeDamage* rowOf(const QString& size)
{
    const QString word = size.toLower();
    for (const SizeDamage& row : Table)
        if (word == row.size)
            return &row;
    return nullptr;
}

QString column(const QString& size, const char16_t* SizeDamage::*dice)
{
    const SizeDamage* row = rowOf(size);
    return row ? QString::fromUtf16(row->*dice) : QString();
}

} // namespace

QString GetSlam(const QString& size)
{
    return column(size, &SizeDamage::slam);
}

QString GetBite(const QString& size)
{
    return column(size, &SizeDamage::bite);
}

QString GetClaw(const QString& size)
{
    return column(size, &SizeDamage::claw);
}
