#include "startup/rule_tables/synergy_table.h"

#include "startup/rule_tables/append_record.h"
#include "startup/rule_tables/load_failure.h"
#include "startup/rule_tables/rule_file.h"
#include "platform/vb/vb_error.h"

std::vector<PairEntry> SynergyTable(1);

// A record cut short by the end of the file keeps the fields it has; a number
// field that is not a whole number is 0.
void LoadSynergyFile(const QString& fileName)
{
    try {
        FieldReader reader(ReadRuleFile(fileName));
        while (auto record = reader.next(4)) {
            if (vb::Trim(record->text(0)).isEmpty())
                continue;
            PairEntry synergy;
            synergy.Name = record->text(0);
            synergy.Value = WholeNumberOrZero(record->text(1));
            synergy.Detail = record->text(2);
            synergy.Mark = WholeNumberOrZero(record->text(3));
            AppendRecord(SynergyTable, std::move(synergy), [](const PairEntry& e) { return vb::Trim(e.Name).isEmpty(); });
        }
    } catch (const vb::VbError& e) {
        LogIfRefused(fileName, e.description());
    }
}
