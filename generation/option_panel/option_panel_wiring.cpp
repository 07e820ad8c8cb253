#include "generation/option_panel/option_panel_wiring.h"

#include "generation/option_panel/ability_tab_wiring.h"
#include "generation/option_panel/class_selection.h"
#include "generation/option_panel/paragon_choice.h"
#include "generation/option_panel/trait_pickers.h"
#include "platform/forms/combo_box.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

namespace {

forms::ComboBox* comboOrNull(forms::Form& window, const char* name, int index = -1)
{
    return window.findControl<forms::ComboBox>(QString::fromLatin1(name), index);
}

void onClick(forms::Form& window, const char* name, void (*handler)(forms::Form&))
{
    if (forms::ComboBox* combo = comboOrNull(window, name))
        combo->Click = [&window, handler] { handler(window); };
}

void onIndexedClick(forms::Form& window, const char* name, int count, void (*handler)(forms::Form&, int))
{
    for (int index = 0; index < count; ++index) {
        if (forms::ComboBox* combo = comboOrNull(window, name, index))
            combo->Click = [&window, handler, index] { handler(window, index); };
    }
}

} // namespace

void WireOptionPanel(forms::Form& window)
{
    onClick(window, "cboRaceCat", cboRaceCat_Click);
    onClick(window, "cboRaceSelection", cboRaceSelection_Click);
    onClick(window, "cboAdvanced", cboAdvanced_Click);
    onClick(window, "cboRaceLevel", cboRaceLevel_Click);
    onClick(window, "cboTemplate", cboTemplate_Click);
    onClick(window, "cboProfession", cboProfession_Click);
    onClick(window, "cboParagonDetail", cboParagonDetail_Click);
    // A picked region row counts as a change of its text.
    onClick(window, "cboRegion", cboRegion_Change);
    if (forms::ComboBox* region = comboOrNull(window, "cboRegion"))
        region->Change = [&window] { cboRegion_Change(window); };
    onIndexedClick(window, "cboDomainSelection", 2, cboDomainSelection_Click);
    onIndexedClick(window, "cboClassSelection", 8, cboClassSelection_Click);
}

void registerOptionPanel()
{
    MainWindowParts& parts = mainWindowParts();
    parts.addControls.push_back([](QXMain& window) {
        WireOptionPanel(window);
        WireAbilityTabAndControls(window);
    });
    parts.RaceSelectionClick = [](forms::Form& window) { cboRaceSelection_Click(window); };
}
