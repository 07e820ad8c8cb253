#include "equipment/arming.h"

#include "core/config_record.h"
#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/weapon_list.h"
#include "platform/vb/same_lower.h"
#include "platform/vb/vb_error.h"
#include "startup/rule_tables/weapon_choice.h"
#include "startup/rule_tables/weapon_damage.h"
#include "startup/rule_tables/weapon_table.h"

#include <QStringList>
#include <optional>

namespace {

void addFormat(const char* key)
{
    neighbour(equipmentNeighbours().AddFormat, "NPC.AddFormat")(QLatin1String(key), QStringLiteral(":0:"));
}

bool isDesignerPick(const WeaponChoice& choice)
{
    return choice.Weapon != u"None" && choice.Weapon != u"Random";
}

bool designerMelee(const WeaponRecord& record)
{
    static const QStringList kinds = {QStringLiteral("two handed melee"), QStringLiteral("one handed melee"),
                                      QStringLiteral("light melee")};
    return record.Tags.contains(u"wtMELEE") && kinds.contains(record.Category);
}

// How many more copies of the weapon the designer's slots ask for.
int wantedCopies(const QString& weapon)
{
    int wanted = 0;
    for (const WeaponChoice& choice : WeaponChoices)
        wanted += choice.Weapon == weapon ? 1 : 0;
    for (const NPCWeapon& entry : CurrentNPC.WeaponItems)
        wanted -= entry.Name == weapon ? 1 : 0;
    return wanted;
}

// Counted before it joins the list, so that the pairing sees the weapons it joins.
void addDesignerWeapon(const WeaponRecord& record, const QString& type)
{
    WeaponCount(record.Category);
    std::vector<NPCWeapon>& list = CurrentNPC.WeaponItems;
    NPCWeapon& entry = (!list.empty() && list.front().Name.isEmpty()) ? list.front() : list.emplace_back();
    entry.Name = record.DisplayName;
    entry.BaseName = record.DisplayName;
    WeaponType(record.DisplayName, type, record.Category);
}

void armDesignerChoices()
{
    for (const WeaponChoice& choice : WeaponChoices) {
        if (!isDesignerPick(choice) || wantedCopies(choice.Weapon) <= 0)
            continue;
        for (const WeaponRecord& record : std::vector<WeaponRecord>(WeaponData)) {
            if (record.LookupName.compare(choice.Weapon, Qt::CaseInsensitive) != 0)
                continue;
            if (!record.Tags.contains(u"wtRANGED") && designerMelee(record))
                addDesignerWeapon(record, QStringLiteral("melee"));
            else if (record.Tags.contains(u"wtRANGED") && record.Category == u"ranged")
                addDesignerWeapon(record, QStringLiteral("ranged"));
        }
    }
}

struct Survey {
    int melee = 0;
    int light = 0;
    int oneHanded = 0;
    bool doubleWeapon = false;
};

Survey survey()
{
    Survey found;
    for (const NPCWeapon& entry : std::vector<NPCWeapon>(CurrentNPC.WeaponItems)) {
        const QString category = entry.Category.toLower();
        if (!category.contains(u"natural") && !category.isEmpty()) {
            if (category == u"ranged")
                addFormat(":ranged:");
            else
                ++found.melee;
        }
        if (entry.Category == u"light melee")
            ++found.light;
        else if (entry.Category == u"one handed melee")
            ++found.oneHanded;
        else if (SpecialWeaponDamage(entry.Name))
            found.doubleWeapon = true;
    }
    return found;
}

// The display name of a weapon drawn from the designer's list, or nothing.
std::optional<QString> drawWeapon(const QString& kind)
{
    const int row = ChooseWeapon(WeaponList, kind, CurrentNPC.Options.WeaponFamiliarity, isExceptionItem).toInt();
    if (row < 0 || static_cast<std::size_t>(row) >= WeaponData.size())
        return std::nullopt;
    return WeaponData[static_cast<std::size_t>(row)].DisplayName;
}

bool armDefaultWeapon()
{
    const auto pick = drawWeapon(vb::lowerTrim(CurrentNPC.Options.DefaultWeaponType));
    if (!pick)
        return false;
    const auto& excluded = equipmentNeighbours().CheckExcludeWpn_Sole;
    if (excluded && excluded(*pick))
        return false;
    const auto& isType = neighbour(equipmentNeighbours().IsWeaponType, "Designer.IsWeaponType");
    bool armed = false;
    for (const WeaponRecord& record : std::vector<WeaponRecord>(WeaponData)) {
        if (record.DisplayName.trimmed() != pick->trimmed()
            || !isType(record.LookupName, CurrentNPC.Options.ArmWeaponKinds, CurrentNPC.Options.ArmCode))
            continue;
        AddWeapon(*pick, QString());
        WeaponType(*pick, record.Category, record.Category);
        WeaponCount(record.Category);
        armed = true;
    }
    return armed;
}

bool armSecondWeapon(const QString& kind)
{
    const auto pick = drawWeapon(kind);
    if (!pick)
        return false;
    bool armed = false;
    for (const WeaponRecord& record : std::vector<WeaponRecord>(WeaponData)) {
        if (record.DisplayName.trimmed() != pick->trimmed() || !record.Tags.contains(u"wtMELEE")
            || record.Tags.contains(u"wtRANGED") || record.Tags.contains(u"wtEXOTIC") || record.Category != kind)
            continue;
        AddWeapon(*pick, QString());
        WeaponType(*pick, QStringLiteral("melee"), record.Category);
        WeaponCount(kind);
        armed = true;
    }
    return armed;
}

template <class Draw>
void drawUntilArmed(int tries, Draw draw)
{
    for (int i = 0; i < tries; ++i) {
        if (draw())
            return;
    }
}

void armSecondHand(const Survey& found)
{
    const QString light = QStringLiteral("light melee");
    const QString oneHanded = QStringLiteral("one handed melee");
    auto series = [](const QString& kind) { drawUntilArmed(26, [&] { return armSecondWeapon(kind); }); };
    if (found.light == 1 && found.oneHanded == 0) {
        series(oneHanded);
    } else if (found.light == 0 && found.oneHanded == 1) {
        series(light);
    } else if (found.light == 0 && found.oneHanded == 0) {
        series(light);
        series(oneHanded);
    }
}

bool onList(const QString& name)
{
    for (const NPCWeapon& entry : CurrentNPC.WeaponItems) {
        if (entry.Name == name)
            return true;
    }
    return false;
}

// Labels the designer's weapons with their hands; one the arming has not
// counted yet (it was not added there) is counted and added here.
void labelDesignerChoices()
{
    int oneHanded = 0;
    for (const WeaponChoice& choice : WeaponChoices) {
        if (!isDesignerPick(choice))
            continue;
        for (const WeaponRecord& record : std::vector<WeaponRecord>(WeaponData)) {
            if (record.LookupName.trimmed() != choice.Weapon.trimmed())
                continue;
            const bool ranged = record.Tags.contains(u"wtRANGED");
            if (!ranged && !record.Tags.contains(u"wtMELEE"))
                continue;
            if (!onList(record.DisplayName)) {
                if (WeaponCount(record.Category))
                    continue;
                AddWeapon(record.DisplayName, QString());
            }
            QString hands;
            if (ranged) {
                hands = QStringLiteral("1 of 1 (ranged)");
            } else if (record.Category == u"two handed melee") {
                hands = QStringLiteral("1 of 1 (two)");
            } else if (record.Category == u"one handed melee" || record.Category == u"light melee"
                       || record.Category == u"unarmed melee") {
                ++oneHanded;
                hands = QStringLiteral("%1 of %1 (one)").arg(oneHanded);
            }
            WeaponType(record.DisplayName, ranged ? QStringLiteral("ranged") : QStringLiteral("melee"),
                       record.Category, QString(), hands);
        }
    }
}

void fillWeaponRow(NPCWeapon& entry, const WeaponRecord& record)
{
    if (entry.FixedDamage == 0) {
        entry.Damage = CurrentNPC.RaceSize.toLower() == u"small"
                           ? record.DamageSmall
                           : DamageBySize(record.DamageMedium, CurrentNPC.RaceSize);
    }
    entry.Crit = record.CritMultiplier;
    entry.CritRange = entry.CritRange == 2 ? vb::checkedInteger(record.ThreatRange * 2) : record.ThreatRange;
    if (record.Tags.toLower().contains(u"wtnatural"))
        entry.Natural = vb::True;
}

QString signedNumber(long long n)
{
    return (n >= 0 ? QStringLiteral("+") : QString()) + QString::number(n);
}

QString threatRange(vb::Integer range)
{
    return QString::number(21 - range) + QStringLiteral("-20");
}

QString multiplier(const QString& crit)
{
    bool number = false;
    const double value = crit.trimmed().toDouble(&number);
    return number && value > 2 ? QStringLiteral("x") + crit : QString();
}

} // namespace

