#include "tests/rules/gear_checker.h"

#include "core/npc_record.h"
#include "equipment/armor_table.h"
#include "equipment/equipment_tables.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/rule_tables/weapon_table.h"

#include <QRegularExpression>
#include <map>
#include <optional>

namespace {

constexpr double SmallChange = 10;
// The least share of its level's gear value a character's possessions are worth.
constexpr double LeastShare = 0.9;

QString plain(QString text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return text.remove(tags).trimmed();
}

// The quality marks before a name: "mwk " or "+2 ".
struct Quality {
    QString base;
    bool masterwork = false;
    int enhancement = 0;
};

Quality quality(const QString& name)
{
    static const QRegularExpression marks(QStringLiteral("^(mwk |\\+(\\d+) )"));
    Quality q;
    q.base = name;
    if (const QRegularExpressionMatch m = marks.match(name); m.hasMatch()) {
        q.masterwork = true;
        q.enhancement = m.captured(2).toInt();
        q.base = name.mid(m.capturedLength());
    }
    return q;
}

// Twenty arrows cost 1 gp, ten bolts 1 gp, ten bullets 1 sp; magic ammunition
// is masterwork (6 gp a piece) with a fiftieth of a weapon's enhancement price.
std::optional<double> ammunitionValue(const QString& text)
{
    static const QRegularExpression ammunition(QStringLiteral("^(\\d+) (?:\\+(\\d+) )?(arrows|bolts|bullets)$"));
    const QRegularExpressionMatch m = ammunition.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const double piece = m.captured(3) == u"arrows" ? 0.05 : m.captured(3) == u"bolts" ? 0.1 : 0.01;
    const int bonus = m.captured(2).toInt();
    return m.captured(1).toInt() * (bonus > 0 ? piece + 6 + 2000.0 * bonus * bonus / 50 : piece);
}

// Shuriken are ammunition for their quality: the table's price is for five,
// and each masterwork one costs 6 gp more, each magic one a fiftieth of a
// weapon's enhancement price more. "+1 Shuriken (10)" is ten of them.
std::optional<double> shurikenValue(const Quality& q, int count)
{
    for (const WeaponRecord& row : WeaponData) {
        if (row.DisplayName == q.base) {
            const double magic = 2000.0 * q.enhancement * q.enhancement / 50;
            return count * (row.Price.toDouble() / 100 / 5 + (q.masterwork ? 6 + magic : 0));
        }
    }
    return std::nullopt;
}

// A weapon with its quality (masterwork 300 gp, magic masterwork and 2000 gp
// times the square of the bonus; both for each head of a double weapon) and
// the ammunition bought with it.
std::optional<double> weaponValue(const QString& name)
{
    static const QRegularExpression withAmmunition(QStringLiteral("^(.+) \\(([^)]+)\\)$"));
    static const QRegularExpression counted(QStringLiteral("^\\d+$"));
    QString weapon = name;
    QString ammunitionText;
    if (const QRegularExpressionMatch m = withAmmunition.match(name); m.hasMatch()) {
        weapon = m.captured(1);
        ammunitionText = m.captured(2);
    }
    const Quality q = quality(weapon);
    if (q.base == u"Shuriken") {
        if (!ammunitionText.isEmpty() && !counted.match(ammunitionText).hasMatch())
            return std::nullopt;
        return shurikenValue(q, ammunitionText.isEmpty() ? 1 : ammunitionText.toInt());
    }
    double ammunition = 0;
    if (!ammunitionText.isEmpty()) {
        const std::optional<double> value = ammunitionValue(ammunitionText);
        if (!value)
            return std::nullopt;
        ammunition = *value;
    }
    for (const WeaponRecord& row : WeaponData) {
        if (row.DisplayName != q.base)
            continue;
        const int heads = row.DamageMedium.contains(u'/') ? 2 : 1;
        const double magic = q.enhancement > 0 ? 2000.0 * q.enhancement * q.enhancement : 0;
        return row.Price.toDouble() / 100 + (q.masterwork ? heads * (300 + magic) : 0) + ammunition;
    }
    return std::nullopt;
}

// An armour or shield with its quality: masterwork 150 gp, magic masterwork
// and 1000 gp times the square of the bonus.
std::optional<double> armourValue(const QString& name)
{
    const Quality q = quality(name);
    for (const ArmorItem& row : ArmorTable) {
        if (row.Name.compare(q.base, Qt::CaseInsensitive) == 0)
            return row.Cost / 100 + (q.masterwork ? 150 : 0) + 1000.0 * q.enhancement * q.enhancement;
    }
    return std::nullopt;
}

std::optional<double> magicItemValue(const QString& name)
{
    for (const EquipmentItem& item : EquipmentItems) {
        if (item.Name == name)
            return item.Cost;
    }
    return std::nullopt;
}

// A potion costs 50 gp, a scroll 25 gp and a wand 750 gp times the spell's
// level (a half for level 0) and its caster level, with a costly material
// component's price once.
std::optional<double> spellItemValue(const QString& name)
{
    static const struct {
        const char* spell;
        double level;
        int casterLevel;
        double material;
    } spells[] = {
        {"Cure Light Wounds", 1, 1, 0},   {"Shield of Faith +2", 1, 1, 0},   {"Jump", 1, 1, 0},
        {"Protection from Evil", 1, 1, 0}, {"Mage Armor", 1, 1, 0},          {"Shield", 1, 1, 0},
        {"Bless", 1, 1, 0},               {"Magic Missile (1st)", 1, 1, 0},  {"Enlarge Person", 1, 5, 0},
        {"Magic Missile (5th)", 1, 5, 0}, {"Cure Moderate Wounds", 2, 3, 0}, {"Bull's Strength", 2, 3, 0},
        {"Bear's Endurance", 2, 3, 0},    {"Cat's Grace", 2, 3, 0},          {"Invisibility", 2, 3, 0},
        {"Lesser Restoration", 2, 3, 0},  {"Barkskin +2", 2, 3, 0},          {"Darkvision", 2, 3, 0},
        {"See Invisibility", 2, 3, 0},    {"Remove Paralysis", 2, 3, 0},     {"Scorching Ray", 2, 3, 0},
        {"Hold Person", 2, 3, 0},         {"Barkskin +4", 2, 9, 0},          {"Cure Serious Wounds", 3, 5, 0},
        {"Haste", 3, 5, 0},               {"Fly", 3, 5, 0},                  {"Heroism", 3, 5, 0},
        {"Protection from Energy", 3, 5, 0}, {"Water Breathing", 3, 5, 0},   {"Neutralize Poison", 3, 5, 0},
        {"Dispel Magic", 3, 5, 0},        {"Remove Curse", 3, 5, 0},         {"Remove Disease", 3, 5, 0},
        {"Lightning Bolt", 3, 5, 0},      {"Fireball (10th)", 3, 10, 0},     {"Dimension Door", 4, 7, 0},
        {"Restoration", 4, 7, 100},       {"Teleport", 5, 9, 0},             {"Break Enchantment", 5, 9, 0},
        {"Greater Dispel Magic", 6, 11, 0}, {"Heal", 6, 11, 0},
    };
    static const std::pair<const char*, double> kinds[] = {{"Potion of ", 50}, {"Scroll of ", 25}, {"Wand of ", 750}};
    for (const auto& [kind, price] : kinds) {
        if (!name.startsWith(QLatin1String(kind)))
            continue;
        const QString spell = name.mid(int(qstrlen(kind)));
        for (const auto& s : spells) {
            if (spell == QLatin1String(s.spell))
                return price * s.level * s.casterLevel + s.material;
        }
    }
    return std::nullopt;
}

// "Trail rations(4)": the gear list's price ("gold:silver:copper") times the count.
std::optional<double> mundaneValue(const Possession& item)
{
    static const QRegularExpression counted(QStringLiteral("\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = counted.match(item.Name);
    const int count = m.hasMatch() ? m.captured(1).toInt() : 1;
    for (const EquipmentListEntry& entry : EquipmentList) {
        if (entry.ItemKey == item.ItemKey && item.Name.startsWith(entry.Name)) {
            const QStringList coins = entry.Price.split(u':');
            return count * (coins.value(0).toDouble() + coins.value(1).toDouble() / 10 + coins.value(2).toDouble() / 100);
        }
    }
    return std::nullopt;
}

std::optional<double> possessionValue(const Possession& item)
{
    const QString name = plain(item.Name);
    if (item.Category == u"Weapons")
        return weaponValue(name);
    if (item.Category == u"Armor" || item.Category == u"Shield")
        return armourValue(name);
    if (item.Category == u"Mundane")
        return mundaneValue(item);
    if (const std::optional<double> value = spellItemValue(name))
        return value;
    return magicItemValue(name);
}

// The purchase lines of the last equipment run in its debug window: the item
// and what it was charged.
std::vector<std::pair<QString, double>> purchases()
{
    static const QRegularExpression purchase(QStringLiteral("^NPC Wealth:(.+) - (-?[0-9.]+)$"));
    static const QRegularExpression budget(QStringLiteral("^NPC Wealth:-?[0-9.]+$"));
    std::vector<std::pair<QString, double>> lines;
    for (const QString& line :
         frmSystemDebug::instance().Text1.Text().split(QRegularExpression(QStringLiteral("[\\r\\n]+")))) {
        if (budget.match(line).hasMatch())
            lines.clear();
        else if (const QRegularExpressionMatch m = purchase.match(line); m.hasMatch())
            lines.emplace_back(m.captured(1), m.captured(2).toDouble());
    }
    return lines;
}

// Weapons the last equipment run listed for nothing though they cost money,
// or charged more than their d20 price; each possession takes the first
// purchase line of its name.
QStringList mischargedWeapons()
{
    std::vector<std::pair<QString, double>> lines = purchases();
    QStringList faults;
    for (const Possession& item : CurrentNPC.Possessions) {
        const QString name = plain(item.Name);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == name; });
        if (item.Category != u"Weapons" || line == lines.end())
            continue;
        const double charged = line->second;
        lines.erase(line);
        const std::optional<double> value = weaponValue(name);
        if (!value)
            continue;
        if (charged == 0 && *value > 0)
            faults << QStringLiteral("%1 listed for nothing").arg(name);
        else if (charged > *value + 0.5)
            faults << QStringLiteral("%1 charged %2 gp, more than its %3 gp").arg(name).arg(charged).arg(*value);
    }
    return faults;
}

} // namespace

