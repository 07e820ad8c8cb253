#include "generation/option_panel/list_rules.h"

#include "core/colon_lists.h"
#include "core/text_helpers.h"
#include "scripting/trait_catalogue.h"

bool IsDividerRow(const QString& text, const QString& kind)
{
    return vb::lowerTrim(GetTraitScriptName(text, kind)) == u"divider";
}

namespace {

// The nearest row from start on, stepping by step, that is no divider; -1 when none.
int nearestRow(const forms::ComboBox& list, const QString& kind, int start, int step)
{
    for (int row = start; row >= 0 && row < list.ListCount(); row += step) {
        if (!IsDividerRow(list.List(row), kind))
            return row;
    }
    return -1;
}

} // namespace

void StepOffDivider(forms::ComboBox& list, const QString& kind)
{
    const int row = list.ListIndex();
    if (row < 0 || !IsDividerRow(list.Text(), kind))
        return;
    int target = row == 0 ? nearestRow(list, kind, 1, 1) : nearestRow(list, kind, row - 1, -1);
    if (target < 0 && row > 0)
        target = nearestRow(list, kind, row + 1, 1);
    list.setListIndex(target);
}

void PresetFromTag(forms::ComboBox& list, const QString& background, const QString& tag)
{
    if (vb::Trim(background).isEmpty())
        return;
    const QString drawn = vb::lowerTrim(RandomPick(TagValue(background, tag)));
    if (drawn.isEmpty())
        return;
    for (int row = 0; row < list.ListCount(); ++row) {
        if (vb::lowerTrim(list.List(row)) == drawn)
            list.setListIndex(row);
    }
}
