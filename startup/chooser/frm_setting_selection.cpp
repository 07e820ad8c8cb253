#include "startup/chooser/frm_setting_selection.h"

#include "core/files/work_folder.h"
#include "core/message_box.h"
#include "platform/vb/vb_error.h"
#include "startup/chooser/banner.h"
#include "startup/chooser/lifecycle.h"
#include "startup/main_window/qx_main.h"
#include "startup/chooser/setting_files.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<frmSettingSelection>& theInstance()
{
    static QPointer<frmSettingSelection> window;
    return window;
}
} // namespace

frmSettingSelection& frmSettingSelection::instance()
{
    if (!theInstance())
        theInstance() = new frmSettingSelection;
    return *theInstance();
}

bool frmSettingSelection::loaded() { return !theInstance().isNull(); }

void frmSettingSelection::unload()
{
    if (frmSettingSelection* window = theInstance()) {
        theInstance() = nullptr;
        window->hide();
        window->deleteLater(); // it may be inside its own click handler
    }
}

frmSettingSelection::frmSettingSelection()
    : forms::Form(this),
      Image1(add<forms::PictureBox>(QStringLiteral("Image1"))),
      Label1(add<forms::Label>(QStringLiteral("Label1"))),
      cboSetting(add<forms::ComboBox>(QStringLiteral("cboSetting"))),
      Command1(add<forms::CommandButton>(QStringLiteral("Command1"))),
      Command2(add<forms::CommandButton>(QStringLiteral("Command2")))
{
    setCaption(QStringLiteral("Quorvane - Campaign Setting"));
    Image1.Move(0, 0, 5400, 1350);
    Image1.setPicture(QuorvaneBanner(Image1.widget()->size()));
    Label1.setCaption(QStringLiteral("Setting:"));
    Label1.Move(240, 1605, 960, 285);
    cboSetting.Move(1200, 1560, 3960, 345);
    Command1.setCaption(QStringLiteral("Design!"));
    Command1.Move(1200, 2160, 1890, 420);
    Command1.Click = [this] { Command1_Click(); };
    Command2.setCaption(QStringLiteral("Close"));
    Command2.Move(3270, 2160, 1890, 420);
    Command2.Click = [this] { Command2_Click(); };
    Command1.button()->setDefault(true);
    setFixedSize(forms::twipsToPixels(5400), forms::twipsToPixels(2820));
    Form_Load();
}

void frmSettingSelection::Form_Load()
{
    // Said before anything else: the settings cannot be set up, nor the rules installed.
    if (const QString unmade = workfolder::unmadeFolder(); !unmade.isEmpty())
        msgbox::show(QStringLiteral("The work folder \"%1\" could not be made, and the install folder cannot be "
                                    "written: nothing can be installed or saved.")
                         .arg(QDir::toNativeSeparators(unmade)),
                     msgbox::Exclamation, QStringLiteral("Quorvane"));
    cboSetting.Clear();
    copyFirstRunSettings();
    const std::vector<SettingEntry> settings = listSettings();
    for (const SettingEntry& s : settings)
        cboSetting.AddItem(s.name);
    DefaultSetting = defaultSetting(settings);
    if (cboSetting.ListCount() == 0)
        return;
    cboSetting.setListIndex(0);
    try {
        cboSetting.setText(DefaultSetting);
    } catch (const vb::VbError&) {
        // not listed: the first entry stays selected
    }
}

void frmSettingSelection::Command1_Click()
{
    ApplySetting(QStringLiteral("Design"));
    unload();
}

void frmSettingSelection::Command2_Click() { lifecycle::EndProgram(); }

void frmSettingSelection::ApplySetting(const QString&)
{
    applySetting(cboSetting.Text());
    QXMain& main = QXMain::load();
    if (!lifecycle::ending())
        main.show();
}

void frmSettingSelection::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click(); // the button the user tabbed to
        else
            Command1_Click();
        break;
    case Qt::Key_Escape:
        Command2_Click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmSettingSelection::closeEvent(QCloseEvent* event)
{
    event->accept();
    Command2_Click();
}
