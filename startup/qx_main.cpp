#include "startup/qx_main.h"

#include "core/config_record.h"
#include "core/message_box.h"
#include "platform/forms/check_box.h"
#include "platform/forms/progress_bar.h"
#include "platform/vb/vb_error.h"
#include "startup/designer_options_file.h"
#include "startup/frm_system_debug.h"
#include "startup/lifecycle.h"
#include "startup/load_sequence.h"
#include "startup/main_window_parts.h"
#include "startup/npc_config.h"

#include <QCloseEvent>
#include <memory>

namespace {
std::unique_ptr<QXMain>& theInstance()
{
    static std::unique_ptr<QXMain> window;
    return window;
}

// One step of a progress bar: from its maximum it starts again at 1.
void step(forms::ProgressBar& bar)
{
    if (bar.Value() == bar.Max())
        bar.setValue(bar.Min() <= 1 ? 1 : bar.Min());
    if (bar.Value() < bar.Max())
        bar.setValue(bar.Value() + 1);
}
} // namespace

QXMain& QXMain::load()
{
    theInstance().reset(new QXMain);
    theInstance()->Form_Load();
    return *theInstance();
}

QXMain* QXMain::instance() { return theInstance().get(); }

void QXMain::unload() { theInstance().reset(); }

QXMain::QXMain() : forms::Form(this, new QWidget)
{
    setCentralWidget(client());
    setDebugLogHost(this);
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

void QXMain::HookWindow(QWidget* window) { sizeHook_.hook(window); }
void QXMain::UnhookWindow() { sizeHook_.unhook(); }

bool QXMain::debugFileTicked() const
{
    const auto* box = findControl<forms::CheckBox>(QStringLiteral("DebugFile"));
    return box && box->Value() == forms::CheckBox::Checked;
}

void QXMain::appendDebugWindow(const QString& text) { frmSystemDebug::instance().appendTrace(text); }

void QXMain::stepProgressBars()
{
    if (auto* bar = findControl<forms::ProgressBar>(QStringLiteral("NPCCreationBar")))
        step(*bar);
    auto* encounterBar = findControl<forms::ProgressBar>(QStringLiteral("EDProg"));
    if (encounterBar && encounterBar->Visible())
        step(*encounterBar);
}

void QXMain::closeEvent(QCloseEvent* event)
{
    UnhookWindow();
    event->accept();
    lifecycle::EndProgram();
}
