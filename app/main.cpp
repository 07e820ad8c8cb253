#include "app/program_services.h"
#include "core/files/program_files.h"
#include "core/files/work_folder.h"
#include "startup/chooser/app_utilities.h"
#include "startup/chooser/frm_setting_selection.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/qt_message_box.h"
#include "startup/main_window/qx_main.h"
#include "startup/plugins/plugin_state.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    workfolder::enter();
    setComponentHome(paths::programFolder());
    QtMessageBoxPresenter messageBoxes;
    msgbox::setPresenter(&messageBoxes);
    installProgramServices();

    frmSettingSelection& chooser = frmSettingSelection::instance();
    CenterForm(&chooser);
    chooser.show();
    const int result = app.exec();

    frmSettingSelection::unload();
    QXMain::unload();
    frmSystemDebug::unload();
    msgbox::setPresenter(nullptr);
    return result;
}
