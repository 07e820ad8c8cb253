#include "equipment/engine/quality_rules.h"

#include "core/npc_record.h"
#include "core/random_source.h"
#include "equipment/engine/guarded.h"
#include "equipment/equipment_neighbours.h"

#include <algorithm>

namespace {

constexpr double MagicWealth = 2000;

} // namespace

QualityChoice ChooseQuality(const QString& box, double wealth, double masterworkLimit)
{
    if (box == u"Random") {
        if (wealth <= masterworkLimit)
            return {Normal, 0};
        return {wealth < MagicWealth ? Masterwork : RandomMagic, 0};
    }
    if (box == u"Normal")
        return {Normal, 1};
    if (box == u"Masterwork")
        return {Masterwork, 1};
    return {DesignerMagic, 1};
}

vb::Integer BoxBonus(const QString& box)
{
    return answer([&] { return vb::CInt(box); }).value_or(0);
}

vb::Integer BonusSteps(vb::Integer cr)
{
    vb::Integer steps = 0;
    for (int rating = 4; rating <= 80; rating += 4)
        steps += rating <= cr ? 1 : 0;
    return steps;
}

vb::Integer CapBonus(vb::Integer bonus)
{
    const vb::Integer cap = CurrentNPC.WorkingNPCLevel > 20 ? 10 : 5;
    return std::min(bonus, cap);
}

vb::Integer RandomArmorBonus()
{
    const auto bonus = static_cast<vb::Integer>(randomness::source().next() * BonusSteps(CurrentNPC.CR));
    return CapBonus(bonus == 0 ? vb::Integer(1) : bonus);
}

vb::Integer RandomWeaponBonus()
{
    const auto bonus = static_cast<vb::Integer>(randomness::source().next() * BonusSteps(CurrentNPC.CR) + 1);
    return CapBonus(bonus);
}

QString MarkedName(const QString& name, vb::Integer quality, vb::Integer bonus)
{
    const bool suffix = dmGenieFormat();
    switch (quality) {
    case Masterwork: return suffix ? name + QStringLiteral(" mw") : QStringLiteral("mwk ") + name;
    case DesignerMagic:
    case RandomMagic:
        return suffix ? name + QStringLiteral(" +") + vb::CStr(bonus)
                      : QStringLiteral("+") + vb::CStr(bonus) + u' ' + name;
    default: return name;
    }
}

double GoldPieces(double hundredths)
{
    return vb::roundHalfEven(hundredths / 100);
}
