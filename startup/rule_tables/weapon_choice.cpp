#include "startup/rule_tables/weapon_choice.h"

#include "startup/rule_tables/rarity.h"
#include "startup/rule_tables/weapon_table.h"
#include "core/dice.h"

namespace {
bool qualifies(const StringTriple& candidate, const WeaponRecord& row, const QString& kind, const QString& familiarity)
{
    if (!vb::sameText(row.DisplayName, candidate.Name) || vb::lowerTrim(candidate.NamePart2) == u"none")
        return false;
    if (kind.isEmpty())
        return true;
    if (!row.Category.toLower().contains(kind.toLower()))
        return false;
    const bool exotic = row.Tags.toLower().contains(u"exotic");
    const bool familiar = familiarity.toLower().contains(row.LookupName.toLower());
    return !exotic || familiar;
}

// Calls visit(row index, weight) for every qualifying pair, candidates first.
template <class Visit>
void walk(const std::vector<StringTriple>& candidates, const QString& kind, const QString& familiarity,
    const std::function<bool(const QString&)>& isException, Visit visit)
{
    for (const StringTriple& candidate : candidates) {
        if (isException(candidate.Name))
            continue;
        for (std::size_t r = 0; r < WeaponData.size(); ++r) {
            if (qualifies(candidate, WeaponData[r], kind, familiarity))
                visit(r, RarityWeight(candidate.NamePart2));
        }
    }
}
} // namespace

QString ChooseWeapon(const std::vector<StringTriple>& candidates, const QString& kind,
    const QString& familiarity, const std::function<bool(const QString&)>& isException)
{
    // The sums are 32-bit: a weapon table whose matching rows weigh more than
    // 32767 in all is a legal one, and the draw stays the same below that.
    vb::Long total = 0;
    walk(candidates, kind, familiarity, isException, [&](std::size_t, vb::Integer weight) {
        total = vb::checkedLong(static_cast<long long>(total) + weight);
    });
    if (total < 1)
        return QStringLiteral("-1");

    const vb::Long roll = RollWideDie(total);
    QString result = QStringLiteral("-1");
    vb::Long cum = 0;
    walk(candidates, kind, familiarity, isException, [&](std::size_t row, vb::Integer weight) {
        if (cum < roll && roll <= cum + weight)
            result = QString::number(row);
        cum = vb::checkedLong(static_cast<long long>(cum) + weight);
    });
    return result;
}
