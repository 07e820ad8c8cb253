/*
 * Saves and loads designer templates: saving writes every template line from the window as one
 * CP-1252 text file, and loading feeds a file line by line to ApplyTemplateLine. A file-scoped
 * flag marks a running load, so a second load started from events processed mid-load returns at
 * once, and TemplateLoadRunning reports that flag.
 */
#include "designer/templates/template_commands.h"

#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "designer/designer_object.h"
#include "designer/templates/designer_template.h"
#include "designer/templates/templates_dialog.h"
#include "platform/forms/common_dialog.h"
#include "startup/main_window/qx_main.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Set only inside LoadTemplateFile and cleared by its guard's destructor, even when applying a
// line throws.
bool loading = false;

QString templatesFolder() { return paths::inInstall(QStringLiteral("Templates")); }

QString openDialog(QXMain& window) { return openFromTemplates(window, QStringLiteral("Designer Templates|*.SDT")); }

} // namespace

void mnuSaveDesigner_Click(QXMain& window)
{
    forms::CDLG dialog;
    QString fileName;
    QString fileTitle;
    QString filter = QStringLiteral("Designer Templates|*.SDT");
    long filterIndex = 1;
    long flags = 0;
    // A cancelled dialog or an empty name saves nothing.
    if (!dialog.VBGetSaveFileName(fileName, fileTitle, true, filter, filterIndex,
                                  paths::inInstall(QStringLiteral("\\Templates\\")), QStringLiteral("Save File"),
                                  QString(), &window, flags)
        || fileName.isEmpty())
        return;
    const QString path = WithTemplateExtension(fileName);
    if (!textfile::writeCp1252(path, TemplateLines(window).join(u'\n') + u'\n'))
        DebugLogAlways(QStringLiteral("Save NPC Template: cannot write ") + path);
}

void mnuLoadDesigner_Click(QXMain& window)
{
    const QString name = Designer().ScriptFile;
    // A name from Designer.ScriptFile skips the dialog and is resolved inside the Templates folder
    // by paths::confined; an empty path from a cancelled dialog loads nothing.
    const QString path = name.isEmpty() ? openDialog(window) : paths::confined(templatesFolder(), name);
    if (!path.isEmpty())
        LoadTemplateFile(window, path);
}

void LoadTemplateFile(QXMain& window, const QString& path)
{
    if (loading || !QFileInfo(path).isFile())
        return;
    const auto lines = textfile::readLines(path);
    if (!lines)
        return;
    loading = true;
    struct Done {
        ~Done() { loading = false; }
    } done;
    for (const QString& line : *lines) {
        // Events are processed before each line, so a menu command can arrive mid-load; the
        // loading flag keeps it from starting a second load.
        QCoreApplication::processEvents();
        ApplyTemplateLine(window, line);
    }
}

bool TemplateLoadRunning() { return loading; }
