/*
 * Gives each loader test a fresh temporary install folder with an empty "rules" folder, set as the
 * install folder and as Config.RulesFolder. write puts files there, debugLog reads back the
 * loaders' log, and rolls fixes the random draws until TearDown clears the source.
 */
#pragma once
// A scratch install folder with a rules folder "\rules\" for loader tests.
#include "core/config_record.h"
#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/random_source.h"
#include "core/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>

class RulesFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths::setInstallFolder(dir.path());
        Config.RulesFolder = QStringLiteral("\\rules\\");
        QDir(dir.path()).mkpath(QStringLiteral("rules"));
    }
    void TearDown() override { randomness::setSource(nullptr); }

    void write(const QString& name, const QByteArray& content)
    {
        QFile f(dir.path() + QStringLiteral("/rules/") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // What the loaders wrote to "Debug.log".
    QString debugLog() const { return textfile::read(DebugLogPath()).value_or(QString()); }

    // Later random draws return these values in order.
    static void rolls(std::initializer_list<double> draws)
    {
        randomness::setSource(std::make_unique<FixedRandomSource>(draws));
    }

    QTemporaryDir dir;
};
