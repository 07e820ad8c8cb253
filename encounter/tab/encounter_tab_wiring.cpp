#include "encounter/tab/encounter_tab_wiring.h"

#include "core/debug_log.h"
#include "encounter/tab/encounter_tab.h"
#include "encounter/tab/encounter_tab_members.h"
#include "encounter/tab/entry_lists.h"
#include "platform/forms/forms.h"

#include <functional>

namespace {

// A handler's failure is logged; it never leaves the event that ran it.
std::function<void()> guarded(std::function<void()> handler)
{
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& error) {
            DebugLog(QStringLiteral("Encounter tab: ") + QString::fromUtf8(error.what()));
        }
    };
}

template <class Control>
Control* find(forms::Form& window, const QString& name, int index = -1)
{
    return window.findControl<Control>(name, index);
}

} // namespace

void WireEncounterTab(forms::Form& window)
{
    ResetEncounterTabMembers();
    if (auto* strip = find<forms::TabStrip>(window, QStringLiteral("sst")))
        strip->Click = [&window](int previous) { guarded([&] { ActivateEncounterTab(window, previous); })(); };
    if (auto* name = find<forms::ComboBox>(window, QStringLiteral("cboEDName")))
        name->Click = guarded([&window] { cboEDName_Click(window); });
    for (int row = 1; row <= 4; ++row)
        for (int index = 0; index < 4; ++index)
            if (auto* box = find<forms::ComboBox>(window, QStringLiteral("e%1Cbo").arg(row), index))
                box->Click = guarded([&window, row, index] { ElementRow_Click(window, row, index); });
    if (auto* list = find<forms::ListBox>(window, QStringLiteral("aSDList")))
        list->Click = guarded([&window] { aSDList_Click(window); });
    if (auto* list = find<forms::ListBox>(window, QStringLiteral("nSDList")))
        list->Click = guarded([&window] { nSDList_Click(window); });
    void (*const buttons[])(forms::Form&) = {cED1_Click, cED2_Click, cED3_Click, cED4_Click, cED5_Click};
    for (int i = 0; i < 5; ++i)
        if (auto* button = find<forms::CommandButton>(window, QStringLiteral("cED%1").arg(i + 1)))
            button->Click = guarded([&window, handler = buttons[i]] { handler(window); });
}
