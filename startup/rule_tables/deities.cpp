#include "startup/rule_tables/deities.h"

#include "startup/rule_tables/append_record.h"
#include "startup/rule_tables/load_failure.h"
#include "startup/rule_tables/rule_file.h"
#include "core/files/paths.h"
#include "platform/vb/vb_error.h"

#include <QFileInfo>

std::vector<StringSextet> DeityTable(1);

namespace {
// A record cut short by the end of the file leaves the fields it lacks empty.
void loadDeityFile(const QString& fileName, ChoiceList& list)
{
    try {
        FieldReader reader(ReadRuleFile(fileName));
        while (auto record = reader.next(6)) {
            if (vb::Trim(record->text(0)).isEmpty())
                continue;
            // Fields 4 and 5 cross: the weapons go to Text4, the domains to Text5.
            StringSextet deity { record->text(0), record->text(1), record->text(2),
                record->text(4), record->text(3), record->text(5) };
            list.entries << vb::Trim(deity.Text1);
            AppendRecord(DeityTable, std::move(deity), [](const StringSextet& e) { return vb::Trim(e.Text1).isEmpty(); });
        }
    } catch (const vb::VbError& e) {
        LogIfRefused(fileName, e.description());
    }
}
} // namespace

ChoiceList LoadGods()
{
    DeityTable.assign(1, StringSextet {});
    ChoiceList list { { QStringLiteral("None"), QStringLiteral("Random") }, true };
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), QStringLiteral("*deity.txt")))
        loadDeityFile(QFileInfo(path).fileName(), list);
    if (DeityTable.size() == 1 && vb::Trim(DeityTable.front().Text1).isEmpty())
        list.visible = false;
    return list;
}
