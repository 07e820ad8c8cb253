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

    // A record cut short by the end of the file keeps the fields it has; a
    // second field that is not a whole number is 0.
    try {
        FieldReader reader(ReadRuleFile(fileName));
        while (auto record = reader.next(3)) {
            if (vb::Trim(record->text(0)).isEmpty())
                continue;
            PairEntry choice;
            choice.Name = record->text(0);
            choice.Value = WholeNumberOrZero(record->text(1));
            choice.Detail = record->text(2);
            AppendRecord(AlignmentTable, std::move(choice), [](const PairEntry& e) { return vb::Trim(e.Name).isEmpty(); });
        }
    } catch (const vb::VbError& e) {
        LogIfRefused(fileName, e.description());
    }

    ChoiceList list;
    for (const PairEntry& choice : AlignmentTable) {
        if (choice.Value == 1)
            list.entries << vb::Trim(choice.Name);
    }
    return list;
}
