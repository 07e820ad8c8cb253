#include "designer/members/designer_trait_members.h"
#include "designer/trait_loader.h"
#include "scripting/trait_catalogue.h"
#include "tests/scripting/fake_trait_lists.h"
#include "tests/scripting/host_calls.h"
#include "tests/scripting/rules_folder.h"

#include "core/debug_log.h"
#include "core/files/text_file.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class TraitLoader : public ::testing::Test {
protected:
    void TearDown() override { Traits.clear(); }

    void write(const QString& name, const QByteArray& content) { rules.write(name, content); }
    QStringList names() const
    {
        QStringList result;
        for (const TraitRecord& t : Traits)
            result << t.Name;
        return result;
    }
    QStringList classList(int index) const { return lists.list(QStringLiteral("cboClassSelection"), index); }

    ScratchRulesFolder rules;
    FakeTraitLists lists;
};

TEST_F(TraitLoader, CatalogueExampleFillsTheLists)
{
    write("traits.txt", "Fighter, Class, fighter.vbs, , 20\r\n"
                        "Orc, Race, orc.vbs, , , , [RPA]Orc[/RPA]\r\n"
                        "--Savage Races--, Race, divider\r\n");
    LoadTraits(QStringLiteral("traits.txt"));

    EXPECT_EQ(classList(0), QStringList({"Fighter"}));
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(classList(slot), QStringList({"None", "Fighter"})) << slot;
    for (int slot = 4; slot <= 7; ++slot)
        EXPECT_TRUE(classList(slot).isEmpty()) << slot;
    EXPECT_EQ(lists.list("cboRaceSelection"), QStringList({"Orc", "--Savage Races--"}));
    EXPECT_EQ(lists.list("cboRaceCat"), QStringList({"Race", "Savage Races"}));
    EXPECT_EQ(lists.list("cboTemplate"), QStringList({"None"}));
    EXPECT_EQ(lists.list("cboBloodline"), QStringList({"None"}));

    ASSERT_EQ(names(), QStringList({"Fighter", "Orc", "--Savage Races--"}));
    EXPECT_EQ(Traits[0].Number, 20);
    EXPECT_EQ(Traits[1].RPAFlag, "y");
    EXPECT_EQ(Traits[2].ScriptFile, "divider");

    // Lists that stayed empty take no selection; the others stand on entry 0.
    EXPECT_EQ(lists.selected,
              QStringList({"cboRaceCat", "cboRaceSelection", "cboClassSelection(0)", "cboClassSelection(1)",
                           "cboClassSelection(2)", "cboClassSelection(3)", "cboTemplate", "cboBloodline"}));
}

TEST_F(TraitLoader, KindWordsMatchInAnyCaseWithBlanks)
{
    struct Case {
        const char* line;
        const char* list;
        int firstIndex;
        int lastIndex;
    };
    const Case cases[] = {
        {"Knight,  PRESTIGE class ,knight.vbs", "cboClassSelection", 4, 7},
        {"Rogue,CLASS,rogue.vbs", "cboClassSelection", 0, 3},
        {"Northlands, region ,none.vbs", "cboRegion", -1, -1},
        {"Smith,Profession,smith.vbs", "cboProfession", -1, -1},
        {"Ghost,TEMPLATE,ghost.vbs", "cboTemplate", -1, -1},
        {"Draconic,bloodline,dragon.vbs", "cboBloodline", -1, -1},
        {"Classic,StatBlock,statblock.vbs,,,,ClassicBlock", "cboStatBlockFormat", -1, -1},
        {"Hardy, npc OPTIONS ,hardy.vbs", "iScriptOptions", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        write("traits.txt", c.line);
        LoadTraits(QStringLiteral("traits.txt"));
        const QString name = QString::fromUtf8(c.line).section(u',', 0, 0);
        for (int index = c.firstIndex; index <= c.lastIndex; ++index)
            EXPECT_TRUE(lists.list(QString::fromUtf8(c.list), index).contains(name)) << index;
        int listed = 0;
        for (const auto& [key, items] : lists.lists)
            listed += items.count(name);
        EXPECT_EQ(listed, c.firstIndex == -1 ? 1 : c.lastIndex - c.firstIndex + 1);
    }
}

TEST_F(TraitLoader, OtherKindsAreStoredButNotListed)
{
    write("traits.txt", "Celestial Paragon, Paragon, paragon.vbs\r\nLaw, Domain, domains.vbs\r\n");
    LoadTraits(QStringLiteral("traits.txt"));
    EXPECT_EQ(names(), QStringList({"Celestial Paragon", "Law"}));
    EXPECT_EQ(lists.list("cboClassSelection", 1), QStringList({"None"}));
    EXPECT_TRUE(lists.list("iScriptOptions").isEmpty());
}

TEST_F(TraitLoader, ShortLinesTakeEmptyFields)
{
    write("traits.txt", "Elf, Race, elf.vbs, kept, 5, n, [Tag]v[/Tag]\r\n"
                        "\r\n   \r\n"
                        "Dwarf, Race\r\n");
    LoadTraits(QStringLiteral("traits.txt"));
    ASSERT_EQ(names(), QStringList({"Elf", "Dwarf"}));
    EXPECT_EQ(Traits[0].Field3, "kept");
    EXPECT_EQ(Traits[0].Background, "[Tag]v[/Tag]");
    const TraitRecord& dwarf = Traits[1];
    EXPECT_EQ(dwarf.ScriptFile, "");
    EXPECT_EQ(dwarf.Field3, "");
    EXPECT_EQ(dwarf.Number, 0);
    EXPECT_EQ(dwarf.RPAFlag, "");
    EXPECT_EQ(dwarf.Background, "");
}

TEST_F(TraitLoader, LevelNumbersOutsideTheIntegerRangeAreZero)
{
    struct Case {
        const char* field;
        vb::Integer number;
    };
    for (const Case& c : {Case{"20", 20}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"abc", 0}, Case{"40000", 0},
                          Case{"", 0}, Case{"-32768", -32768}}) {
        SCOPED_TRACE(c.field);
        write("traits.txt", QByteArray("Fighter,Class,fighter.vbs,,") + c.field);
        LoadTraits(QStringLiteral("traits.txt"));
        ASSERT_EQ(Traits.size(), 1u);
        EXPECT_EQ(Traits[0].Number, c.number);
    }
}

