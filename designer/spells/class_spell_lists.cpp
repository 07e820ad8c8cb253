#include "designer/spells/class_spell_lists.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "core/held_texts.h"
#include "platform/vb/vb_error.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "startup/chooser/start_state.h"

#include <QFileInfo>
#include <QHash>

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

// What one line of a list file gives: the spell's name, level and rarity.
struct ListLine {
    QString name;
    vb::Integer level;
    QString rarity;
};

// The lines of a list file, read from its text again only when that changes.
const std::vector<ListLine>* listLines(const QString& path)
{
    struct Read {
        HeldTexts text;
        std::vector<ListLine> lines;
    };
    static QHash<QString, Read> kept;
    const std::optional<QString> text = textfile::read(path);
    if (!text)
        return nullptr;
    Read& read = kept[path];
    if (read.text.size() == 1 && read.text.unchanged(0, *text))
        return &read.lines;
    read.text.clear();
    read.text.hold(*text);
    read.lines.clear();
    for (const QString& line : textfile::splitLines(*text)) {
        if (vb::Trim(line).isEmpty())
            continue;
        const QStringList fields = line.split(u',');
        read.lines.push_back({fields[0], fields.size() > 1 ? levelOrZero(fields[1]) : vb::Integer(0), fields.value(2)});
    }
    return &read.lines;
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
    const std::vector<ListLine>* lines = listLines(path);
    if (!lines)
        return;
    for (const ListLine& line : *lines) {
        const vb::Integer id = GetSpellID(line.name);
        if (id == -1)
            continue;
        SpellListEntry entry;
        entry.SpellName = line.name;
        entry.SpellLevel = line.level;
        entry.Rarity = line.rarity;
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
