// "Load Traits File" hands the chosen name to the trait loader whatever the
// file holds: the catalogue and its pick lists are replaced, with no message.
#include "tests/desktop/desktop_window.h"

namespace {

struct LoadTraits : DesktopWindow {
    QStringList listed(const char* name, int index = -1) const
    {
        QStringList entries;
        for (int i = 0; i < combo(name, index).ListCount(); ++i)
            entries << combo(name, index).List(i);
        return entries;
    }
};

} // namespace

TEST_F(LoadTraits, TheChosenFileReplacesTheCatalogue)
{
    const struct {
        const char* name;
        QStringList lines; // empty: the name is a folder
        QStringList races;
        QStringList classes;
    } cases[] = {
        {"small.txt",
         {QStringLiteral("Dwarf,Race,dwarf.vbs"), QStringLiteral("Fighter,Class,fighter.vbs,,20"),
          QStringLiteral("Standard,Statblock,statblock.vbs,,,,StandardBlock")},
         {QStringLiteral("Dwarf")},
         {QStringLiteral("Fighter")}},
        {"classes.txt",
         {QStringLiteral("Fighter,Class,fighter.vbs,,20"), QStringLiteral("Wizard,Class,wizard.vbs,,20")},
         {},
         {QStringLiteral("Fighter"), QStringLiteral("Wizard")}},
        {"folder.txt", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QStringLiteral("scripts/") + QLatin1String(c.name);
        if (c.lines.isEmpty())
            install.makeFolder(file);
        else
            install.write(file, c.lines);
        dialogs.answers.push_back(install.path(file));
        menu("mnuloadtraitsfile")->trigger();
        EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
        EXPECT_EQ(listed("cboRaceSelection"), c.races);
        EXPECT_EQ(listed("cboClassSelection", 0), c.classes);
    }
}
