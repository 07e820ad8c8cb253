#include "generation/option_panel/class_selection.h"

#include "core/text_helpers.h"
#include "generation/option_panel/list_rules.h"
#include "generation/option_panel/pass_over.h"
#include "generation/option_panel/script_questions.h"
#include "generation/window_controls.h"
#include "platform/vb/same_lower.h"
#include "scripting/trait_catalogue.h"
#include "startup/rule_tables/main_option_lists.h"

#include <algorithm>

namespace {

constexpr int FirstPrestigeList = 4;

forms::ComboBox& list(forms::Form& window, const char* name, int index = -1)
{
    return windowControl<forms::ComboBox>(window, name, index);
}

void fillLevels(forms::ComboBox& levels, vb::Integer highest)
{
    levels.Clear();
    for (vb::Integer level = 1; level <= highest; ++level)
        levels.AddItem(QString::number(level));
    if (highest > 0)
        levels.setListIndex(0);
}

// The level list from every record of the class (the last one stays); a
// prestige class also presets the deity its background names.
void levelsFromRecords(forms::Form& window, int index, const QString& kind)
{
    const bool prestige = index >= FirstPrestigeList;
    const QString text = comboText(window, "cboClassSelection", index);
    if (prestige && vb::sameLowerTrim(text, u"none"))
        return;
    const vb::Integer cap = prestige ? MaxPrCLevel : MaxClassLevel;
    for (std::size_t i = 0; i < Traits.size(); ++i) {
        if (!vb::sameLowerTrim(Traits[i].Kind, kind) || !vb::sameLowerTrim(Traits[i].Name, text))
            continue;
        forms::ComboBox& levels = list(window, "cboClassLevel", index);
        fillLevels(levels, std::min(Traits[i].Number, cap));
        if (!prestige)
            continue;
        const QString background = GetTraitBackGround(comboText(window, "cboClassSelection", index), kind);
        if (!background.isEmpty())
            passOver([&] { list(window, "cboDeity").setText(TagValue(background, QStringLiteral("Deity"))); });
    }
}

} // namespace

void cboClassSelection_Click(forms::Form& window, int index)
{
    const QString kind = index >= FirstPrestigeList ? QStringLiteral("Prestige Class") : QStringLiteral("Class");
    const auto text = [&] { return comboText(window, "cboClassSelection", index); };
    const auto background = [&] { return GetTraitBackGround(text(), kind); };

    passOver([&] { StepOffDivider(list(window, "cboClassSelection", index), kind); });
    passOver([&] {
        if (text() == u"Cleric" && comboText(window, "cboDeity") == u"None")
            list(window, "cboDeity").setListIndex(1);
    });
    passOver([&] { levelsFromRecords(window, index, kind); });
    passOver([&] { PresetFromTag(list(window, "cboProfession"), background(), QStringLiteral("RBG")); });
    passOver([&] { PresetFromTag(list(window, "cboAlignment"), background(), QStringLiteral("Alignment")); });
    passOver([&] { AdvancedScriptMonitor(window, text(), kind); });
    passOver([&] {
        if (vb::lowerTrim(text()) != u"none")
            return;
        forms::ComboBox& levels = list(window, "cboClassLevel", index);
        levels.Clear();
        levels.AddItem(QStringLiteral("0"));
        levels.setListIndex(0);
    });
}
