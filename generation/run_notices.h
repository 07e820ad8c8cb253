#pragma once
// Short notices to the user about a run: what of the chosen options the run
// changed or left out and why. They show in the main window's notice label,
// after any notice a script gave in the same run, and in the debug log.
#include <QString>

void TellUser(const QString& text);
