// Stat blocks of bundled characters saved with "Save Stat Block" and read
// back by a word processor's reader (unrtf): one file holds every block, in
// order, as plain readable text without rich-text codes or block tags.
#include "tests/bundled_characters/bundled_character.h"

#include "core/files/text_file.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// What unrtf reads of a saved file; empty when unrtf is missing.
QString unrtfText(const QString& path)
{
    QProcess run;
    run.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
    run.waitForFinished(60000);
    return textfile::decode(run.readAllStandardOutput());
}

// A line as a reader shows it: blanks run together.
QString simplified(const QString& line) { return line.simplified(); }

struct SavedBlocks : BundledCharacter {
    // Generates and saves; the shown block's lines.
    QStringList generateAndSave(const QString& path, const std::vector<LevelPick>& classes)
    {
        const QString block = generate(QStringLiteral("Human"), classes);
        int level = 0;
        for (const LevelPick& pick : classes)
            level += pick.level;
        expectSound(block, level, block.section(u'\n', 0, 1).toStdString());
        dialogs.answers.push_back(path);
        boxes.prompts.clear();
        menu("mnuSaveStatBlock")->trigger();
        for (const QString& prompt : boxes.prompts) // only the question before adding to the file
            EXPECT_TRUE(prompt.endsWith(QStringLiteral("Do you want to add this stat block to the end of it?")))
                << prompt.toStdString();
        QStringList lines;
        for (const QString& line : block.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            if (!line.trimmed().isEmpty())
                lines << simplified(line);
        }
        return lines;
    }
};

TEST_F(SavedBlocks, ReadBackAsTheShownText)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    const QString path = install.path(QStringLiteral("statblocks/cast.rtf"));
    const std::vector<std::vector<LevelPick>> cast = {
        {{QStringLiteral("Fighter"), 5}, {QStringLiteral("Wizard"), 5}},
        {{QStringLiteral("Fighter"), 6}, {QStringLiteral("Emberhold Warden"), 3, 4}},
        {{QStringLiteral("Cleric"), 20}},
    };
    std::vector<QStringList> shown;
    for (const auto& classes : cast)
        shown.push_back(generateAndSave(path, classes));

    const QString saved = textfile::read(path).value_or(QString());
    EXPECT_EQ(saved.count(QLatin1String("{\\rtf")), 1) << "one document";
    const QString text = unrtfText(path);
    ASSERT_FALSE(text.trimmed().isEmpty());
    QStringList read;
    for (const QString& line : text.split(u'\n'))
        read << simplified(line);
    const QString all = read.join(u'\n');
    for (const char* code : {"\\par", "\\b", "{\\", "<b>", "</b>", "<%", "<Name>"})
        EXPECT_FALSE(all.contains(QLatin1String(code))) << code << "\n" << all.toStdString();

    // Every shown line is read back, each block after the one before it.
    qsizetype from = 0;
    for (const QStringList& block : shown) {
        for (const QString& line : block) {
            const qsizetype at = all.indexOf(line, from);
            EXPECT_GE(at, 0) << line.toStdString() << "\n" << all.toStdString();
            if (at >= 0)
                from = at;
        }
    }
}

} // namespace