TEST_F(TraitLoader, FamilyFilesFollowTheBaseFileOnce)
{
    write("core_traits.txt", "Human,Race,human.vbs\r\n");
    write("b_traits.txt", "Elf,Race,elf2.vbs\r\n");
    write("A_traits.txt", "Elf,Race,elf.vbs\r\n");
    write("other.txt", "Gnome,Race,gnome.vbs\r\n");
    LoadTraits(QStringLiteral("core_traits.txt"));
    EXPECT_EQ(names(), QStringList({"Human", "Elf", "Elf"}));
    EXPECT_EQ(Traits[1].ScriptFile, "elf.vbs");
    EXPECT_EQ(lists.list("cboRaceSelection"), QStringList({"Human", "Elf", "Elf"}));
}

TEST_F(TraitLoader, MissingOrRefusedFilesLoadNothingAndTheRestGoesOn)
{
    write("extra_traits.txt", "Elf,Race,elf.vbs\r\nWizard,Class,wizard.vbs\r\n");
    for (const char* base : {"missing.txt", "..\\outside.txt", "/etc/passwd"}) {
        SCOPED_TRACE(base);
        lists.selected.clear();
        LoadTraits(QString::fromUtf8(base));
        EXPECT_EQ(names(), QStringList({"Elf", "Wizard"}));
        EXPECT_TRUE(lists.selected.contains("cboRaceSelection"));
    }
    LoadTraitsFile(QStringLiteral("nothing_here.txt"));
    EXPECT_EQ(names(), QStringList({"Elf", "Wizard"}));
    EXPECT_FALSE(QFile::exists(rules.path() + QStringLiteral("/rules/nothing_here.txt")));
}

TEST_F(TraitLoader, RefusedFilesAreLoadErrorsNamingThemAndOtherLinesAreRecords)
{
    write("traits.txt", QByteArray("Human,Race,human.vbs\r\nEl\0f,Race,elf.vbs\r\n\r\nOrc,Race,orc.vbs\r\n", 61));
    const QString folder = rules.path() + QStringLiteral("/rules/");
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "fifo_traits.txt").constData(), 0644), 0);
    QFile big(folder + "big_traits.txt");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(textfile::MaxReadBytes + 1));
    big.close();

    LoadTraits(QStringLiteral("traits.txt"));

    EXPECT_EQ(names(), QStringList({"Human", QString::fromUtf8("El\0f", 4), "Orc"}));
    EXPECT_EQ(textfile::readLines(DebugLogPath()).value_or(QStringList()),
              QStringList({"Loading: Error in big_traits.txt: the file is larger than 4 MB",
                           "Loading: Error in fifo_traits.txt: the file is not a regular file"}));
}

