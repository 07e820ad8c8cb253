#pragma once
// A scratch install folder with the rules folder "\rules\" for the rule-file
// fuzz targets: each input is written as one rule file, then its reader runs.
#include "core/config_record.h"
#include "core/files/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

inline QString scratchRulesFolder()
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        paths::setInstallFolder(dir.path());
        Config.RulesFolder = QStringLiteral("\\rules\\");
        QDir folder(dir.path());
        // "Debug.log" as a folder: log lines are dropped instead of piling up.
        return folder.mkpath(QStringLiteral("rules")) && folder.mkpath(QStringLiteral("Debug.log"));
    }();
    return ready ? dir.path() + QStringLiteral("/rules") : QString();
}

inline void writeRuleFile(const QString& relativeName, const uint8_t* data, size_t size)
{
    const QString path = scratchRulesFolder() + u'/' + relativeName;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}
