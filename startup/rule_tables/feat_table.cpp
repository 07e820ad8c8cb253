#include "startup/rule_tables/feat_table.h"

#include "startup/rule_tables/append_record.h"
#include "startup/rule_tables/load_failure.h"
#include "startup/rule_tables/rule_file.h"
#include "platform/vb/vb_error.h"

#include <algorithm>

std::vector<FeatTableEntry> FeatTable(1);

// A record cut short by the end of the file or a third field that is not a
// whole number ends the reading of the file; the feats before it stay.
void LoadFeatFile(const QString& fileName)
{
    try {
        FieldReader reader(ReadRuleFile(fileName));
        while (auto record = reader.next(6)) {
            if (!record->complete)
                return;
            if (vb::Trim(record->text(0)).isEmpty())
                continue;
            FeatTableEntry feat;
            feat.Name = record->text(0);
            feat.FeatID = feat.Name;
            feat.Text = record->text(1);
            feat.Multiple = vb::CInt(record->text(2));
            feat.PrereqList = record->text(3);
            feat.CheckList = record->text(4);
            feat.EffectList = record->text(5);
            AppendRecord(FeatTable, std::move(feat), [](const FeatTableEntry& e) { return vb::Trim(e.Name).isEmpty(); });
        }
    } catch (const vb::VbError& e) {
        LogIfRefused(fileName, e.description());
    }
}

void SortFeatTable()
{
    std::stable_sort(FeatTable.begin(), FeatTable.end(), [](const FeatTableEntry& a, const FeatTableEntry& b) {
        return vb::compareText(a.Name, b.Name) < 0;
    });
}
