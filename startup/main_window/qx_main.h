#pragma once
// The main window: a shell of VB-like controls that the subsystems fill
// through their registered parts (startup/main_window_parts.h), with its load
// sequence, activation steps, fixed size and the way the program ends.
#include "core/debug_log.h"
#include "platform/forms/check_box.h"
#include "platform/forms/form.h"
#include "platform/forms/progress_bar.h"
#include "platform/vb/vb_rules.h"
#include "startup/main_window/window_size_hook.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QAction;

class QXMain : public QMainWindow, public forms::Form, public DebugLogHost {
public:
    // Creates the window, runs its load sequence and returns it (not yet shown).
    static QXMain& load();
    // The loaded main window, or null.
    static QXMain* instance();
    // Destroys the window at program end.
    static void unload();

    ~QXMain() override;

    // Form-level state.
    QString DefaultDesignerOptions;
    bool StatOrderArmed = false;
    // 1 while a designer script runs, else 0.
    vb::Integer DesignerScriptMode = 0;

    void Form_Load();
    void Form_Activate() override;

    // "Quorvane.cfg" into Config, then the designer options to their check boxes.
    void LoadNPCConfig();
    void UpdateConfig();
    // Menu commands and buttons.
    void mnuSaveAsDefeaultDO_Click();
    void mnuReloadDC_Click();
    void mnuQuit_Click();
    void mnuRebuildInfo_Click();
    void mnuSystemDebug_Click();
    void mnuClearNPCList_Click();
    void mnuResetQRVN_Click();
    void mnuloadtraitsfile_Click();
    void mnuTestScreen_Click() {}
    void mnuAboutScreen_Click();
    void mnuFormattedText_Click();
    void mnuNormalText_Click();
    void CommandCopy_Click();
    void SortTraits_Click();

    // A menu item (or menu) by its name, such as "mnuQuit"; null when there is none.
    QAction* menuItem(const QString& name) const;

    void HookWindow(QWidget* window);
    void UnhookWindow();
    bool windowHooked() const { return sizeHook_.hooked(); }

    // The debug log's view of this window.
    bool debugFileTicked() const override;
    void appendToDebugWindow(const QString& text) override;
    ProgressBarControl& creationBar() override;
    ProgressBarControl& encounterBar() override;

protected:
    // Form_QueryUnload: releases the size hook and ends the program at once.
    void closeEvent(QCloseEvent* event) override;

private:
    QXMain();

    // A progress bar of the window by name, found once placed; one not placed
    // yet shows nothing.
    class NamedProgressBar : public ProgressBarControl {
    public:
        NamedProgressBar(const QXMain& window, const char* name) : window_(window), name_(QString::fromLatin1(name)) {}
        int value() const override;
        int maximum() const override;
        void setValue(int value) override;
        bool isVisible() const override;

    private:
        forms::ProgressBar* bar() const;
        const QXMain& window_;
        QString name_;
        mutable forms::ProgressBar* found_ = nullptr;
    };

    WindowSizeHook sizeHook_;
    mutable const forms::CheckBox* debugFile_ = nullptr; // found once placed
    mutable QHash<QString, QPointer<QAction>> menuItems_;  // found once, by name
    NamedProgressBar creationBar_{*this, "NPCCreationBar"};
    NamedProgressBar encounterBar_{*this, "EDProg"};
};
