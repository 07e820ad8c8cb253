// The encounter files on the main window: SyncED's lists after a full reload
// and for one encounter, and ED.ModifyDesigner's settings of the designer
// controls, both through scripts.
#include "core/files/paths.h"
#include "designer/templates/designer_options_string.h"
#include "encounter/ed_object.h"
#include "encounter/encounter_table.h"
#include "platform/vbscript/engine.h"
#include "startup/main_window/qxmain_script_object.h"
#include "tests/support/program_window.h"

namespace {

struct EncounterTab : ProgramWindow {
    vbs::Engine engine;

    void SetUp() override
    {
        ProgramWindow::SetUp();
        engine.addObject(QStringLiteral("QXMain"), QXMainRef());
        engine.addObject(QStringLiteral("ED"), vb::ObjectRef(new clsSEED));
    }
    void writeRules(const QString& name, const QStringList& lines) const
    {
        QDir().mkpath(paths::rulesFolder());
        textfile::writeLines(paths::rulesFolder() + u'/' + name, lines);
    }
    void sync(const QString& name) { engine.executeStatement(QStringLiteral("QXMain.SyncED \"%1\"").arg(name)); }
    void modify(const QString& line)
    {
        QString quoted = line;
        engine.executeStatement(QStringLiteral("ED.ModifyDesigner \"%1\"").arg(quoted.replace(u'"', QStringLiteral("\"\""))));
    }
    QStringList items(const char* name, int index = -1) const
    {
        QStringList all;
        const forms::ComboBox& list = combo(name, index);
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all;
    }
    QStringList listed(const char* name) const
    {
        QStringList all;
        const auto& list = control<forms::ListBox>(name);
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all;
    }
    static QStringList numbers(int low, int high, const QStringList& before = {})
    {
        QStringList all = before;
        for (int n = low; n <= high; ++n)
            all << QString::number(n);
        return all;
    }
};

const QStringList BaseFile = {
    QStringLiteral("Wolves,RE,\":Forest:Hills:\",\":Hunting:\",\":Night:\",2,4,wolves.vbs,Wolves,\"[ECS]:2:3:[/ECS]\""),
    QStringLiteral("Cave Bats, re ,Cave:Hills,hunting,\":Night:\",3,1,bats.vbs,Bats,"),
    QStringLiteral("Broken,re,Swamp,Lurking,Day,one,2,b.vbs,B,"),
    QStringLiteral("Goblin Band,De,,,,0,0,goblin.vbs,Goblins,\"[Q1]Size?[/Q1]\""),
    QStringLiteral("Trap Room,sd,\":Room:\",,,0,0"),
    QStringLiteral("trap.vbs,Trap,\"\""),
    QStringLiteral(",re,Void,,,1,1,x.vbs,X,"),
    QStringLiteral("Other,xx,Nowhere,,,1,1,x.vbs,X,"),
};

} // namespace

TEST_F(EncounterTab, AFullReloadListsEveryKindFromAllFiles)
{
    writeRules(QStringLiteral("encounterdesigner.txt"), BaseFile);
    writeRules(QStringLiteral("b_encounterdesigner.txt"),
               {QStringLiteral("Wolves,re,Plains,Sleeping,Day,5,7,wolves.vbs,Pack,")});
    writeRules(QStringLiteral("a_encounterdesigner.txt"), {QStringLiteral("Ogre,re,\":hills:\",,,6,8,o.vbs,O,")});
    sync(QString());
    sync(QString());

    EXPECT_EQ(EncounterTable.front().Name, "Wolves");
    EXPECT_EQ(EncounterTable.back().EntryProcedure, "Pack");
    EXPECT_EQ(items("cboEDName"), (QStringList{"Any", "Cave Bats", "Ogre", "Wolves", "Wolves"}));
    EXPECT_EQ(items("cboEDEnv"), (QStringList{"Any", "Cave", "Forest", "Hills", "Plains"}));
    EXPECT_EQ(items("cboEDAction"), (QStringList{"Any", "Hunting", "Sleeping"}));
    EXPECT_EQ(items("cboEDCon"), (QStringList{"Any", "Day", "Night"}));
    EXPECT_EQ(items("cboEDECL"), numbers(1, 20, {"Any"}));
    EXPECT_EQ(items("cboEDECS"), numbers(0, 8));
    for (const char* shown : {"cboEDName", "cboEDEnv", "cboEDAction", "cboEDCon", "cboEDECL"})
        EXPECT_EQ(combo(shown).Text(), "Any") << shown;
    for (const char* row : {"e1Cbo", "e2Cbo", "e3Cbo", "e4Cbo"}) {
        EXPECT_EQ(items(row, 0), (QStringList{"None", "Goblin Band"})) << row;
        EXPECT_EQ(combo(row, 1).Text(), "0") << row;
        EXPECT_EQ(combo(row, 2).ListCount(), 0) << row;
    }
    EXPECT_EQ(listed("aSDList"), QStringList{"Trap Room"});
}

