#include "core/config_record.h"
#include "core/files/paths.h"
#include "designer/trait_loader.h"
#include "scripting/trait_catalogue.h"
#include "tests/scripting/fake_trait_lists.h"
#include "tests/scripting/host_calls.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class BundledTraits : public ::testing::Test {
protected:
    void SetUp() override
    {
        paths::setInstallFolder(QStringLiteral(QV_SOURCE_DIR "/data"));
        Config.RulesFolder = QStringLiteral("\\scriptInstall\\");
        LoadTraits(QStringLiteral("traits.txt"));
    }
    void TearDown() override { Traits.clear(); }

    FakeTraitLists lists;
};

TEST_F(BundledTraits, FillTheMainLists)
{
    EXPECT_EQ(lists.list("cboRaceCat"), QStringList({"Race", "Common Races", "Savage Races"}));
    EXPECT_EQ(lists.list("cboRaceSelection"),
              QStringList({"--Common Races--", "Human", "Dwarf", "Elf", "Gnome", "Half-Elf", "Halfling", "Half-Orc",
                           "--Savage Races--", "Orc"}));
    const QStringList classes = {"Barbarian", "Bard",   "Cleric", "Druid",    "Fighter", "Monk",
                                 "Paladin",   "Ranger", "Rogue",  "Sorcerer", "Wizard"};
    EXPECT_EQ(lists.list("cboClassSelection", 0), classes);
    EXPECT_EQ(lists.list("cboClassSelection", 3), QStringList({"None"}) + classes);
    EXPECT_EQ(lists.list("cboRegion").value(0), "Random");
    EXPECT_EQ(lists.list("cboProfession").value(0), "Random");
    EXPECT_EQ(lists.list("cboClassSelection", 4),
              QStringList({"None", "Emberhold Warden", "Ashen Scholar", "Roadwarden Scout"}));
    EXPECT_EQ(lists.list("cboTemplate"), QStringList({"None", "Celestial", "Fiendish", "Shadow-touched", "Titanborn"}));
    EXPECT_EQ(lists.list("cboStatBlockFormat"), QStringList({"Standard", "Compact"}));
    EXPECT_EQ(GetTraitBackGround(QStringLiteral("Standard"), QStringLiteral("Statblock")), "StandardBlock");
    EXPECT_EQ(GetTraitScriptName(QStringLiteral("Fighter"), QStringLiteral("Class")), "fighter.vbs");
}

TEST_F(BundledTraits, NameScriptsThatExist)
{
    for (const TraitRecord& trait : Traits) {
        const QString kind = vb::lowerTrim(trait.Kind);
        if (kind == u"region" || kind == u"profession" || kind == u"domain" || trait.ScriptFile == u"divider"
            || trait.ScriptFile == u"None")
            continue;
        EXPECT_TRUE(QFileInfo(paths::ruleFile(trait.ScriptFile)).isFile()) << trait.Name.toStdString();
    }
}

} // namespace
