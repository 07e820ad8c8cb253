#include "generation/option_panel/ability_tab_wiring.h"

#include "generation/option_panel/ability_tab.h"
#include "generation/option_panel/designer_combos.h"
#include "generation/option_panel/remaining_controls.h"
#include "platform/forms/control_events.h"
#include "platform/forms/forms.h"
#include "startup/main_window/qx_main.h"

namespace {

template <class T>
T* control(QXMain& window, const char* name, int index = -1)
{
    return window.findControl<T>(QString::fromLatin1(name), index);
}

void wireAbilityTab(QXMain& w)
{
    for (const char* ability : {"Str", "Dex", "Con", "Int", "Wis", "Cha"}) {
        for (int row = 0; row < 3; ++row) {
            if (auto* box = control<forms::TextBox>(w, (QByteArray("s") + ability).constData(), row))
                forms::onLostFocus(*box, [&w, ability, row] { StatBox_LostFocus(w, ability, row); });
        }
    }
    for (int row = 0; row < 3; ++row) {
        if (auto* roll = control<forms::CommandButton>(w, "RandomStats", row)) {
            roll->Click = [&w, row] { RandomStats_Click(w, row); };
            forms::onMouseMove(*roll, [&w, row] { RandomStats_MouseMove(w, row); });
        }
        if (auto* clear = control<forms::CommandButton>(w, "ClearStats", row)) {
            clear->Click = [&w, row] { ClearStats_Click(w, row); };
            forms::onMouseMove(*clear, [&w, row] { ClearStats_MouseMove(w, row); });
        }
    }
    if (auto* tabs = control<forms::TabStrip>(w, "SSTab2"))
        forms::onMouseMove(*tabs, [&w] { SSTab2_MouseMove(w); });
    if (auto* randomize = control<forms::CheckBox>(w, "pRandomizeStats"))
        randomize->Click = [&w] { pRandomizeStats_Click(w, w.StatOrderArmed); };
    for (int i = 0; i < 6; ++i) {
        if (auto* order = control<forms::ComboBox>(w, "cboStatOrder", i))
            order->Click = [&w, i] { cboStatOrder_Click(w, w.StatOrderArmed, i); };
    }
}

void wireDesignerLists(QXMain& w)
{
    const char* weaponLists[] = {"cboOneHanded1", "cboOneHanded2", "cboTwoHanded", "cboRanged"};
    for (int i = 0; i < 4; ++i) {
        if (auto* list = control<forms::ComboBox>(w, weaponLists[i]))
            list->Click = [&w, i] { WeaponList_Click(w, i); };
    }
    for (int slot = 0; slot < 7; ++slot) {
        if (auto* feat = control<forms::ComboBox>(w, "cboFeatDesigner", slot))
            feat->Click = [&w, slot] { cboFeatDesigner_Click(w, slot); };
    }
}

void wireSmallControls(QXMain& w)
{
    if (auto* format = control<forms::ComboBox>(w, "cboStatBlockFormat"))
        format->Click = [&w] { cboStatBlockFormat_Click(w); };
    if (auto* dmg = control<forms::CheckBox>(w, "CheckDMG"))
        dmg->Click = [&w] { CheckDMG_Click(w); };
    if (auto* up = control<forms::CommandButton>(w, "Command1"))
        up->Click = [&w] { ScriptOptionUp_Click(w); };
    if (auto* down = control<forms::CommandButton>(w, "Command2"))
        down->Click = [&w] { ScriptOptionDown_Click(w); };
    if (auto* node = control<forms::TextBox>(w, "FGNode"))
        forms::onLostFocus(*node, [&w] { FGNode_LostFocus(w); });
    if (auto* counter = control<forms::CommandButton>(w, "cmdClearCount"))
        counter->Click = [&w] { cmdClearCount_Click(w); };
}

} // namespace

void WireAbilityTabAndControls(QXMain& window)
{
    wireAbilityTab(window);
    wireDesignerLists(window);
    wireSmallControls(window);
}
