#pragma once
// A scratch install folder with the rules folder "\rules\".
#include "core/config_record.h"
#include "core/files/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ScratchRulesFolder {
public:
    ScratchRulesFolder()
    {
        paths::setInstallFolder(dir.path());
        Config.RulesFolder = QStringLiteral("\\rules\\");
        QDir(dir.path()).mkpath(QStringLiteral("rules"));
    }

    void write(const QString& name, const QByteArray& content) const
    {
        QFile f(dir.path() + QStringLiteral("/rules/") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};