void ArmNPC()
{
    if (CurrentNPC.RacialHD.NaturalAttacksOnly != 0)
        return;
    armDesignerChoices();
    const Survey found = survey();
    addFormat(":melee:");
    if (found.melee == 0) {
        if (vb::lowerTrim(Config.GameMode) == u"-m")
            addFormat(":ranged:");
        if (CurrentNPC.TwoWeaponFighting == u"No")
            drawUntilArmed(101, armDefaultWeapon);
    }
    if (CurrentNPC.TwoWeaponFighting == u"Yes" && !found.doubleWeapon)
        armSecondHand(found);
}

void WeaponTable()
{
    labelDesignerChoices();
    for (NPCWeapon& entry : CurrentNPC.WeaponItems) {
        for (const WeaponRecord& record : WeaponData) {
            if (vb::sameLowerTrim(record.DisplayName, entry.Name))
                fillWeaponRow(entry, record);
        }
    }
}

QString ResolveAttacks(vb::Integer baseAttack, vb::Integer bonus)
{
    long long base = baseAttack;
    if (base < 1)
        return signedNumber(base + bonus);
    QString text;
    for (int count = 1;; ++count) {
        text += signedNumber(base + bonus);
        base -= 5;
        if (base < 1 || count == 4)
            return text;
        text += u'/';
    }
}

QString CorrectCritRange(vb::Integer index, vb::Integer mode)
{
    if (index < 0 || static_cast<std::size_t>(index) >= CurrentNPC.WeaponItems.size())
        throw vb::VbError(9, QStringLiteral("Subscript out of range: weapon %1").arg(index));
    const NPCWeapon& entry = CurrentNPC.WeaponItems[static_cast<std::size_t>(index)];
    if (entry.Crit.isEmpty())
        return {};
    const QString prefix = mode == 4 ? QStringLiteral("crit ") : QString();
    switch (mode) {
    case 0:
    case 4: {
        if (entry.CritRange != 1)
            return prefix + threatRange(entry.CritRange);
        const QString times = multiplier(entry.Crit);
        return times.isEmpty() ? times : prefix + times;
    }
    case 1: return multiplier(entry.Crit);
    case 2: return threatRange(entry.CritRange);
    default: return {};
    }
}

bool SpecialWeaponDamage(const QString& name)
{
    for (const WeaponRecord& record : WeaponData) {
        if (record.DisplayName.compare(name, Qt::CaseInsensitive) == 0 && record.DamageMedium.contains(u'/'))
            return true;
    }
    return false;
}