TEST_F(EncounterTab, OneEncounterGetsItsOwnFiltersAndTheLaterRange)
{
    writeRules(QStringLiteral("encounterdesigner.txt"), BaseFile);
    writeRules(QStringLiteral("x_encounterdesigner.txt"),
               {QStringLiteral("Wolves,re,Plains,Sleeping,Day,5,7,wolves.vbs,Pack,")});
    sync(QString());
    control<forms::ListBox>("nSDList").AddItem(QStringLiteral("Trap Room"));
    sync(QStringLiteral("Wolves"));
    EXPECT_EQ(items("cboEDEnv"), (QStringList{"Any", "Forest", "Hills", "Plains"}));
    EXPECT_EQ(items("cboEDECL"), numbers(5, 7, {"Any"}));
    EXPECT_EQ(items("cboEDName").size(), 4); // the names stay
    EXPECT_EQ(listed("nSDList"), QStringList{});

    sync(QStringLiteral("Cave Bats")); // its lowest rating is above its highest
    EXPECT_EQ(items("cboEDECL"), QStringList{"Any"});
    sync(QStringLiteral("cave bats"));
    EXPECT_EQ(items("cboEDEnv"), QStringList{"Any"});
}

TEST_F(EncounterTab, AnEmptyBaseFileLeavesOnlyTheFixedItems)
{
    writeRules(QStringLiteral("encounterdesigner.txt"), {});
    sync(QString());
    ASSERT_EQ(EncounterTable.size(), 1u);
    EXPECT_TRUE(EncounterTable.front().Name.isEmpty());
    EXPECT_EQ(items("cboEDName"), QStringList{"Any"});
    EXPECT_EQ(items("cboEDECL"), numbers(1, 20, {"Any"}));
    EXPECT_EQ(listed("aSDList"), QStringList{});
}

TEST_F(EncounterTab, ModifyDesignerTrimsKeysAndValuesAndIgnoresRefusals)
{
    modify(QStringLiteral(" race = Elf "));
    EXPECT_EQ(combo("cboRaceSelection").Text(), "Elf");
    for (const char* nothing : {"Race=", "Race", "", "Colour=Blue", "Race=Nobody"})
        modify(QString::fromLatin1(nothing));
    EXPECT_EQ(combo("cboRaceSelection").Text(), "Elf");

    const struct {
        const char* line;
        const char* box;
        int index;
        const char* text;
    } texts[] = {{"Name=a=b", "txtNPCName", -1, "a"}, {"setstr=abc", "sStr", 0, "abc"}, {"BonusCha= 2 ", "sCha", 2, "2"}};
    for (const auto& c : texts) {
        modify(QString::fromLatin1(c.line));
        EXPECT_EQ(control<forms::TextBox>(c.box, c.index).Text(), QLatin1String(c.text)) << c.line;
    }

    modify(QStringLiteral("SGSystem=1"));
    modify(QStringLiteral("SGSystem=yes"));
    EXPECT_EQ(box("SGSystem").Value(), 1);
    modify(QStringLiteral("SGList=true"));
    EXPECT_TRUE(control<forms::OptionButton>("SGList").Value());
    EXPECT_FALSE(control<forms::OptionButton>("SGOrder").Value());
    modify(QStringLiteral("SGList=0"));
    EXPECT_FALSE(control<forms::OptionButton>("SGList").Value());
}

TEST_F(EncounterTab, ModifyDesignerGivesAnItemLineToTheItemAndItsMagic)
{
    combo("cboOneHanded1").setText(QStringLiteral("None"));
    combo("cboWAMagic", 0).setText(QStringLiteral("+3"));
    modify(QStringLiteral("Onehanded1=+1"));
    EXPECT_EQ(combo("cboOneHanded1").Text(), "None");
    EXPECT_EQ(combo("cboWAMagic", 0).Text(), "+1");
    modify(QStringLiteral("Onehanded1=Random=+2"));
    EXPECT_EQ(combo("cboOneHanded1").Text(), "Random");
    EXPECT_EQ(combo("cboWAMagic", 0).Text(), "Random");
}

TEST_F(EncounterTab, ModifyDesignerOptionsNeedTheLeadingColon)
{
    const QString flags = QStringLiteral("1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:");
    modify(QStringLiteral("DesignerOptions=:") + flags);
    EXPECT_EQ(GetDesignerOptions(*main), QStringLiteral(":") + flags);
    modify(QStringLiteral("DesignerOptions=0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:"));
    const QStringList after = GetDesignerOptions(*main).split(u':');
    EXPECT_EQ(after.mid(1, 17), QString(QStringLiteral("1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:1")).split(u':'));
    EXPECT_EQ(after.value(18), "0"); // the 18th box keeps its flag
}

TEST_F(EncounterTab, ALevelHoldsOnlyWhenGivenAfterItsClass)
{
    forms::ComboBox& classes = combo("cboClassSelection", 0);
    const QString first = classes.List(1);
    const QString second = classes.List(2);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    classes.setText(first);
    modify(QStringLiteral("ClassLevel1=5"));
    modify(QStringLiteral("Class1=") + second);
    EXPECT_EQ(classes.Text(), second);
    const QString chosenLevel = combo("cboClassLevel", 0).Text();
    EXPECT_NE(chosenLevel, "5");
    modify(QStringLiteral("ClassLevel1=5"));
    EXPECT_EQ(combo("cboClassLevel", 0).Text(), "5");
}
