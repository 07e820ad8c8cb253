#pragma once
// The main window: a shell of VB-like controls that the subsystems fill
// through their registered parts (startup/main_window_parts.h), with its load
// sequence, activation steps, fixed size and the way the program ends.
#include "core/debug_log.h"
#include "platform/forms/form.h"
#include "startup/window_size_hook.h"

#include <QMainWindow>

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

    void Form_Load();
    void Form_Activate() override;

    // "Quorvane.cfg" into Config, then the designer options to their check boxes.
    void LoadNPCConfig();
    void UpdateConfig();
    void mnuSaveAsDefeaultDO_Click();
    void mnuReloadDC_Click();
    void mnuQuit_Click();

    void HookWindow(QWidget* window);
    void UnhookWindow();
    bool windowHooked() const { return sizeHook_.hooked(); }

    // The debug log's view of this window.
    bool debugFileTicked() const override;
    void appendDebugWindow(const QString& text) override;
    void stepProgressBars() override;

protected:
    // Form_QueryUnload: releases the size hook and ends the program at once.
    void closeEvent(QCloseEvent* event) override;

private:
    QXMain();

    WindowSizeHook sizeHook_;
};
