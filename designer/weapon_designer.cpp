/*
 * Script helpers over WeaponList, the NPC's weapons with a proficiency word in NamePart2, along
 * with lookups in WeaponData and edits to the Designer's exclusion lists, WeaponChoices and
 * RacialWeaponMods. WeaponList and RacialWeaponMods keep a blank first entry when empty, and the
 * next store overwrites it instead of appending. AddWeapons, WeaponProficiency and
 * WeaponProficiencybyType do nothing while the race has natural attacks only.
 */
#include "designer/weapon_designer.h"

#include "core/designer_wishes.h"
#include "core/dice.h"
#include "core/npc_record.h"
#include "designer/designer_object.h"
#include "designer/rule_engine_slots.h"
#include "equipment/equipment_neighbours.h"
#include "startup/rule_tables/weapon_table.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

bool naturalAttacksOnly()
{
    return CurrentNPC.RacialHD.NaturalAttacksOnly != 0;
}

void store(const QString& name, const QString& rarity)
{
    // The blank slot at index 0 is filled first, so a list reset by ClearWeaponsList keeps no
    // empty row ahead of the first weapon.
    if (WeaponList.empty())
        WeaponList.resize(1);
    if (vb::Trim(WeaponList[0].Name).isEmpty())
        WeaponList[0] = StringTriple{name, rarity, QString()};
    else
        WeaponList.push_back(StringTriple{name, rarity, QString()});
}

// ":" before and after every exotic weapon's name, in lower case.
QString exoticNames()
{
    // Framing each name with colons lets a lookup test ":dagger:" without matching a longer name
    // that contains it.
    QString names = QStringLiteral(":");
    for (const WeaponRecord& weapon : WeaponData) {
        if (weapon.Tags.toLower().contains(QLatin1String("exotic")))
            names += weapon.LookupName.toLower() + u':';
    }
    return names;
}

void appendFramed(QString& list, const QString& weapon)
{
    if (list.isEmpty())
        list = u':' + weapon + u':';
    else
        list += weapon + u':';
}

} // namespace

void AddWeapons(const QString& names, const QString& rarity)
{
    if (naturalAttacksOnly())
        return;
    // An empty rarity is stored as "NONE" and any other is lower-cased; each new name is stored
    // trimmed and lower-cased.
    const QString word = rarity.isEmpty() ? QStringLiteral("NONE") : rarity.toLower();
    for (const QString& name : names.split(u',')) {
        if (!HasWeaponInList(name))
            store(vb::lowerTrim(name), word);
    }
}

void AddWeaponList(const QString& name, const QString& rarity)
{
    bool matched = false;
    for (StringTriple& entry : WeaponList) {
        // Every entry with this name gets the rarity, and a new entry is stored only when none
        // matched.
        if (vb::sameText(entry.Name, name)) {
            entry.NamePart2 = rarity;
            matched = true;
        }
    }
    if (!matched)
        store(name, rarity);
}

void WeaponProficiency(const QString& names, const QString& rarity)
{
    if (naturalAttacksOnly())
        return;
    const QString exotic = exoticNames();
    // An empty list, or one holding only the blank first entry, is first filled with the given
    // names at "NONE".
    if (WeaponList.empty() || (WeaponList.size() == 1 && WeaponList[0].Name.isEmpty()))
        AddWeapons(names, QString());
    const QStringList entries = names.split(u',');
    // When the first name is "all", every non-exotic weapon in the list gets the rarity and the
    // remaining names are ignored.
    if (entries[0].toLower() == QLatin1String("all")) {
        for (StringTriple& entry : WeaponList) {
            if (!exotic.contains(u':' + entry.Name.toLower() + u':'))
                entry.NamePart2 = vb::Trim(rarity);
        }
        return;
    }
    // A blank rarity changes no named weapon, although in the "all" case above it is still
    // applied.
    if (vb::Trim(rarity).isEmpty())
        return;
    for (StringTriple& entry : WeaponList) {
        for (const QString& wanted : entries) {
            if (vb::sameText(entry.Name, wanted))
                entry.NamePart2 = vb::Trim(rarity);
        }
    }
}

void WeaponProficiencybyType(const QString& type)
{
    if (!naturalAttacksOnly())
        neighbour(ruleEngineSlots().AddWeaponsByType, "AddWeaponsByType")(type);
}

void ClearClassWeaponProficiency()
{
    for (StringTriple& entry : WeaponList)
        entry.NamePart2 = QStringLiteral("NONE");
}

void ClearWeaponsList()
{
    WeaponList.assign(1, StringTriple{});
}

