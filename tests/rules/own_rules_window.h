#pragma once
// The program window on "Skyward", a small rule set of our own that is not
// d20 (tests/rules/own_rules/): its own races, classes, feats, skills and
// stat-block format, installed on a first start as a setting's rules are.
// A test adds or replaces rule files with addRuleFile before SetUp runs.
#include "tests/rules/class_rows_window.h"

struct OwnRulesWindow : ClassRowsWindow {
    void addRules() override
    {
        install.addRulesFrom(QStringLiteral(QV_SOURCE_DIR "/tests/rules/own_rules"));
        Config.DefaultStatBlock = QStringLiteral("Logbook");
    }
    // A rule file of the test's own, beside (or over) the set's files.
    void addRuleFile(const QString& name, const QStringList& lines) const
    {
        install.write(QStringLiteral("scriptInstall/") + name, lines);
    }
    // The shown block's line that starts with label ("Skills:"), without it.
    QString field(const QString& label) const
    {
        return line(label + u':').mid(label.size() + 1).trimmed();
    }
};
