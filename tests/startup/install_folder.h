#pragma once
// A fresh, empty install folder for one test, with the shared state reset.
#include "core/config_record.h"
#include "core/paths.h"
#include "core/text_file.h"
#include "startup/designer_options_file.h"
#include "startup/npc_config.h"

#include <QDir>
#include <QTemporaryDir>

class InstallFolder {
public:
    InstallFolder()
    {
        paths::setInstallFolder(dir_.path());
        Config = ConfigRecord{};
        WindowSize = WindowSizeRecord{};
        NPCConfig = NPCConfigLines{};
    }

    QString path(const QString& name) const { return dir_.path() + u'/' + name; }

    void write(const QString& name, const QStringList& lines) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        textfile::writeLines(path(name), lines);
    }

    void makeFolder(const QString& name) const { QDir().mkpath(path(name)); }

    QStringList lines(const QString& name) const { return textfile::readLines(path(name)).value_or(QStringList{}); }

    bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }

private:
    QTemporaryDir dir_;
};
