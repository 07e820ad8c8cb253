#include "encounter/ed_reports.h"

#include "core/files/paths.h"
#include "designer/designer_object.h"
#include "encounter/editor/ms_editor.h"
#include "platform/vb/vb_error.h"
#include "startup/main_window/qx_main.h"
#include "statblock_output/presentation/html_to_rtf.h"
#include "statblock_output/presentation/statblock_file.h"

#include <QFile>
#include <QFileInfo>

QString ReportPath(const QString& name)
{
    if (name.contains(u'*') || name.contains(u'?'))
        throw vb::VbError(52, QStringLiteral("Bad file name: %1").arg(name));
    return paths::confined(paths::inInstall(QStringLiteral("StatBlocks")), name);
}

void SaveDesignerFile(const QString& name)
{
    const QString path = ReportPath(name);
    if (QFileInfo(path).isFile() && !QFile::remove(path))
        throw vb::VbError(75, QStringLiteral("Cannot delete %1").arg(path));
    Designer().SaveFileName = name;
}

void SaveRawData(const QString& tagged)
{
    const QString part = HTMLToRTF(tagged);
    SaveStatBlockFile(ReportPath(Designer().SaveFileName), part);
}

void LoadReport(const QString& name)
{
    const QString path = ReportPath(name);
    QXMain* window = QXMain::instance();
    auto* editor = window ? window->findControl<msEditor>(QStringLiteral("EDEdit")) : nullptr;
    if (!editor)
        throw vb::VbError(91, QStringLiteral("The encounter editor is not loaded"));
    editor->MSLoad(path);
}
