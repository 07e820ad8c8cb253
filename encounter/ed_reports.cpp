/*
 * Maps script-supplied names to report files under the install folder's StatBlocks folder and acts
 * on them. SaveDesignerFile clears an old report and records the name as the Designer's save file,
 * SaveRawData later writes converted text under that recorded name, and LoadReport shows a named
 * report in the encounter editor. Every entry point refuses wildcards first; writes resolve the
 * name with confinedReal, reads with confined.
 */
#include "encounter/ed_reports.h"

#include "core/files/checked_folder.h"
#include "core/files/paths.h"
#include "designer/designer_object.h"
#include "encounter/editor/ms_editor.h"
#include "platform/vb/vb_error.h"
#include "startup/main_window/qx_main.h"
#include "statblock_output/presentation/html_to_rtf.h"
#include "statblock_output/presentation/statblock_file.h"

#include <QFileInfo>

namespace {

// Raises VbError 52 before any path is built, so a name such as "a*.rtf" never reaches the folder
// checks.
void refuseWildcards(const QString& name)
{
    if (name.contains(u'*') || name.contains(u'?'))
        throw vb::VbError(52, QStringLiteral("Bad file name: %1").arg(name));
}

QString reportFolder() { return paths::inInstall(QStringLiteral("StatBlocks")); }

// The report file a save changes: where its name really leads, judged there,
// and then written without following a link.
QString savedReport(const QString& name)
{
    refuseWildcards(name);
    return paths::confinedReal(reportFolder(), name);
}

} // namespace

QString ReportPath(const QString& name)
{
    refuseWildcards(name);
    return paths::confined(reportFolder(), name);
}

void SaveDesignerFile(const QString& name)
{
    const QString path = savedReport(name);
    // Only a regular file is deleted, and a failed delete raises VbError 75 before SaveFileName
    // changes, so the previous save file stays recorded.
    if (QFileInfo(path).isFile() && removeChecked(path) != 0)
        throw vb::VbError(75, QStringLiteral("Cannot delete %1").arg(path));
    Designer().SaveFileName = name;
}

void SaveRawData(const QString& tagged)
{
    const QString part = HTMLToRTF(tagged);
    // The path is confined again from the recorded name each time text is written, not reused from
    // SaveDesignerFile.
    SaveStatBlockFile(savedReport(Designer().SaveFileName), part);
}

void LoadReport(const QString& name)
{
    const QString path = ReportPath(name);
    QXMain* window = QXMain::instance();
    auto* editor = window ? window->findControl<msEditor>(QStringLiteral("EDEdit")) : nullptr;
    // Raises VbError 91 when there is no main window or it has no msEditor named EDEdit; load
    // failures themselves are shown by MSLoad, not raised.
    if (!editor)
        throw vb::VbError(91, QStringLiteral("The encounter editor is not loaded"));
    editor->MSLoad(path);
}
