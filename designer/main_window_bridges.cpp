#include "designer/main_window_bridges.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "designer/designer_neighbours.h"
#include "designer/designer_object.h"
#include "equipment/equipment_neighbours.h"
#include "platform/forms/combo_box.h"
#include "platform/vb/vb_error.h"
#include "startup/main_window/qx_main.h"

#include <QAction>
#include <QDir>

namespace {

QXMain& mainWindow()
{
    QXMain* window = QXMain::instance();
    if (!window)
        throw vb::VbError(91);
    return *window;
}

forms::ComboBox& combo(const char* name, int index = -1)
{
    auto* box = mainWindow().findControl<forms::ComboBox>(QString::fromLatin1(name), index);
    if (!box)
        throw vb::VbError(91);
    return *box;
}

void putText(const char* boxName, const QString& text)
{
    try {
        combo(boxName).setText(text);
    } catch (const vb::VbError&) {
        // a text the box does not list leaves it as it was
    }
}

void appendPlainBlock(const QString& fileName, const QString& text)
{
    const QString folder = paths::inInstall(QStringLiteral("StatBlocks"));
    if (!QDir(folder).exists())
        throw vb::VbError(76, QStringLiteral("Path not found: '%1'").arg(folder));
    const QString path = paths::confinedReal(folder, fileName);
    if (QFileInfo(path).isDir() || !textfile::append(path, text + QStringLiteral("\r\n"), textfile::Reach::Checked))
        throw vb::VbError(75, QStringLiteral("Path/File access error: '%1'").arg(path));
}

} // namespace

vb::Integer DI_ClassLevel1()
{
    return vb::CInt(combo("cboClassLevel", 0).Text());
}

void SetDI_ClassLevel1(vb::Integer level)
{
    combo("cboClassLevel", 0).setText(vb::CStr(level));
}

QString DI_Race()
{
    return combo("cboRaceSelection").Text();
}

void SetDI_Race(const QString& race)
{
    forms::ComboBox& races = combo("cboRaceSelection");
    int match = 0;
    for (int i = 0; i < races.ListCount(); ++i)
        if (vb::lowerTrim(races.List(i)) == vb::lowerTrim(race))
            match = i;
    races.setListIndex(match);
}

void SaveStatBlock(clsSEDesigner& designer, const QString& text)
{
    if (!mainWindow().menuItem(QStringLiteral("mnuFormattedText"))->isChecked()) {
        appendPlainBlock(designer.SaveFileName, text);
        return;
    }
    const auto& save = neighbour(designerNeighbours().SaveStatBlock, "QXMain.mnuSaveStatBlock_Click");
    designer.RTFBlock = text;
    try {
        save();
    } catch (...) {
        designer.RTFBlock.clear();
        throw;
    }
    designer.RTFBlock.clear();
}

void LoadSDT(clsSEDesigner& designer, const QString& name)
{
    designer.ScriptFile = name;
    neighbour(designerNeighbours().LoadDesignerTemplate, "QXMain.mnuLoadDesigner_Click")();
}

void ExecSDT()
{
    neighbour(designerNeighbours().GenerateNPC, "QXMain.cmdGenerateNPC_Click")();
}

void SetHPType(const QString& text)
{
    putText("cboHPType", text);
}

void SetStatType(const QString& text)
{
    putText("cboStatType", text);
}

vb::Integer GetRacialLevel()
{
    const QString level = combo("cboRaceLevel").Text();
    return vb::lowerTrim(level) == u"none" ? vb::Integer(0) : vb::CInt(level);
}