TEST_F(TraitLoader, LoadTraitsFileAppendsAndLoadTraitsReplaces)
{
    write("traits.txt", "Elf,Race,elf.vbs\r\n");
    write("more.txt", "Orc,Race,orc.vbs,,,,[RPA]Elf[/RPA]\r\n");
    LoadTraits(QStringLiteral("traits.txt"));
    LoadTraitsFile(QStringLiteral("more.txt"));
    LoadTraitsFile(QStringLiteral("more.txt"));
    EXPECT_EQ(names(), QStringList({"Elf", "Orc", "Orc"}));
    EXPECT_EQ(Traits[0].RPAFlag, "");
    EXPECT_EQ(lists.list("cboRaceSelection"), QStringList({"Elf", "Orc", "Orc"}));

    LoadTraits(QStringLiteral("traits.txt"));
    EXPECT_EQ(names(), QStringList({"Elf"}));
    EXPECT_EQ(lists.list("cboRaceSelection"), QStringList({"Elf"}));
}

TEST_F(TraitLoader, RPATagsFlagEveryNamedEntry)
{
    write("traits.txt", "Aasimar,Race,aasimar.vbs,,,,[RPA] celestial [/RPA]\r\n"
                        "Celestial,Template,celestial.vbs\r\n"
                        "Celestial,Paragon,paragon.vbs\r\n"
                        "Tiefling,Race,tiefling.vbs,,,,[RPA]Nobody[/RPA]\r\n");
    LoadTraits(QStringLiteral("traits.txt"));
    QStringList flags;
    for (const TraitRecord& t : Traits)
        flags << t.RPAFlag;
    EXPECT_EQ(flags, QStringList({"", "y", "y", ""}));
}

TEST_F(TraitLoader, WorksWithoutAMainWindow)
{
    setTraitListTargets(nullptr);
    write("traits.txt", "Elf,Race,elf.vbs\r\n");
    LoadTraits(QStringLiteral("traits.txt"));
    EXPECT_EQ(names(), QStringList({"Elf"}));
}

// The Designer's trait catalogue members alone.
const vbs::HostClass& designerTraitMembers()
{
    static const vbs::HostClass designer = [] {
        vbs::HostClass table(QStringLiteral("clsSEDesigner"));
        addTraitCatalogueMembers(table);
        return table;
    }();
    return designer;
}

TEST_F(TraitLoader, ScriptsLoadThroughTheDesignerMembers)
{
    vbs::HostObject object(designerTraitMembers());
    write("traits.txt", "Elf,Race,elf.vbs\r\n");
    write("more.txt", "Orc,Race,orc.vbs\r\n");
    getMember(object, "loadtraits", {QStringLiteral("traits.txt")});
    getMember(object, "LoadTraitsFile", {QStringLiteral("more.txt")});
    EXPECT_EQ(names(), QStringList({"Elf", "Orc"}));
}

// A trait's tag as the main window's pickers read it: name and kind in any
// case, the tag's own letters exactly, the last of two records.
TEST_F(TraitLoader, ScriptsReadATraitsTagThroughTheDesigner)
{
    vbs::HostObject object(designerTraitMembers());
    write("traits.txt", "Stonekin,Race,stonekin.vbs,,,,[Region]:North:[/Region][EWP]:Spiked Chain:[/EWP]\r\n"
                        "Orc,Race,orc.vbs,,,,[EWP]:Orc Double Axe:\r\n"
                        "Elf,Race,elf.vbs,,,,[EWP]:Elven Thinblade:[/EWP]\r\n"
                        "Elf,Race,elf.vbs,,,,[EWP]:Elven Lightblade:[/EWP]\r\n");
    LoadTraits(QStringLiteral("traits.txt"));
    const auto tag = [&](const char* name, const char* kind, const char* tagName) {
        return getMember(object, "GetTraitTag",
                         {QString::fromLatin1(name), QString::fromLatin1(kind), QString::fromLatin1(tagName)})
            .toString();
    };
    const struct {
        const char* name;
        const char* kind;
        const char* tag;
        const char* value;
    } cases[] = {
        {" stonekin", "RACE", "EWP", ":Spiked Chain:"},
        {"Stonekin", "Race", "Region", ":North:"},
        {"Stonekin", "Race", "ewp", ""},
        {"Stonekin", "Class", "EWP", ""},
        {"Orc", "Race", "EWP", ""}, // no closing tag
        {"Elf", "Race", "EWP", ":Elven Lightblade:"},
        {"Human", "Race", "EWP", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tag(c.name, c.kind, c.tag), QLatin1String(c.value))
            << c.name << " " << c.kind << " " << c.tag;
    }
    lists.raceListVisible = false;
    EXPECT_EQ(tag("Stonekin", "Race", "EWP"), "");
}

} // namespace
