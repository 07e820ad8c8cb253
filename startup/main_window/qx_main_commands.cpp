// The main window's menu commands and buttons of the start-up subsystem.
#include "core/config_record.h"
#include "core/files/paths.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/forms.h"
#include "startup/chooser/frm_about.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/option_panel.h"
#include "startup/main_window/qx_main.h"
#include "startup/chooser/start_state.h"
#include "startup/main_window/trait_lists.h"

#include <QAction>
#include <QFileInfo>

namespace {
void setStatBlockView(QXMain& w, bool formatted)
{
    w.findControl<forms::TextBox>(QStringLiteral("txtNPCStatBlock"))->setVisible(!formatted);
    w.findControl<forms::RichTextBox>(QStringLiteral("rtfNPCStatBlock"))->setVisible(formatted);
    w.menuItem(QStringLiteral("mnuNormalText"))->setChecked(!formatted);
    w.menuItem(QStringLiteral("mnuFormattedText"))->setChecked(formatted);
    w.findControl<forms::TabStrip>(QStringLiteral("SSTab3"))
        ->setTabCaption(0, formatted ? QStringLiteral("Stat Block [Formatted]") : QStringLiteral("Stat Block [Text]"));
}
} // namespace

void QXMain::mnuSystemDebug_Click() { frmSystemDebug::instance().showModeless(); }

void QXMain::mnuClearNPCList_Click()
{
    findControl<forms::ListBox>(QStringLiteral("StatBlockList"))->Clear();
    ResetNPCList();
    findControl<forms::RichTextBox>(QStringLiteral("rtfNPCStatBlock"))->setText(QString());
}

void QXMain::mnuResetQRVN_Click()
{
    RestoreControlDefaults(*this);
    findControl<forms::ListBox>(QStringLiteral("sScriptOptions"))->Clear();
}

void QXMain::mnuloadtraitsfile_Click()
{
    forms::CDLG dialog;
    QString fileName;
    QString fileTitle;
    bool readOnly = false;
    QString filter = QStringLiteral("Designer Traits File|*.txt");
    long filterIndex = 1;
    long flags = 0;
    const bool chosen = dialog.VBGetOpenFileName(fileName, fileTitle, true, false, readOnly, false, filter, filterIndex,
                                                 paths::rulesFolder(), QStringLiteral("Open File"), QString(), this,
                                                 flags);
    if (!chosen || !QFileInfo::exists(fileName) || !mainWindowParts().LoadTraits)
        return;
    mainWindowParts().LoadTraits(*this, dialog.VBGetFileTitle(fileName));
}

void QXMain::mnuAboutScreen_Click()
{
    frmAbout about(this);
    about.exec();
}

void QXMain::mnuFormattedText_Click()
{
    if (menuItem(QStringLiteral("mnuNormalText"))->isChecked())
        setStatBlockView(*this, true);
}

void QXMain::mnuNormalText_Click()
{
    if (menuItem(QStringLiteral("mnuFormattedText"))->isChecked())
        setStatBlockView(*this, false);
}

void QXMain::CommandCopy_Click()
{
    auto* box = findControl<forms::RichTextBox>(QStringLiteral("rtfNPCStatBlock"));
    box->setSelStart(0);
    box->setSelLength(box->Text().size());
    box->Copy();
    box->setSelStart(0);
}

void QXMain::SortTraits_Click()
{
    const std::vector<TraitListEntry> traits =
        mainWindowParts().TraitEntries ? mainWindowParts().TraitEntries() : std::vector<TraitListEntry>{};
    FillTraitLists(*this, traits, findControl<forms::CheckBox>(QStringLiteral("SortTraits"))->Value() == 1);
}
