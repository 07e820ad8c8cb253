#pragma once
// The start-up window: lists the campaign settings of the install folder,
// "Design!" applies the chosen one and opens the main window, "Close" (or
// closing the window) ends the program.
#include "platform/forms/forms.h"

#include <QWidget>

class frmSettingSelection : public QWidget, public forms::Form {
public:
    // The one instance; created and listed on first use.
    static frmSettingSelection& instance();
    static bool loaded();
    // Hides and destroys the instance; nothing when it is not loaded.
    static void unload();

    forms::PictureBox& Image1;
    forms::Label& Label1;
    forms::ComboBox& cboSetting;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

    // The name of the setting to preselect.
    QString DefaultSetting;

    // Says first, in a box of its own, when no work folder could be made
    // (workfolder::unmadeFolder); then lists the settings.
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    // Applies the listed setting and opens the main window; reason names the
    // caller.
    void ApplySetting(const QString& reason);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter presses "Design!" (or the button that has the focus), Escape "Close".
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmSettingSelection();
};
