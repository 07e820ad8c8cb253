#pragma once
// The program window on the bundled setting, shown and active as on a
// desktop, with helpers that name and generate characters and answer the
// modal windows that commands open.
#include "tests/rules/rules_window.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>

struct DesktopWindow : BundledRulesWindow {
    void SetUp() override
    {
        BundledRulesWindow::SetUp();
        activate(*main);
    }

    static void activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << window.windowTitle().toStdString();
    }

    void generateNamed(const QString& name, const QString& cls = QStringLiteral("Fighter"))
    {
        control<forms::TextBox>("txtNPCName").setText(name);
        generate(QStringLiteral("Human"), cls, 1);
    }

    QListWidget& characterList() const { return *control<forms::ListBox>("StatBlockList").list(); }

    // The pointer's place on line row of the list, in its viewport.
    QPoint lineCentre(int row) const { return characterList().visualItemRect(characterList().item(row)).center(); }

    // Runs command, which opens a modal window, and calls answer with that
    // window once it is up; a window still open a while later is closed.
    static void whileModal(const std::function<void()>& command, const std::function<void(QWidget&)>& answer)
    {
        bool answered = false;
        QTimer answering;
        answering.setSingleShot(true);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                answered = true;
                answer(*modal);
            }
        });
        QTimer rescue; // a window the answer did not close must not hold the test
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [] {
            if (QWidget* stuck = QApplication::activeModalWidget())
                stuck->close();
        });
        answering.start(0);
        rescue.start(3000);
        command();
        EXPECT_TRUE(answered) << "no modal window opened";
    }
};
