#include "startup/rule_tables/alignment_table.h"

#include "startup/rule_tables/append_record.h"
#include "startup/rule_tables/load_failure.h"
#include "startup/rule_tables/rule_file.h"
#include "core/files/paths.h"
#include "platform/vb/vb_error.h"

#include <QFileInfo>

std::vector<PairEntry> AlignmentTable(1);

ChoiceList LoadAlignmentTable()
{
    const QString fileName = QStringLiteral("alignment.txt");
    AlignmentTable.assign(1, PairEntry {});
    if (!QFileInfo::exists(paths::ruleFile(fileName)))
        return ChoiceList { {}, false };

    try {
        FieldReader reader(ReadRuleFile(fileName));
        int read = 0;
        while (auto record = reader.next(3)) {
            if (vb::Trim(record->text(0)).isEmpty())
                continue;
            if (!record->complete) {
                LogLoadFailure(fileName, QStringLiteral("the last alignment record is cut short"));
                continue;
            }
            PairEntry choice;
            choice.Name = record->text(0);
            choice.Detail = record->text(2);
            try {
                choice.Value = vb::CInt(record->text(1));
            } catch (const vb::VbError& e) {
                LogLoadFailure(fileName, QStringLiteral("alignment %1: \"%2\" is not a whole number").arg(choice.Name, record->text(1)));
            }
            AppendRecord(AlignmentTable, std::move(choice), [](const PairEntry& e) { return vb::Trim(e.Name).isEmpty(); });
            ++read;
        }
        if (read == 0)
            LogNoRecords(fileName);
    } catch (const vb::VbError& e) {
        LogLoadFailure(fileName, e.description());
    }

    ChoiceList list;
    for (const PairEntry& choice : AlignmentTable) {
        if (choice.Value == 1)
            list.entries << vb::Trim(choice.Name);
    }
    return list;
}
