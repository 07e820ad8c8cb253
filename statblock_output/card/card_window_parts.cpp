#include "statblock_output/card/card_window_parts.h"

#include "core/debug_log.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "statblock_output/card/card_window.h"

#include <QAction>

namespace {

void connectCardCommand(QXMain& w)
{
    QAction* action = w.menuItem(QStringLiteral("mnuGRC"));
    if (!action)
        return;
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &w, [] {
        try {
            mnuGRC_Click();
        } catch (const std::exception& e) {
            DebugLogAlways(QStringLiteral("Failed: mnuGRC: %1").arg(QString::fromUtf8(e.what())));
        }
    });
}

} // namespace

void registerGameReadyCardParts() { mainWindowParts().addControls.push_back(connectCardCommand); }
