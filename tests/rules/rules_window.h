#pragma once
// The program window on the bundled setting, with helpers that pick from the
// option lists and press "Generate NPC".
#include "tests/support/program_window.h"

struct BundledRulesWindow : ProgramWindow {
    void SetUp() override
    {
        ProgramWindow::SetUp();
        Config.MaxSpellLevel = 9; // as the bundled setting says
    }
    void TearDown() override
    {
        Config.MaxSpellLevel = 0;
        ProgramWindow::TearDown();
    }
    void choose(const char* name, int index, const QString& text) const
    {
        forms::ComboBox& list = combo(name, index);
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i).compare(text, Qt::CaseInsensitive) == 0) {
                list.setListIndex(i);
                return;
            }
        }
        ADD_FAILURE() << name << " lacks " << text.toStdString();
    }
    void generate(const QString& race, const QString& cls, int level)
    {
        choose("cboRaceSelection", -1, race);
        choose("cboClassSelection", 0, cls);
        choose("cboClassLevel", 0, QString::number(level));
        boxes.prompts.clear();
        frmSystemDebug::instance().Text1.setText(QString()); // the gear check reads this run's purchases
        control<forms::CommandButton>("cmdGenerateNPC").press();
    }
    QString block() const { return control<forms::RichTextBox>("rtfNPCStatBlock").Text(); }
    void expectCleanRun(const std::string& what) const
    {
        EXPECT_FALSE(block().contains(QStringLiteral("Error Number"))) << what << "\n" << block().toStdString();
        EXPECT_TRUE(boxes.prompts.isEmpty()) << what << ": " << boxes.prompts.join(u'|').toStdString();
        // "Base Atk" in the Standard format, "BAB" in the Compact one.
        EXPECT_TRUE(block().contains(QStringLiteral("Base Atk")) || block().contains(QStringLiteral("; BAB ")))
            << what << "\n" << block().toStdString();
    }
    // The block's line that starts with label, empty when there is none.
    QString line(const QString& label) const
    {
        for (const QString& row : block().split(u'\n')) {
            if (row.startsWith(label))
                return row;
        }
        return {};
    }
};
