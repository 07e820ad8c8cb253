#pragma once
// The main window's load sequence and activation steps. Every step is guarded:
// a failing step is skipped and the next one runs. Each step's "Loading: ..."
// lines are logged whether or not it failed; a failure is logged after them.
#include <QString>
#include <QStringList>
#include <functional>

class QXMain;

// Ends with one message naming a work folder that could not be made and the
// rule files the program could not use, when there are any.
void RunLoadSequence(QXMain& window);
void RunActivation(QXMain& window);

// Runs one guarded step; returns the failure's description, empty when it ran.
QString RunGuarded(const std::function<void()>& run);

// The main window's title for a setting: "Quorvane - <setting> [Version 1.0.199] ".
QString MainWindowTitle(const QString& settingName);
