#pragma once
// The open-file dialog on the install folder's "Templates", for templates and
// designer scripts alike.
#include <QString>

class QXMain;

// The chosen file, or "" when the dialog is cancelled.
QString openFromTemplates(QXMain& window, const QString& filter);
