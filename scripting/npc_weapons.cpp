#include "scripting/npc_weapons.h"

#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "equipment/weapon_list.h"
#include "platform/vb/variant.h"
#include "platform/vb/vb_error.h"
#include "startup/rule_tables/weapon_table.h"

#include <QStringList>
#include <iterator>

namespace npc {
namespace {

using Setter = void (*)(NPCWeapon&, const QString&);
using Reader = QString (*)(const NPCWeapon&);

struct KeySetter {
    const char16_t* key;
    Setter set;
};

struct KeyReader {
    const char16_t* key;
    Reader read;
};

// The words True and False or a number, as -1/0.
vb::Integer asFlag(const QString& value)
{
    return vb::flag(vb::Variant(value).toBool());
}

vb::Integer added(vb::Integer field, const QString& value)
{
    return vb::checkedInteger(static_cast<long long>(field) + vb::CInt(value));
}

// The keys both ModWeapon and ModWeaponbyType know.
const KeySetter PlainKeys[] = {
    {u"flavor", [](NPCWeapon& w, const QString& v) { w.Flavor = vb::Trim(v); }},
    {u"maxattacks", [](NPCWeapon& w, const QString& v) { w.MaxAttacks = vb::CInt(v); }},
    {u"numberofattacks", [](NPCWeapon& w, const QString& v) { w.NumberOfAttacks = vb::CInt(v); }},
    {u"soleattack", [](NPCWeapon& w, const QString& v) { w.SoleAttack = asFlag(vb::Trim(v)); }},
    {u"crit", [](NPCWeapon& w, const QString& v) { w.Crit = vb::CStr(vb::CInt(v)); }},
    {u"critrange", [](NPCWeapon& w, const QString& v) { w.CritRange = vb::CInt(v); }},
};

const KeySetter FurtherKeys[] = {
    {u"damage",
     [](NPCWeapon& w, const QString& v) {
         w.Damage = v;
         w.FixedDamage = vb::True;
     }},
    {u"strdamage", [](NPCWeapon& w, const QString& v) { w.StrDamage = v; }},
    {u"flavorstring", [](NPCWeapon& w, const QString& v) { w.FlavorString = v; }},
    {u"primstat", [](NPCWeapon& w, const QString& v) { w.PrimStat = v; }},
    {u"neverenhance", [](NPCWeapon& w, const QString& v) { w.NeverEnhance = asFlag(v); }},
    {u"attackbonus", [](NPCWeapon& w, const QString& v) { w.AttackBonus = added(w.AttackBonus, v); }},
    {u"damagebonus", [](NPCWeapon& w, const QString& v) { w.DamageBonus = added(w.DamageBonus, v); }},
    {u"nodamage",
     [](NPCWeapon& w, const QString& v) {
         w.NoDamage = asFlag(v);
         w.FixedDamage = w.NoDamage;
     }},
    {u"attackstring", [](NPCWeapon& w, const QString& v) { w.AttackString = v; }},
    {u"enchant",
     [](NPCWeapon& w, const QString& v) {
         const vb::Integer attack = added(w.EnhanceAttack, v);
         w.EnhanceDamage = added(w.EnhanceDamage, v);
         w.EnhanceAttack = attack;
         w.Enhanced = 1;
     }},
};

const KeyReader Readers[] = {
    {u"flavor", [](const NPCWeapon& w) { return w.Flavor; }},
    {u"maxattacks", [](const NPCWeapon& w) { return vb::CStr(w.MaxAttacks); }},
    {u"numberofattacks", [](const NPCWeapon& w) { return vb::CStr(w.NumberOfAttacks); }},
    {u"soleattack", [](const NPCWeapon& w) { return vb::CStr(w.SoleAttack != 0); }},
    {u"crit", [](const NPCWeapon& w) { return w.Crit; }},
    {u"critrange", [](const NPCWeapon& w) { return vb::CStr(w.CritRange); }},
    {u"damage", [](const NPCWeapon& w) { return w.Damage; }},
    {u"strdamage", [](const NPCWeapon& w) { return w.StrDamage; }},
    {u"flavorstring", [](const NPCWeapon& w) { return w.FlavorString; }},
    {u"nodamage", [](const NPCWeapon& w) { return vb::CStr(w.NoDamage != 0); }},
    {u"attackstring", [](const NPCWeapon& w) { return w.AttackString; }},
};

template <class Rule, std::size_t N>
const Rule* ruleFor(const Rule (&rules)[N], const QString& key)
{
    const QString word = vb::lowerTrim(key);
    for (const Rule& rule : rules)
        if (word == rule.key)
            return &rule;
    return nullptr;
}

Setter modWeaponSetter(const QString& key)
{
    if (const KeySetter* rule = ruleFor(PlainKeys, key))
        return rule->set;
    if (const KeySetter* rule = ruleFor(FurtherKeys, key))
        return rule->set;
    return nullptr;
}

bool sameName(const QString& a, const QString& b)
{
    return a.toLower() == b.toLower();
}

// count x sides of a dice text split at a lower-case "d"; error 9 without a
// "d", 13 when a side is no number ("1d6+1").
long long diceProduct(const QString& dice)
{
    const QStringList pieces = dice.split(u'd');
    if (pieces.size() < 2)
        throw vb::VbError(9);
    return static_cast<long long>(vb::CInt(pieces[0])) * vb::CInt(pieces[1]);
}

// The hand text of an armed melee weapon of the row kind (exact case).
QString meleeHandText(const QString& kind)
{
    if (kind == u"two handed melee")
        return QStringLiteral("1 of 1 (two)");
    if (kind == u"one handed melee" || kind == u"light melee")
        return QStringLiteral("%1 of %1 (one)").arg(OneHandWeaponCount);
    return {};
}

void armFromRow(const QString& name, const WeaponRecord& row)
{
    const bool ranged = row.Tags.contains(u"wtRANGED");
    if (!ranged && !row.Tags.contains(u"wtMELEE"))
        return;
    if (WeaponCount(row.Category))
        return;
    const QString handText = ranged ? QStringLiteral("1 of 1 (ranged)") : meleeHandText(row.Category);
    ::AddWeapon(name, QString(), 0, 0);
    WeaponType(name, ranged ? QStringLiteral("ranged") : QStringLiteral("melee"), row.Category, QString(), handText);
}

} // namespace

void AddWeapon(const QString& name, const QString& damage, const QString& type)
{
    std::vector<NPCWeapon>& weapons = CurrentNPC.WeaponItems;
    bool found = false;
    for (NPCWeapon& weapon : weapons) {
        if (!vb::sameText(weapon.Name, name))
            continue;
        found = true;
        if (vb::Trim(weapon.Damage).isEmpty() || diceProduct(damage.toLower()) > diceProduct(weapon.Damage.toLower()))
            weapon.Damage = damage;
    }
    if (found)
        return;
    const vb::Integer number = vb::CInt(vb::Trim(type));
    const bool reuseFirst = !weapons.empty() && vb::Trim(weapons.front().Name).isEmpty();
    NPCWeapon& weapon = reuseFirst ? weapons.front() : weapons.emplace_back();
    weapon.Name = vb::Trim(name);
    weapon.BaseName = weapon.Name;
    weapon.Damage = vb::Trim(damage);
    weapon.Category = GetWeaponType(number);
    weapon.Natural = vb::flag(number >= 5 && number <= 8);
    weapon.Crit = QStringLiteral("2");
    weapon.CritRange = 1;
}

void ModWeapon(const QString& name, const QString& key, const QString& value)
{
    const Setter set = modWeaponSetter(key);
    if (!set)
        return;
    const bool all = name.toLower() == u"all";
    for (NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        if (all || sameName(weapon.Name, name) || LowerContains(weapon.Category, name))
            set(weapon, value);
    }
}

void ModWeaponbyType(const QString& tag, const QString& key, const QString& value)
{
    const KeySetter* rule = ruleFor(PlainKeys, key);
    if (!rule)
        return;
    for (NPCWeapon& weapon : CurrentNPC.WeaponItems)
        for (const WeaponRecord& row : WeaponData)
            if (sameName(weapon.BaseName, row.LookupName) && row.Tags.contains(tag, Qt::CaseInsensitive))
                rule->set(weapon, value);
}

QString GetWeaponMod(const QString& name, const QString& key)
{
    const KeyReader* rule = ruleFor(Readers, key);
    QString result;
    if (!rule)
        return result;
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems)
        if (sameName(weapon.Name, name))
            result = rule->read(weapon);
    return result;
}

