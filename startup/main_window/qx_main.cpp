#include "startup/main_window/qx_main.h"

#include "core/config_record.h"
#include "core/message_box.h"
#include "platform/forms/check_box.h"
#include "platform/forms/forms.h"
#include "platform/vb/vb_error.h"
#include "startup/chooser/designer_options_file.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/chooser/lifecycle.h"
#include "startup/main_window/load_sequence.h"
#include "startup/main_window/main_window_controls.h"
#include "startup/main_window/main_window_menus.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/chooser/npc_config.h"

#include <QCloseEvent>
#include <memory>

namespace {
std::unique_ptr<QXMain>& mainWindowInstance()
{
    static std::unique_ptr<QXMain> window;
    return window;
}
} // namespace

QXMain& QXMain::load()
{
    mainWindowInstance().reset(); // the old window lets go of the debug log before the new one takes it
    mainWindowInstance().reset(new QXMain);
    mainWindowInstance()->Form_Load();
    return *mainWindowInstance();
}

QXMain* QXMain::instance() { return mainWindowInstance().get(); }

void QXMain::unload() { mainWindowInstance().reset(); }

QXMain::QXMain() : forms::Form(this, new QWidget)
{
    setObjectName(QStringLiteral("QXMain")); // scripts find the window by this name
    setCentralWidget(client());
    setDebugLogHost(this);
    AddMainWindowControls(*this);
    AddMainWindowMenus(*this);
    findControl<forms::CheckBox>(QStringLiteral("SortTraits"))->Click = [this] { SortTraits_Click(); };
    for (const MainWindowParts::Step& addControls : mainWindowParts().addControls)
        addControls(*this);
}

QXMain::~QXMain()
{
    setDebugLogHost(nullptr);
    sizeHook_.unhook();
}

void QXMain::Form_Load() { RunLoadSequence(*this); }

void QXMain::Form_Activate() { RunActivation(*this); }

void QXMain::LoadNPCConfig()
{
    ReadNPCConfig(DefaultDesignerOptions);
    if (mainWindowParts().PutDesignerOptions)
        mainWindowParts().PutDesignerOptions(*this, Config.DesignerOptionsString, QStringLiteral("No"));
}

void QXMain::UpdateConfig() { ::UpdateConfig(); }

void QXMain::mnuSaveAsDefeaultDO_Click()
{
    try {
        if (mainWindowParts().GetDesignerOptions)
            Config.DesignerOptionsString = mainWindowParts().GetDesignerOptions(*this);
        UpdateConfig();
    } catch (const vb::VbError& e) {
        msgbox::show(e.description(), msgbox::Exclamation, QStringLiteral("Save as Default Designer Options"));
    }
}

void QXMain::mnuReloadDC_Click()
{
    try {
        LoadDesignerOptionsFile();
    } catch (const vb::VbError& e) {
        msgbox::show(e.description(), msgbox::Exclamation, QStringLiteral("Reload Designer Config"));
    }
}

void QXMain::mnuQuit_Click() { close(); }

// A search of all the window's children costs about as much as a small
// generation step, so an item found is kept while it lives under its name.
QAction* QXMain::menuItem(const QString& name) const
{
    QPointer<QAction>& item = menuItems_[name];
    if (!item || item->objectName() != name)
        item = findChild<QAction*>(name);
    return item;
}

void QXMain::HookWindow(QWidget* window) { sizeHook_.hook(window); }
void QXMain::UnhookWindow() { sizeHook_.unhook(); }

bool QXMain::debugFileTicked() const
{
    if (!debugFile_)
        debugFile_ = findControl<forms::CheckBox>(QStringLiteral("DebugFile"));
    return debugFile_ && debugFile_->Value() == forms::CheckBox::Checked;
}

void QXMain::appendToDebugWindow(const QString& text) { frmSystemDebug::instance().Text1.AppendText(text); }

ProgressBarControl& QXMain::creationBar() { return creationBar_; }
ProgressBarControl& QXMain::encounterBar() { return encounterBar_; }

forms::ProgressBar* QXMain::NamedProgressBar::bar() const
{
    if (!found_)
        found_ = window_.findControl<forms::ProgressBar>(name_);
    return found_;
}
int QXMain::NamedProgressBar::value() const { return bar() ? bar()->Value() : 0; }
int QXMain::NamedProgressBar::maximum() const { return bar() ? bar()->Max() : 0; }
bool QXMain::NamedProgressBar::isVisible() const { return bar() && bar()->Visible(); }

void QXMain::NamedProgressBar::setValue(int value)
{
    forms::ProgressBar* b = bar();
    if (b && value >= b->Min() && value <= b->Max())
        b->setValue(value);
}

void QXMain::closeEvent(QCloseEvent* event)
{
    UnhookWindow();
    event->accept();
    lifecycle::EndProgram();
}
