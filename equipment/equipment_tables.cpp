#include "equipment/equipment_tables.h"

#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "equipment/parsed_rule_files.h"
#include "equipment/rules_folder_files.h"
#include "platform/vb/vb_error.h"
#include "startup/rule_tables/field_reader.h"

#include <QFileInfo>

std::vector<EquipmentItem> EquipmentItems(1);
std::vector<EquipmentListEntry> EquipmentList(1);

namespace {

// Where the next item goes: a fresh table after a reload, else the end.
EquipmentItem& nextItem(bool& reload)
{
    if (reload) {
        reload = false;
        EquipmentItems.clear();
    } else if (EquipmentItems.size() == 1 && EquipmentItems.front().Name.isEmpty()) {
        EquipmentItems.clear();
    }
    return EquipmentItems.emplace_back();
}

void cutShort(const QString& fileName, const FieldRecord& record)
{
    if (!record.complete)
        throw vb::VbError(62, QStringLiteral("Input past end of file: %1 ends inside the record of line %2")
                                  .arg(fileName)
                                  .arg(record.line));
}

void readEquipmentListFile(const QString& path)
{
    const auto text = textfile::read(path);
    if (!text) {
        DebugLogAlways(QStringLiteral("Loading: cannot read %1").arg(QFileInfo(path).fileName()));
        return;
    }
    FieldReader reader(*text);
    while (auto record = reader.next(6)) {
        if (record->text(0).isEmpty())
            continue;
        EquipmentListEntry entry;
        entry.Name = record->text(0);
        entry.Price = record->text(1);
        entry.Quantity = record->text(2);
        entry.ItemKey = record->text(3);
        try {
            entry.Unique = vb::CInt(record->text(4));
        } catch (const vb::VbError&) {
            entry.Unique = 0;
        }
        entry.Tags = record->text(5);
        if (EquipmentList.size() == 1 && vb::lowerTrim(EquipmentList.front().Name).isEmpty())
            EquipmentList.front() = entry;
        else
            EquipmentList.push_back(entry);
    }
}

// The records of one item file, in order; a bad record raises an error with
// the records before it in items.
void parseItems(const QString& fileName, const QString& text, std::vector<EquipmentItem>& items)
{
    FieldReader reader(text);
    while (auto record = reader.next(5)) {
        cutShort(fileName, *record);
        EquipmentItem item;
        item.Name = record->text(0);
        item.Procedure = record->text(1);
        item.SlotKey = record->text(2);
        item.Cost = vb::CDbl(record->text(3));
        item.Text = record->text(4);
        items.push_back(item);
    }
}

void appendItems(const std::vector<EquipmentItem>& items, bool& reload)
{
    for (const EquipmentItem& item : items)
        nextItem(reload) = item;
}

} // namespace

void ResetEquipmentItems()
{
    EquipmentItems.assign(1, EquipmentItem{});
}

void LoadEquipmentItems(const QString& fileName, bool& reload)
{
    static ParsedRuleFiles<EquipmentItem> parsed;
    const QString text = ReadScriptRuleFile(fileName);
    const std::vector<EquipmentItem>* items = parsed.find(fileName, text);
    if (!items) {
        std::vector<EquipmentItem> read;
        try {
            parseItems(fileName, text, read);
        } catch (...) {
            appendItems(read, reload);
            throw;
        }
        items = &parsed.keep(fileName, text, std::move(read));
    }
    appendItems(*items, reload);
    if (EquipmentItems.empty())
        ResetEquipmentItems();
}

void NewEquipment(const EquipmentItem& item, bool& reload)
{
    nextItem(reload) = item;
}

void LoadEquipmentList()
{
    EquipmentList.assign(1, EquipmentListEntry{});
    QStringList files;
    try {
        files = paths::rulesFolderFiles(QStringLiteral("*_equipment.txt"));
    } catch (const vb::VbError& e) {
        DebugLogAlways(QStringLiteral("Loading: equipment lists: %1").arg(e.description()));
        return;
    }
    for (const QString& path : files)
        readEquipmentListFile(path);
}