void RemoveWeapon(const QString& name)
{
    // Blank entries are removed along with the named one, and an emptied list gets its blank first
    // entry back.
    std::erase_if(WeaponList, [&](const StringTriple& entry) {
        return vb::sameText(entry.Name, name) || vb::Trim(entry.Name).isEmpty();
    });
    if (WeaponList.empty())
        WeaponList.resize(1);
}

bool HasWeaponInList(const QString& name)
{
    for (const StringTriple& entry : WeaponList) {
        if (vb::sameText(entry.Name, name))
            return true;
    }
    return false;
}

bool IsWeaponType(const QString& weapon, const QString& list, const QString& mode)
{
    const QString kind = vb::Trim(mode).toUpper();
    bool result = false;
    for (const WeaponRecord& record : WeaponData) {
        if (!vb::sameText(record.LookupName, weapon))
            continue;
        // Mode "C" tests whether the weapon's category occurs as text in list, and mode "T" tests
        // whether any ":"-separated word of list occurs in its tags; any other mode gives false.
        // Both are substring tests, so category "ranged" matches a list of "ranged:melee".
        if (kind == QLatin1String("C")) {
            if (vb::lowerTrim(list).contains(vb::lowerTrim(record.Category)))
                result = true;
        } else if (kind == QLatin1String("T")) {
            for (const QString& word : (list + u':').split(u':')) {
                if (!vb::Trim(word).isEmpty() && vb::lowerTrim(record.Tags).contains(vb::lowerTrim(word)))
                    result = true;
            }
        }
    }
    return result;
}

QString GetRandomWeapon(const QString& type)
{
    const QString wanted = type.toLower();
    const auto matches = [&](const WeaponRecord& r) { return r.Tags.toLower().contains(wanted); };
    long long count = std::count_if(WeaponData.begin(), WeaponData.end(), matches);
    if (count == 0)
        return QString();
    // Rolls 1 to count and returns the roll-th matching weapon in WeaponData order: with three
    // matches, a roll of 2 gives the second.
    long long roll = RollDiceString(QStringLiteral("1d") + vb::CStr(vb::checkedInteger(count)));
    for (const WeaponRecord& record : WeaponData) {
        if (matches(record) && --roll == 0)
            return record.LookupName;
    }
    return QString();
}

void FavoredWeapon(const QString& weapon)
{
    const WeaponRecord* found = nullptr;
    for (const WeaponRecord& record : WeaponData) {
        // When several records match, the last one is used.
        if (record.LookupName.toLower() == weapon.toLower())
            found = &record;
    }
    if (!found)
        return;
    // A slot is open only while its weapon still reads "random". Light and one-handed melee
    // weapons take slot 0, else slot 1; two-handed weapons take slot 2 and ranged weapons slot 3.
    // Any other category, or no open slot, changes nothing.
    const auto open = [](int slot) { return WeaponChoices[slot].Weapon.toLower() == QLatin1String("random"); };
    int slot = -1;
    if (found->Category == QLatin1String("light melee") || found->Category == QLatin1String("one handed melee"))
        slot = open(0) ? 0 : open(1) ? 1 : -1;
    else if (found->Category == QLatin1String("two handed melee"))
        slot = open(2) ? 2 : -1;
    else if (found->Category == QLatin1String("ranged"))
        slot = open(3) ? 3 : -1;
    if (slot < 0)
        return;
    WeaponChoices[slot].Weapon = weapon;
    WeaponChoices[slot].Text = weapon;
}

bool CheckExcludeWpn_Sole(const QString& weapon)
{
    const QString& excluded = Designer().ExcludeSoleWeapon;
    if (vb::Trim(excluded).isEmpty())
        return false;
    // Scripts set a comma list; ExSoloWF adds ":"-framed names.
    for (const QString& entry : excluded.split(QRegularExpression(QStringLiteral("[,:]")))) {
        if (!vb::Trim(entry).isEmpty() && vb::sameText(entry, weapon))
            return true;
    }
    return false;
}

void ExSoloWF(const QString& weapon)
{
    appendFramed(Designer().ExcludeSoleWeapon, weapon);
}

void ExWF(const QString& weapon)
{
    appendFramed(Designer().ExcludeWeaponFocus, weapon);
}

void RMWeapons(const QString& names, vb::Integer attack, vb::Integer damage)
{
    // Each comma-separated name gets its own trimmed entry with the same attack and damage, and
    // the blank first entry is filled before any append.
    for (const QString& name : names.split(u',')) {
        if (RacialWeaponMods.empty())
            RacialWeaponMods.resize(1);
        ModifierEntry entry{vb::Trim(name), QString(), QString(), attack, damage};
        if (RacialWeaponMods[0].Name.isEmpty())
            RacialWeaponMods[0] = entry;
        else
            RacialWeaponMods.push_back(entry);
    }
}
