#include "core/files/program_files.h"

#include "core/files/paths.h"
#include "core/files/real_path.h"
#include "core/files/setting_file_name.h"
#include "core/files/system_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace paths {

namespace {

QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

bool isExecutable(const QByteArray& real)
{
    return QCoreApplication::instance() && real == systemName(realPath(QCoreApplication::applicationFilePath()));
}

// A version number after ".so", as the loader reads it ("1", " 2 ", "+3").
bool isVersionNumber(const QString& part)
{
    QStringView digits = QStringView(part).trimmed();
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.mid(1);
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isLibrary(const QString& fileName)
{
    for (const char* suffix : {".dll", ".dylib", ".exe"}) {
        if (fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    }
    const QStringList parts = fileName.split(u'.');
    qsizetype last = parts.size() - 1;
    while (last > 0 && isVersionNumber(parts[last]))
        --last;
    return last > 0 && parts[last].compare(QLatin1String("so"), Qt::CaseInsensitive) == 0;
}

// True when real's folder is the one base + name leads to.
bool isIn(const QString& real, const QString& base, const QString& name = {})
{
    const QString folder = realPath(name.isEmpty() ? base : resolve(base, name));
    return !folder.isEmpty() && QFileInfo(real).path().compare(folder, Qt::CaseInsensitive) == 0;
}

// True when real lies anywhere below the folder base + name leads to.
bool isBelow(const QString& real, const QString& base, const QString& name)
{
    const QString folder = realPath(resolve(base, name));
    return !folder.isEmpty() && real.startsWith(folder + u'/', Qt::CaseInsensitive);
}

bool isNamed(const QString& fileName, const char* name)
{
    return fileName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The folders beside the executable Qt looks for plug-ins in: it loads any
// file there that holds one, whatever its name.
constexpr const char* QtPluginFolders[] = {
    "accessible", "accessiblebridge", "egldeviceintegrations", "generic", "iconengines", "imageformats",
    "networkinformation", "platforminputcontexts", "platforms", "platformthemes", "printsupport", "styles", "tls",
    "wayland-decoration-client", "wayland-graphics-integration-client", "wayland-inputdevice-integration",
    "wayland-shell-integration", "xcbglintegrations",
};

bool inQtPluginFolder(const QString& real, const QString& program)
{
    return std::any_of(std::begin(QtPluginFolders), std::end(QtPluginFolders), [&](const char* folder) {
        const QString plugins = realPath(program + u'/' + QLatin1String(folder));
        return !plugins.isEmpty() && real.startsWith(plugins + u'/', Qt::CaseInsensitive);
    });
}

// Read from the program's folder: Qt's configuration (Qt 6 looks for
// "qt6.conf" first, then "qt.conf"), Qt's plug-ins and the program's.
bool readFromProgramFolder(const QString& real, const QString& fileName)
{
    const QString program = programFolder();
    if (program.isEmpty())
        return false;
    return ((isNamed(fileName, "qt6.conf") || isNamed(fileName, "qt.conf")) && isIn(real, program))
        || isBelow(real, program, QStringLiteral("Builders")) || inQtPluginFolder(real, program);
}

// Read from the work folder: the settings, the bundled rules and the update packages.
bool readFromWorkFolder(const QString& real, const QString& fileName)
{
    const QString work = installFolder();
    if (isIn(real, work))
        return isSettingFileName(fileName) || isNamed(fileName, "Quorvane.cfg") || isNamed(fileName, "DesignerOptions.cfg");
    return (isSettingFileName(fileName) && isIn(real, work, QStringLiteral("ConfigFiles")))
        || isBelow(real, work, QStringLiteral("scriptUpdate")) || isBelow(real, work, QStringLiteral("scriptInstall"));
}

} // namespace

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

void setProgramFolder(const QString& folder) { programFolderOverride() = QDir::cleanPath(folder); }

bool isProgramFile(const QString& real)
{
    const auto bytes = systemName(real);
    if (!bytes)
        return true;
    const QString fileName = QFileInfo(real).fileName();
    return isExecutable(*bytes) || isLibrary(fileName) || readFromProgramFolder(real, fileName)
        || readFromWorkFolder(real, fileName);
}

} // namespace paths
