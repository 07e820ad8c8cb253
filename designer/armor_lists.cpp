#include "designer/armor_lists.h"

#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "equipment/armor_table.h"
#include "platform/vb/vb_error.h"

#include <QStringList>

namespace {

QStringList entriesOf(const QString& names)
{
    QStringList entries;
    for (const QString& entry : (names + u',').split(u',')) {
        if (!vb::Trim(entry).isEmpty())
            entries << entry;
    }
    return entries;
}

void add(std::vector<StringPair>& list, bool enforced, const QString& names, const QString& rarity)
{
    if (enforced)
        return;
    for (const QString& entry : entriesOf(names)) {
        bool matched = false;
        for (StringPair& item : list) {
            if (vb::sameText(item.Text1, entry)) {
                item.Text2 = rarity;
                matched = true;
            }
        }
        if (matched)
            continue;
        const StringPair item{vb::Trim(entry), vb::Trim(rarity)};
        if (list.empty() || !list[0].Text1.isEmpty())
            list.push_back(item);
        else
            list[0] = item;
    }
}

void markNone(std::vector<StringPair>& list, const QString& name)
{
    for (StringPair& item : list) {
        if (vb::sameText(item.Text1, name))
            item.Text2 = QStringLiteral("None");
    }
}

void remove(std::vector<StringPair>& list, bool enforced, const QString& names)
{
    if (enforced)
        return;
    for (const QString& entry : entriesOf(names))
        markNone(list, entry);
}

void markRemoved(const QString& name)
{
    for (ExceptionEntry& entry : Exceptions) {
        if (vb::sameText(entry.Name, name))
            entry.Name = QStringLiteral("Removed");
    }
}

} // namespace

void AddArmor(const QString& names, const QString& rarity)
{
    add(ArmorList, CurrentNPC.ArmorEnforced != 0, names, rarity);
}

void AddShield(const QString& names, const QString& rarity)
{
    add(ShieldList, CurrentNPC.ShieldEnforced != 0, names, rarity);
}

void RemoveArmor(const QString& names)
{
    remove(ArmorList, CurrentNPC.ArmorEnforced != 0, names);
}

void RemoveShield(const QString& names)
{
    remove(ShieldList, CurrentNPC.ShieldEnforced != 0, names);
}

void RemoveArmorByType(const QString& type)
{
    if (CurrentNPC.ArmorEnforced != 0)
        return;
    const auto number = vb::parseNumber(type);
    if (!number)
        throw vb::VbError(13);
    const vb::Integer wanted = vb::toInteger(*number);
    for (const ArmorItem& item : ArmorTable) {
        if (wanted == 0 || item.ArmorType == wanted)
            markNone(ArmorList, item.Name);
    }
}

bool IsUniqueItem(const QString& list, const QString& item)
{
    for (const QString& entry : entriesOf(list)) {
        if (vb::sameText(entry, item))
            return false;
    }
    return true;
}

void AddException(const QString& names)
{
    if (Exceptions.empty())
        Exceptions.resize(1);
    if (!Exceptions[0].Name.isEmpty())
        Exceptions.emplace_back();
    if (!names.contains(u':')) {
        Exceptions.back().Name = vb::Trim(names);
        return;
    }
    for (const QString& entry : names.split(u':')) {
        if (vb::Trim(entry).isEmpty())
            continue;
        Exceptions.back().Name = vb::Trim(entry);
        Exceptions.emplace_back();
    }
    if (Exceptions.size() > 1)
        Exceptions.pop_back();
}

bool CheckException(const QString& name)
{
    for (const ExceptionEntry& entry : Exceptions) {
        if (vb::sameText(entry.Name, name))
            return true;
    }
    return false;
}

void RemoveException(const QString& names)
{
    if (!names.contains(u':')) {
        markRemoved(names);
        return;
    }
    for (const QString& entry : names.split(u':'))
        markRemoved(entry);
}
