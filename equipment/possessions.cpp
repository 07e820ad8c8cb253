#include "equipment/possessions.h"

#include "core/npc_record.h"
#include "platform/vb/same_lower.h"

namespace {

bool same(const QString& a, const QString& b)
{
    return vb::sameLower(a, b);
}

template <class Field>
bool holds(Field field, const QString& value, const QString& name)
{
    for (const Possession& item : CurrentNPC.Possessions) {
        if (same(item.*field, value) && (name.isEmpty() || same(item.Name, name)))
            return true;
    }
    return false;
}

} // namespace

void AddPossession(const QString& name, const QString& category, const QString& itemKey, const QString& text)
{
    std::vector<Possession>& list = CurrentNPC.Possessions;
    const bool reuseFirst = list.empty() ? false : list.front().Name.isEmpty();
    Possession& item = reuseFirst ? list.front() : list.emplace_back();
    item = Possession{};
    item.Name = name.trimmed();
    item.Category = (category.isEmpty() ? QStringLiteral("Misc") : category).trimmed();
    item.Text = text.trimmed();
    item.ItemKey = itemKey.trimmed();
}

bool CheckPossessionbyType(const QString& category, const QString& name)
{
    return holds(&Possession::Category, category, name);
}

bool CheckPossessionbyKey(const QString& itemKey, const QString& name)
{
    return holds(&Possession::ItemKey, itemKey, name);
}

bool CheckPossessionbyName(const QString& name)
{
    for (const Possession& item : CurrentNPC.Possessions) {
        if (same(item.Name, name))
            return true;
    }
    return false;
}

void RenameItem(const QString& oldName, const QString& newName)
{
    for (Possession& item : CurrentNPC.Possessions) {
        if (same(item.Name, oldName))
            item.Name = newName.trimmed();
    }
}

QString PlainItemName(const QString& name)
{
    QString plain = name;
    plain.remove(QStringLiteral("<i>"), Qt::CaseInsensitive);
    plain.remove(QStringLiteral("</i>"), Qt::CaseInsensitive);
    return plain.trimmed();
}
