/*
 * Registers two steps that run when the main window adds its controls: the first creates the
 * msEditor "EDEdit" beside the "EDTab" strip, and the second wires the encounter tab's handlers.
 */
#include "encounter/encounter_window_parts.h"

#include "encounter/editor/ms_editor.h"
#include "encounter/tab/encounter_tab_wiring.h"
#include "platform/forms/forms.h"
#include "platform/forms/property_bag.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

namespace {

// Below the encounter tab's pages; white and disabled until a page is picked.
void addEditor(QXMain& window)
{
    auto* pages = window.findControl<forms::TabStrip>(QStringLiteral("EDTab"));
    if (!pages)
        return;
    // The parent is the parent of the strip's widget, so the editor sits next to the pages rather
    // than inside one of them.
    auto& editor = window.add<msEditor>(QStringLiteral("EDEdit"), pages->widget()->parentWidget());
    editor.Move(120, 2595, 9015, 5175);
    forms::PropertyBag saved;
    // The settings go through a property bag, as a saved form would supply them, and the window's
    // font is passed alongside.
    saved.WriteProperty(QStringLiteral("BackColor"), qlonglong(0xFFFFFF));
    saved.WriteProperty(QStringLiteral("Enabled"), false);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    saved.WriteProperty(QStringLiteral("Font"), font);
    editor.ReadProperties(saved, window.font());
    // Any tab click enables the editor; the lambda holds a reference to the editor that the window
    // owns.
    pages->Click = [&editor](int) { editor.setEnabled(true); };
}

} // namespace

void registerEncounterWindowParts()
{
    mainWindowParts().addControls.push_back(addEditor);
    mainWindowParts().addControls.push_back([](QXMain& window) { WireEncounterTab(window); });
}