double NPCGearValue(int level)
{
    static const int values[] = {0,     900,   2000,  2500,  3300,   4300,   5600,   7200,   9400,   12000, 16000,
                                 21000, 27000, 35000, 45000, 59000, 77000, 100000, 130000, 170000, 220000};
    return values[level];
}

Purse PurseValue()
{
    static const QRegularExpression assets(QStringLiteral(", (-?[0-9.]+) gp in other assets"));
    static const QRegularExpression coin(QStringLiteral("(\\d+) (pp|gp|sp|cp)"));
    static const std::map<QString, double> coinValue = {{"pp", 10}, {"gp", 1}, {"sp", 0.1}, {"cp", 0.01}};
    Purse purse;
    for (const Possession& item : CurrentNPC.Possessions) {
        if (item.Category != u"Wealth")
            continue;
        QString text = item.Name;
        if (const QRegularExpressionMatch m = assets.match(text); m.hasMatch()) {
            purse.otherAssets = m.captured(1).toDouble();
            text.truncate(m.capturedStart());
        }
        for (const QRegularExpressionMatch& m : coin.globalMatch(text))
            purse.coins += m.captured(1).toInt() * coinValue.at(m.captured(2));
    }
    return purse;
}

double GearWorth(const QStringList& categories)
{
    double worth = 0;
    for (const Possession& item : CurrentNPC.Possessions) {
        if (!item.Name.isEmpty() && item.Category != u"Wealth" && (categories.isEmpty() || categories.contains(item.Category)))
            worth += possessionValue(item).value_or(0);
    }
    return worth;
}