QString GetWeaponType(vb::Integer type)
{
    static const char16_t* const kinds[] = {
        u"unarmed",
        u"light melee",
        u"one handed melee",
        u"two handed melee",
        u"ranged",
        u"primary melee natural",
        u"primary ranged natural",
        u"secondary melee natural",
        u"secondary ranged natural",
    };
    if (type < 0 || type >= static_cast<int>(std::size(kinds)))
        return {};
    return QString::fromUtf16(kinds[type]);
}

bool HasWeapon(const QString& name)
{
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems)
        if (vb::sameText(weapon.Name, name))
            return true;
    return false;
}

void ArmWeapon(const QString& name)
{
    if (HasWeapon(name))
        return;
    for (const WeaponRecord& row : WeaponData)
        if (vb::sameText(row.LookupName, name))
            armFromRow(name, row);
}

void ArmNPC(const QString& kinds, const QString& code)
{
    CurrentNPC.Options.ArmWeaponKinds = kinds;
    CurrentNPC.Options.ArmCode = code.toUpper();
}

void DefaultWeaponType(const QString& type)
{
    CurrentNPC.Options.DefaultWeaponType = type;
}

bool CompareDice(const QString& dice1, const QString& dice2)
{
    return diceProduct(dice1) >= diceProduct(dice2);
}

} // namespace npc
