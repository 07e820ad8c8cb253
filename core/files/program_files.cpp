#include "core/files/program_files.h"

#include "core/files/paths.h"
#include "core/files/real_path.h"
#include "core/files/system_name.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace paths {

namespace {

bool isExecutable(const QByteArray& real)
{
    return QCoreApplication::instance() && real == systemName(realPath(QCoreApplication::applicationFilePath()));
}

bool inBuilders(const QString& real)
{
    const QString builders = realPath(inInstall(QStringLiteral("Builders")));
    return !builders.isEmpty() && real.startsWith(builders + u'/', Qt::CaseInsensitive);
}

bool isLibrary(const QString& fileName)
{
    for (const char* suffix : {".dll", ".so", ".dylib", ".exe"}) {
        if (fileName.endsWith(QLatin1String(suffix)))
            return true;
    }
    return fileName.contains(QLatin1String(".so."));
}

bool isConfiguration(const QString& fileName)
{
    return fileName.endsWith(QLatin1String("_setting.cfg")) || fileName == QLatin1String("quorvane.cfg")
        || fileName == QLatin1String("designeroptions.cfg");
}

} // namespace

bool isProgramFile(const QString& real)
{
    const auto bytes = systemName(real);
    if (!bytes)
        return true;
    const QString fileName = QFileInfo(real).fileName().toLower();
    return isExecutable(*bytes) || inBuilders(real) || isLibrary(fileName) || isConfiguration(fileName);
}

} // namespace paths
