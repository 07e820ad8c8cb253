// Time from start to the shown main window with the bundled rules loaded: the
// chooser's listing, applying the default setting, the load sequence and the
// first show, without the user's wait at the chooser. Runs on a fresh copy of
// the install folder (first start) and again on the installed one (later starts).
//   bench_startup [runs]
#include "core/debug_log.h"
#include "core/files/paths.h"
#include "startup/chooser/frm_setting_selection.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/qx_main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            copyTree(entry.filePath(), to + u'/' + entry.fileName());
        else
            QFile::copy(entry.filePath(), to + u'/' + entry.fileName());
    }
}

// One start: chooser listed, default setting applied, main window loaded and shown.
double start()
{
    QElapsedTimer timer;
    timer.start();
    frmSettingSelection& chooser = frmSettingSelection::instance();
    chooser.ApplySetting(QStringLiteral("Design"));
    frmSettingSelection::unload();
    QApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    QXMain::unload();
    frmSystemDebug::unload();
    QApplication::processEvents();
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    std::vector<double> first;
    std::vector<double> later;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir install;
        copyTree(QStringLiteral(QV_DATA_DIR), install.path());
        paths::setInstallFolder(install.path());
        first.push_back(start());
        later.push_back(start());
    }
    std::printf("start to main window, first start (installs the bundled rules): median %.1f ms over %d runs\n",
                median(first), runs);
    std::printf("start to main window, later starts: median %.1f ms over %d runs\n", median(later), runs);
    return 0;
}
