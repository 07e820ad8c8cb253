/*
 * Fills the main window's part slots for designer options and adds a control hook that connects
 * three menu items to the template commands, then points the Designer's LoadDesignerTemplate at
 * the load command. The menu hook works on the window it is given, while LoadDesignerTemplate
 * looks up the current instance each time it runs.
 */
#include "designer/templates/designer_template_window_parts.h"

#include "core/debug_log.h"
#include "designer/designer_neighbours.h"
#include "designer/templates/designer_options_string.h"
#include "designer/templates/designer_script_runner.h"
#include "designer/templates/template_commands.h"
#include "platform/vb/vb_error.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

#include <QAction>

namespace {

// Shown forces a menu item visible and enabled; AsCreated leaves both as the menu defined them.
enum class Offered { Shown, AsCreated };

// Runs command on a menu item, shown and enabled unless it stays as the menu
// made it; a failure is logged.
void wire(QXMain& window, const char* name, void (*command)(QXMain&), Offered offered = Offered::Shown)
{
    // A menu without an item of this name is left alone, so the hook needs no separate check of
    // which items exist.
    QAction* item = window.menuItem(QString::fromLatin1(name));
    if (!item)
        return;
    if (offered == Offered::Shown) {
        item->setVisible(true);
        item->setEnabled(true);
    }
    // The window is captured by reference and only VbError is caught, logged with the item's
    // object name; any other exception leaves the slot.
    QObject::connect(item, &QAction::triggered, &window, [&window, item, command] {
        try {
            command(window);
        } catch (const vb::VbError& e) {
            DebugLogAlways(QStringLiteral("Failed: %1: %2").arg(item->objectName(), e.description()));
        }
    });
}

} // namespace

void registerDesignerTemplateParts()
{
    MainWindowParts& parts = mainWindowParts();
    parts.PutDesignerOptions = [](QXMain& window, const QString& options, const QString& flag) {
        PutDesignerOptions(window, options, flag);
    };
    parts.GetDesignerOptions = [](QXMain& window) { return GetDesignerOptions(window); };
    parts.addControls.push_back([](QXMain& window) {
        wire(window, "mnuSaveDesigner", mnuSaveDesigner_Click);
        wire(window, "mnuLoadDesigner", mnuLoadDesigner_Click);
        wire(window, "mnuRunEncounter", mnuRunEncounter_Click, Offered::AsCreated); // hidden and disabled
    });
    // Unlike the script members, which raise error 424, a missing window here raises error 91.
    designerNeighbours().LoadDesignerTemplate = [] {
        QXMain* window = QXMain::instance();
        if (!window)
            throw vb::VbError(91, QStringLiteral("Object variable not set: the main window is not loaded"));
        mnuLoadDesigner_Click(*window);
    };
}