QStringList GearFaults(int level)
{
    if (level < 1 || level > 20)
        return {};
    QStringList faults;
    QStringList priced;
    for (const Possession& item : CurrentNPC.Possessions) {
        if (item.Name.isEmpty() || item.Category == u"Wealth")
            continue;
        if (const std::optional<double> value = possessionValue(item))
            priced << QStringLiteral("%1 %2 gp").arg(plain(item.Name)).arg(*value);
        else
            faults << QStringLiteral("no d20 price for %1 (%2)").arg(plain(item.Name), item.Category);
    }
    // The purse's rolled coins are the engine's own; what the gear left is
    // its other assets. Gear priced in silver or copper costs the purse a few
    // gold pieces at most.
    const double value = NPCGearValue(level);
    const double gear = GearWorth();
    const Purse purse = PurseValue();
    if (gear + purse.otherAssets > value + SmallChange)
        faults << QStringLiteral("gear worth %1 gp and %2 gp of other assets, more than the %3 gp of level %4: %5")
                      .arg(gear)
                      .arg(purse.otherAssets)
                      .arg(value)
                      .arg(level)
                      .arg(priced.join(QStringLiteral(", ")));
    if (gear + purse.otherAssets + purse.coins < LeastShare * value)
        faults << QStringLiteral("possessions worth %1 gp (%2 gp of coins and other assets), less than %3 of the %4 gp "
                                 "of level %5: %6")
                      .arg(gear + purse.otherAssets + purse.coins)
                      .arg(purse.otherAssets + purse.coins)
                      .arg(LeastShare)
                      .arg(value)
                      .arg(level)
                      .arg(priced.join(QStringLiteral(", ")));
    faults << mischargedWeapons();
    return faults;
}

QStringList GearFaults(const RulesCase& character)
{
    int level = 0;
    for (const ClassLevel& cl : character.classes)
        level += cl.level;
    return GearFaults(level);
}
