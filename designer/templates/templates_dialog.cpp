/*
 * Shows the common open-file dialog, starting in the install folder's Templates with the given
 * filter, and returns the chosen name, or an empty string when the dialog call reports failure.
 */
#include "designer/templates/templates_dialog.h"

#include "core/files/paths.h"
#include "platform/forms/common_dialog.h"
#include "startup/main_window/qx_main.h"

QString openFromTemplates(QXMain& window, const QString& filter)
{
    forms::CDLG dialog;
    QString fileName;
    QString fileTitle;
    bool readOnly = false;
    QString filterText = filter;
    long filterIndex = 1;
    long flags = 0;
    if (!dialog.VBGetOpenFileName(fileName, fileTitle, true, false, readOnly, false, filterText, filterIndex,
                                  paths::inInstall(QStringLiteral("\\Templates\\")), QStringLiteral("Open File"),
                                  QString(), &window, flags))
        return QString();
    return fileName;
}
