#pragma once
// The main window on the bundled rules, wired as the program wires it, with
// file dialogs that answer from a queue and message boxes that are recorded.
#include "app/program_services.h"
#include "core/config_record.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "designer/designer_object.h"
#include "generation/generate_command.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/forms.h"
#include "startup/chooser/lifecycle.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/qx_main.h"
#include "tests/rules/seeded_random.h"
#include "tests/startup/install_folder.h"
#include "tests/support/recorded_boxes.h"

#include <gtest/gtest.h>
#include <deque>

// File dialogs answer with the queued paths, then as if cancelled.
class QueuedDialogs : public forms::DialogBackend {
public:
    std::deque<QString> answers;
    std::vector<FileRequest> requests;

    std::optional<FileAnswer> file(const FileRequest& request) override
    {
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        FileAnswer answer{{answers.front()}, 1};
        answers.pop_front();
        return answer;
    }
    std::optional<QColor> color(const QColor&, bool, QWidget*) override { return std::nullopt; }
    std::optional<QFont> font(const QFont&, QWidget*) override { return std::nullopt; }
    std::optional<PrintAnswer> print(const PrintRequest&) override { return std::nullopt; }
    std::optional<PageAnswer> pageSetup(QWidget*) override { return std::nullopt; }
};

struct ProgramWindow : ::testing::Test {
    InstallFolder install;
    QueuedDialogs dialogs;
    RecordedBoxes boxes;
    QXMain* main = nullptr;

    // Every test rolls from one seed, so a failure shows again on the next
    // run; a test may set a source of its own.
    ProgramWindow() { randomness::setSource(std::make_unique<SeededRandom>(1)); }

    static void wireOnce()
    {
        static const bool wired = [] {
            installProgramServices();
            return true;
        }();
        (void)wired;
    }

    void SetUp() override
    {
        addRules();
        wireOnce();
        forms::setDialogBackend(&dialogs);
        msgbox::setPresenter(&boxes);
        lifecycle::setEndHandler([] {});
        CurrentNPC = NPCRecord{};
        Designer().ScriptFile.clear();
        Designer().Statblock.clear();
        Designer().SaveFileName.clear();
        main = &QXMain::load();
        main->Form_Activate();
    }
    // The rules a first start installs: the bundled ones unless a test says otherwise.
    virtual void addRules()
    {
        install.addBundledRules();
        Config.DefaultStatBlock = QStringLiteral("Standard");
    }
    void TearDown() override
    {
        QXMain::unload();
        frmSystemDebug::unload();
        forms::setDialogBackend(nullptr);
        msgbox::setPresenter(nullptr);
        lifecycle::setEndHandler(nullptr);
        Designer().ScriptFile.clear();
        randomness::setSource(nullptr);
    }

    template <class T>
    T& control(const char* name, int index = -1) const
    {
        T* found = main->findControl<T>(QString::fromLatin1(name), index);
        EXPECT_NE(found, nullptr) << name << " " << index;
        return *found;
    }
    forms::ComboBox& combo(const char* name, int index = -1) const { return control<forms::ComboBox>(name, index); }
    forms::CheckBox& box(const char* name) const { return control<forms::CheckBox>(name); }
    QAction* menu(const char* name) const { return main->menuItem(QString::fromLatin1(name)); }
    QString templatePath(const QString& name) const { return install.path(QStringLiteral("templates/") + name); }
    void writeTemplate(const QString& name, const QStringList& lines) const
    {
        install.write(QStringLiteral("templates/") + name, lines);
    }
};
