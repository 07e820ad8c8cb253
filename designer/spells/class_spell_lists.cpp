#include "designer/spells/class_spell_lists.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "startup/chooser/start_state.h"

#include <QFileInfo>

namespace designer {

namespace {

vb::Integer levelOrZero(const QString& text)
{
    try {
        return vb::CInt(text);
    } catch (const vb::VbError&) {
        return 0;
    }
}

// A new entry fills the list's empty first entry, else goes at its end.
void place(std::vector<SpellListEntry>& list, const SpellListEntry& entry)
{
    if (!list.empty() && list.front().SpellName.isEmpty())
        list.front() = entry;
    else
        list.push_back(entry);
}

} // namespace

void ClassSpellList(vb::Integer slot, const QString& listName)
{
    ClassSlot& own = classSlotAt(slot);
    own.SpellListName = listName;
    own.ClassSpellList.assign(1, SpellListEntry{});
    LoadClassSpellList(slot, listName);
    const QString base = listName.section(u'.', 0, 0);
    const QString family = QStringLiteral("*_") + base + QStringLiteral(".txt");
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), family))
        LoadClassSpellList(slot, QFileInfo(path).fileName());
}

void LoadClassSpellList(vb::Integer slot, const QString& fileName)
{
    std::vector<SpellListEntry>& list = classSlotAt(slot).ClassSpellList;
    const QString path = paths::confined(paths::rulesFolder(), fileName);
    if (!QFileInfo(path).isFile())
        return;
    const std::optional<QStringList> lines = textfile::readLines(path);
    if (!lines)
        return;
    for (const QString& line : *lines) {
        if (vb::Trim(line).isEmpty())
            continue;
        const QStringList fields = line.split(u',');
        const vb::Integer id = GetSpellID(fields[0]);
        if (id == -1)
            continue;
        SpellListEntry entry;
        entry.SpellName = fields[0];
        entry.SpellLevel = fields.size() > 1 ? levelOrZero(fields[1]) : 0;
        entry.Rarity = fields.value(2);
        entry.SpellID = id;
        place(list, entry);
    }
}

vb::Integer GetSpellID(const QString& spell)
{
    return SpellTableIndex(spell);
}

void AddSchool(const QString& school, const QString& rarity)
{
    const QString wanted = school.toLower();
    for (StringSextet& row : SpellSchools) {
        if (wanted == u"all" || row.Text2.toLower() == wanted)
            row.Text6 = rarity;
    }
}

} // namespace designer
