#include "statblock_output/presentation/statblock_window_parts.h"

#include "core/debug_log.h"
#include "core/message_box.h"
#include "platform/forms/control_events.h"
#include "platform/forms/forms.h"
#include "startup/main_window/main_window_parts.h"
#include "statblock_output/presentation/main_window_access.h"
#include "statblock_output/presentation/npc_list.h"
#include "statblock_output/presentation/statblock_file.h"
#include "statblock_output/presentation/statblock_step.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace {

// A command's failure goes to the debug log; the program goes on.
void connectCommand(QXMain& w, const char* name, std::function<void()> command)
{
    QAction* action = w.menuItem(QString::fromLatin1(name));
    if (!action)
        return;
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &w, [name, command] {
        try {
            command();
        } catch (const std::exception& e) {
            DebugLogAlways(QStringLiteral("Failed: %1: %2").arg(QLatin1String(name), QString::fromUtf8(e.what())));
        }
    });
}

void runStatBlockCommand()
{
    try {
        RunStatBlockScript();
    } catch (const vb::VbError& e) {
        msgbox::show(e.description(), msgbox::Exclamation, QStringLiteral("Stat Block"));
    }
}

void connectStatBlockTab(QXMain& w)
{
    auto* list = w.findControl<forms::ListBox>(QStringLiteral("StatBlockList"));
    auto* scrollBar = w.findControl<forms::ScrollBar>(QStringLiteral("VScroll1"));
    if (!list || !scrollBar)
        return;
    list->Click = [] { StatBlockList_Click(); };
    QObject::disconnect(list->widget(), &QWidget::customContextMenuRequested, nullptr, nullptr);
    QMenu* editor = w.findChild<QMenu*>(QStringLiteral("mnuStatBlockList"));
    QObject::connect(list->widget(), &QWidget::customContextMenuRequested, &w, [list, editor](const QPoint& at) {
        if (editor && StatBlockList_MouseUp(true))
            editor->popup(list->list()->viewport()->mapToGlobal(at));
    });
    scrollBar->Change = [] { VScroll1_Scroll(); };
    if (auto* name = w.findControl<forms::TextBox>(QStringLiteral("txtNPCName"))) {
        forms::onGotFocus(*name, [name] { txtNPCName_GotFocus(*name); });
        forms::onLostFocus(*name, [name] { txtNPCName_LostFocus(*name); });
    }
    connectCommand(w, "mnuSaveStatBlock", [] { mnuSaveStatBlock_Click(); });
    connectCommand(w, "mnuGenerateStatblock",
                   [] { ReDoStatBlock(vb::Trim(windowControl<forms::ListBox>("StatBlockList").Text())); });
    connectCommand(w, "mnuStatBlock", runStatBlockCommand);
}

} // namespace

void registerStatBlockWindowParts()
{
    MainWindowParts& parts = mainWindowParts();
    parts.addControls.push_back(connectStatBlockTab);
}
