#pragma once
// A fresh, empty install folder for one test, with the shared state reset.
#include "core/config_record.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "startup/chooser/designer_options_file.h"
#include "startup/chooser/npc_config.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QTemporaryDir>
#include <ostream>

class InstallFolder {
public:
    InstallFolder()
    {
        paths::setInstallFolder(dir_.path());
        Config = ConfigRecord{};
        WindowSize = StringPair{};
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

    // The bundled rules of data/scriptInstall, which a first start installs.
    void addBundledRules() const { addRulesFrom(QStringLiteral(QV_SOURCE_DIR "/data/scriptInstall")); }
    // The rule files of a folder, put where a first start installs them from.
    void addRulesFrom(const QString& folder) const
    {
        makeFolder(QStringLiteral("scriptInstall"));
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            QFile::copy(folder + u'/' + name, path(QStringLiteral("scriptInstall/") + name));
    }
    // The bundled name rules, in "Rules" as the install lays them out.
    void addBundledNameRules() const
    {
        const QString bundled = QStringLiteral(QV_SOURCE_DIR "/data/Rules");
        makeFolder(QStringLiteral("Rules"));
        for (const QString& name : QDir(bundled).entryList(QDir::Files))
            QFile::copy(bundled + u'/' + name, path(QStringLiteral("Rules/") + name));
    }

private:
    QTemporaryDir dir_;
};

// Readable QString values in test failures.
