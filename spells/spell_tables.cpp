#include "spells/spell_tables.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "startup/rule_tables/load_failure.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

std::vector<SpellTableEntry> SpellTable(1);
std::vector<SpellSelection> SpellSelections(1);
std::vector<SpellListEntry> SpellWorkList(1);

namespace {

// The non-blank lines of a file, each split at every comma after four more
// commas are added. A missing, hidden or unreadable file gives none; one the
// program refuses (a FIFO or other special file, one past the size limit) gives
// none and a load error naming it in the debug log.
std::vector<QStringList> fieldLines(const QString& path)
{
    std::vector<QStringList> lines;
    const QFileInfo info(path);
    if (!info.exists() || info.isHidden())
        return lines;
    QString why;
    const std::optional<QString> text = textfile::read(path, &why);
    if (!text) {
        LogIfRefused(path, QStringLiteral("the file ") + why);
        return lines;
    }
    for (const QString& line : text->split(QRegularExpression(QStringLiteral("\r\n|\n")))) {
        if (!vb::Trim(line).isEmpty())
            lines.push_back((line + QStringLiteral(",,,,")).split(u','));
    }
    return lines;
}

// Fills the table's empty first record, or appends.
template <class Record>
Record& nextRecord(std::vector<Record>& table, bool firstIsFree)
{
    if (!firstIsFree)
        table.emplace_back();
    return table.back();
}

} // namespace

void LoadSpellList(const QString& fileName)
{
    // Only a table that is still its one empty record is filled from record 0.
    bool firstIsFree = SpellTable.size() == 1 && vb::Trim(SpellTable[0].SpellName).isEmpty();
    for (const QStringList& f : fieldLines(paths::ruleFile(fileName))) {
        SpellTableEntry& spell = nextRecord(SpellTable, firstIsFree);
        spell = SpellTableEntry { f[0], f[0], f[1], f[2], f[3], f.value(4), f.value(5), f.value(6), f.value(7) };
        firstIsFree = false;
    }
}

void LoadSpellLists()
{
    SpellTable.assign(1, SpellTableEntry {});
    LoadSpellList(QStringLiteral("spelllist.txt"));
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), QStringLiteral("*_spelllist.txt")))
        LoadSpellList(QFileInfo(path).fileName());
}

void LoadSpellSelections()
{
    SpellSelections.assign(1, SpellSelection {});
    bool stored = false;
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), QStringLiteral("*spellselection.txt"))) {
        for (const QStringList& f : fieldLines(path)) {
            SpellSelection& selection = nextRecord(SpellSelections, !stored);
            selection = SpellSelection { f[0], f[1], f[2], f[3] };
            stored = true;
        }
    }
}

void ResetSpellWorkLists() { SpellWorkList.assign(1, SpellListEntry {}); }
