// "Load Traits File" with a catalogue that could not make a character names
// what it lacks and keeps the traits in use, so the next "Generate NPC" works;
// a complete catalogue is loaded.
#include "tests/desktop/desktop_window.h"

namespace {

struct LoadTraits : DesktopWindow {
    void load(const QString& name, const QStringList& lines)
    {
        install.write(QStringLiteral("scripts/") + name, lines);
        dialogs.answers.push_back(install.path(QStringLiteral("scripts/") + name));
        menu("mnuloadtraitsfile")->trigger();
    }
    QStringList listed(const char* name, int index = -1) const
    {
        QStringList entries;
        for (int i = 0; i < combo(name, index).ListCount(); ++i)
            entries << combo(name, index).List(i);
        return entries;
    }
};

} // namespace

TEST_F(LoadTraits, AFileOfClassesOnlyIsRefusedWithWhatItLacks)
{
    const QStringList races = listed("cboRaceSelection");
    load(QStringLiteral("classes.txt"), {QStringLiteral("Fighter,Class,fighter.vbs,,20"),
                                         QStringLiteral("Wizard,Class,wizard.vbs,,20")});
    ASSERT_EQ(boxes.prompts.size(), 1);
    EXPECT_EQ(boxes.prompts[0], QStringLiteral("\"classes.txt\" was not loaded: it names no race, no stat-block "
                                               "format, and a character needs one of each. The traits loaded "
                                               "before stay in use."));
    EXPECT_EQ(listed("cboRaceSelection"), races);
    generateNamed(QStringLiteral("Aelilas"));
    expectCleanRun("after the refused file");
}

TEST_F(LoadTraits, ACompleteFileReplacesTheCatalogue)
{
    load(QStringLiteral("small.txt"), {QStringLiteral("Dwarf,Race,dwarf.vbs"),
                                       QStringLiteral("Fighter,Class,fighter.vbs,,20"),
                                       QStringLiteral("Standard,Statblock,statblock.vbs,,,,StandardBlock")});
    EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
    EXPECT_EQ(listed("cboRaceSelection"), QStringList{QStringLiteral("Dwarf")});
    EXPECT_EQ(listed("cboClassSelection", 0), QStringList{QStringLiteral("Fighter")});
}
