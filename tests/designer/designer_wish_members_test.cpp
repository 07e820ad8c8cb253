// The Designer's feat, weapon, armour and exception members as rule scripts
// call them.
#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "designer/designer_object.h"
#include "designer/feat_designer.h"
#include "designer/rule_engine_slots.h"
#include "equipment/armor_table.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/engine.h"
#include "scripting/npc_object.h"
#include "startup/rule_tables/feat_selection.h"
#include "startup/rule_tables/feat_table.h"
#include "startup/rule_tables/weapon_table.h"
#include "tests/core/scoped_random.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct DesignerWishes : ::testing::Test {
    vbs::Engine engine;
    QStringList processed;

    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        ClearFeatLists();
        FeatDesignerList.assign(1, PairEntry{});
        WeaponList.assign(1, StringTriple{});
        RacialWeaponMods.assign(1, ModifierEntry{});
        ArmorList.assign(1, StringPair{});
        ShieldList.assign(1, StringPair{});
        Exceptions.assign(1, ExceptionEntry{});
        WeaponChoices = {};
        for (WeaponChoice& choice : WeaponChoices)
            choice.Weapon = QStringLiteral("Random");
        NPC().NoFeats = vb::False;
        ruleEngineSlots().ProcessFeat = [this](const QString& feat, vb::Integer row, const QString& detail, vb::Integer level) {
            processed << QStringLiteral("%1|%2|%3|%4|%5").arg(feat).arg(row).arg(detail).arg(level).arg(Designer().RacialFeat);
            return false;
        };
        engine.addObject(QStringLiteral("Designer"), DesignerRef());
        for (const char* feat : {"Alertness", "Dodge", "Cleave", "Epic Toughness", "Epic Speed"}) {
            FeatTableEntry entry;
            entry.Name = entry.FeatID = QString::fromUtf8(feat);
            FeatTable.push_back(entry);
        }
    }
    void TearDown() override
    {
        ruleEngineSlots() = RuleEngineSlots{};
        WeaponData.clear();
        ArmorTable.clear();
        FSA.clear();
        FeatTable.clear();
        Designer().ExcludeSoleWeapon.clear();
        CurrentNPC = NPCRecord{};
    }

    void run(const char* statements) { engine.executeStatement(QString::fromUtf8(statements)); }
    bool yes(const char* expression) { return engine.eval(QString::fromUtf8(expression)).toBool(); }
    QString text(const char* expression) { return engine.eval(QString::fromUtf8(expression)).toString(); }
    static QStringList names(const std::vector<FeatPick>& list)
    {
        QStringList result;
        for (const FeatPick& pick : list)
            result << pick.Name + u'/' + pick.Rarity;
        return result;
    }
};

TEST_F(DesignerWishes, FeatPickListsByKind)
{
    run("Designer.AddFeat \" Dodge, Alertness \", \"common\", \"Class\"");
    run("Designer.AddFeat \"Toughness\", \"rare\", \"class\"");
    run("Designer.AddFeat \"Toughness\", \"rare\", \"nothing\"");
    EXPECT_EQ(names(ClassFeatList), QStringList({"Dodge/common", "Alertness/common", "Toughness/rare"}));
    run("Designer.AlterFeatFactor \"TOUGHNESS\", \"inc\"");
    EXPECT_NE(ClassFeatList[2].Rarity, "rare");
    run("Designer.ClearFeatLists");
    EXPECT_EQ(names(ClassFeatList), QStringList({"/"}));
}

TEST_F(DesignerWishes, FeatSelectionTakesFittingEntriesOncePerRun)
{
    FSA = {FSAEntry{"Dodge", "common", "Wizard", "", "", "class"},
           FSAEntry{"Alertness", "common", "", "", "", "class"},
           FSAEntry{"Toughness", "common", "", "Dwarf", "", "bonus"}};
    CurrentNPC.LastClassSetup = QStringLiteral("fighter");
    CurrentNPC.RaceName = QStringLiteral("Human");
    run("Designer.FeatSelectionList \"class\", 1");
    EXPECT_EQ(names(ClassFeatList), QStringList({"Alertness/common"}));
    EXPECT_TRUE(FSA[1].FeatID.isEmpty()) << "spent";
    ASSERT_EQ(processed.size(), 1);
    EXPECT_TRUE(processed[0].startsWith("Alertness|"));
    CurrentNPC.LastClassSetup = QStringLiteral(" WIZARD ");
    run("Designer.FeatSelectionList \"class\", 1");
    EXPECT_EQ(names(ClassFeatList), QStringList({"Alertness/common", "Dodge/common"}));
    EXPECT_THROW(run("Designer.FeatSelectionList \"bonus\", 2"), vb::VbError) << "nothing to draw from";
    EXPECT_EQ(names(BonusFeatList), QStringList({"/"})) << "not a dwarf";
    EXPECT_EQ(CurrentNPC.BonusFeatCount, 2);
}

TEST_F(DesignerWishes, BonusPicksOfEveryClassDrawFromTheOneBonusList)
{
    FSA = {FSAEntry{"Cleave", "common", "Fighter", "", "", "bonus"}};
    CurrentNPC.LastClassSetup = QStringLiteral("Fighter");
    run("Designer.FeatSelectionList \"bonus\", 0");
    CurrentNPC.LastClassSetup = QStringLiteral("Wizard");
    run("Designer.AddFeat \"Dodge\", \"common\", \"bonus\"");
    EXPECT_EQ(names(BonusFeatList), QStringList({"Cleave/common", "Dodge/common"}));
    EXPECT_TRUE(BonusFeatList[0].Extra.isEmpty() && BonusFeatList[1].Extra.isEmpty());
    for (double draw : {0.0, 0.99}) {
        ScopedRandom draws({draw});
        run("Designer.FeatSelectionList \"bonus\", 1");
    }
    ASSERT_EQ(processed.size(), 2);
    EXPECT_TRUE(processed[0].startsWith("Cleave|-1|")) << "the fighter's feat, drawn in the wizard's pick";
    EXPECT_TRUE(processed[1].startsWith("Dodge|-1|"));
}

TEST_F(DesignerWishes, EpicKindsDrawFromTheirOwnListOnceItHasTwoEntries)
{
    run("Designer.AddFeat \"Cleave\", \"common\", \"class\"");
    run("Designer.AddFeat \"Epic Toughness\", \"common\", \"epicclass\"");
    run("Designer.FeatSelectionList \"epicclass\", 1");
    run("Designer.AddFeat \"Epic Speed\", \"common\", \"epicclass\"");
    {
        ScopedRandom draws({0.0});
        run("Designer.FeatSelectionList \"epicclass\", 1");
    }
    ASSERT_EQ(processed.size(), 2);
    EXPECT_TRUE(processed[0].startsWith("Cleave|"));
    EXPECT_TRUE(processed[1].startsWith("Epic Toughness|"));
    run("Designer.FeatSelectionList \"race\", 0");
    EXPECT_EQ(CurrentNPC.EpicFeatCount, 0) << "each draw gave its feat";
    EXPECT_EQ(CurrentNPC.FeatCount, 0);
    NPC().NoFeats = vb::True;
    run("Designer.FeatSelectionList \"class\", 1");
    EXPECT_EQ(CurrentNPC.FeatCount, 0);
}

TEST_F(DesignerWishes, FavouredFeatsFillOpenRows)
{
    FeatDesignerList = {PairEntry{"Random"}, PairEntry{"Dodge"}, PairEntry{"random"}};
    run("Designer.FavoredFeat \"Cleave\", \" \"");
    run("Designer.FavoredFeat \"Weapon Focus\", \"dagger\"");
    run("Designer.FavoredFeat \"Toughness\", \"\"");
    ASSERT_EQ(FeatDesignerList.size(), 4u);
    EXPECT_EQ(FeatDesignerList[0].Name, "Cleave");
    EXPECT_EQ(FeatDesignerList[0].Mark, 1);
    EXPECT_EQ(FeatDesignerList[2].Detail, "dagger");
    EXPECT_EQ(FeatDesignerList[3].Name, "Toughness");
    EXPECT_TRUE(yes("Designer.FeatDesignerCheck(\"dodge\")"));
    EXPECT_FALSE(yes("Designer.FeatDesignerCheck(\"Alertness\")"));

    run("n = 0 : Designer.FavoredFeatExt \":Alertness:Run:\", n");
    EXPECT_EQ(FeatDesignerList.size(), 4u) << "a count of 0 favours nothing";
    run("n = 2 : Designer.FavoredFeatExt \":Alertness:Run:Dodge:\", n");
    EXPECT_EQ(FeatDesignerList.size(), 6u);
}

TEST_F(DesignerWishes, FeatsHandedToTheEngine)
{
    run("Designer.AddNPCFeat \"Weapon Focus\", \"2\", 0");
    run("Designer.AddNPCFeat \"Weapon Focus\", \"longsword\", 3");
    run("Designer.AddUnRestrictedFeat \"Run\", \"\"");
    EXPECT_EQ(processed, QStringList({"Weapon Focus|-1||2|-1", "Weapon Focus|-1|longsword|3|-1", "Run|-1||0|0"}));
    EXPECT_EQ(Designer().RacialFeat, vb::False);
    run("Designer.AddAbilityFocus \"Str\" : Designer.AddAbilityFocus \"Dex, ,Wis\"");
    EXPECT_EQ(CurrentNPC.Options.AbilityFocus, ":Str:Dex:Wis:");
    ruleEngineSlots() = RuleEngineSlots{};
    try {
        run("Designer.AddNPCFeat \"Run\", \"\", 0");
        FAIL() << "no feat engine";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 438);
    }
}

TEST_F(DesignerWishes, WeaponListAndProficiencies)
{
    WeaponData.resize(3);
    WeaponData[0].LookupName = QStringLiteral("Longsword");
    WeaponData[0].Category = QStringLiteral("one handed melee");
    WeaponData[0].Tags = QStringLiteral("martial");
    WeaponData[1].LookupName = QStringLiteral("Bastard Sword");
    WeaponData[1].Category = QStringLiteral("one handed melee");
    WeaponData[1].Tags = QStringLiteral("Exotic");
    WeaponData[2].LookupName = QStringLiteral("Club");
    WeaponData[2].Category = QStringLiteral("one handed melee");
    WeaponData[2].Tags = QStringLiteral("simple");

    run("Designer.WeaponProficiency \"longsword, dagger\", \"common\"");
    ASSERT_EQ(WeaponList.size(), 2u);
    EXPECT_EQ(WeaponList[1].NamePart2, "common");
    run("Designer.AddWeapons \" LONGSWORD, bastard sword\", \"\"");
    ASSERT_EQ(WeaponList.size(), 3u);
    EXPECT_EQ(WeaponList[2].NamePart2, "NONE");
    run("Designer.WeaponProficiency \"all\", \" rare \"");
    EXPECT_EQ(WeaponList[0].NamePart2, "rare");
    EXPECT_EQ(WeaponList[2].NamePart2, "NONE") << "exotic in any case";
    run("Designer.AddWeaponList \"Longsword\", \"uncommon\" : Designer.AddWeaponList \"Sling\", \"Rare\"");
    EXPECT_EQ(WeaponList[0].NamePart2, "uncommon");
    EXPECT_EQ(WeaponList[3].Name, "Sling");
    run("Designer.RemoveWeapon \"DAGGER\"");
    EXPECT_EQ(WeaponList.size(), 3u);

    EXPECT_TRUE(yes("Designer.IsWeaponType(\"club\", \"martial:simple\", \"T\")"));
    EXPECT_TRUE(yes("Designer.IsWeaponType(\"club\", \":one handed melee:\", \"c\")"));
    EXPECT_FALSE(yes("Designer.IsWeaponType(\"club\", \"martial\", \"T\")"));
    EXPECT_EQ(text("Designer.GetRandomWeapon(\"spiked\")"), "");
    {
        ScopedRandom draws({0.9});
        EXPECT_EQ(text("Designer.GetRandomWeapon(\"i\")"), "Club") << "martial, simple: the second";
    }

    run("Designer.FavoredWeapon \"nothing\"");
    EXPECT_EQ(WeaponChoices[0].Weapon, "Random") << "an unknown weapon favours nothing";
    run("Designer.FavoredWeapon \"club\" : Designer.FavoredWeapon \"Longsword\" : Designer.FavoredWeapon \"club\"");
    EXPECT_EQ(WeaponChoices[0].Weapon, "club");
    EXPECT_EQ(WeaponChoices[1].Text, "Longsword");
    EXPECT_EQ(WeaponChoices[2].Weapon, "Random");

    run("Designer.ExSoloWF \"dagger\"");
    EXPECT_EQ(Designer().ExcludeSoleWeapon, ":dagger:");
    EXPECT_TRUE(yes("Designer.CheckExcludeWpn_Sole(\"Dagger\")"));
    Designer().ExcludeSoleWeapon = QStringLiteral("dagger, club");
    EXPECT_TRUE(yes("Designer.CheckExcludeWpn_Sole(\"club\")"));
    EXPECT_FALSE(yes("Designer.CheckExcludeWpn_Sole(\"dag\")"));

    run("Designer.RMWeapons \"longbow, shortbow\", 1, 2");
    ASSERT_EQ(RacialWeaponMods.size(), 2u);
    EXPECT_EQ(RacialWeaponMods[1].Name, "shortbow");
    EXPECT_EQ(RacialWeaponMods[1].Value2, 2);
}

TEST_F(DesignerWishes, ArmourShieldAndExceptionLists)
{
    ArmorTable = {ArmorItem{QStringLiteral("Leather")}, ArmorItem{QStringLiteral("Chain Shirt")}};
    ArmorTable[1].ArmorType = 2;
    run("Designer.AddArmor \"leather, chain shirt ,Plate\", \"common\"");
    run("Designer.AddArmor \"LEATHER\", \"rare\"");
    ASSERT_EQ(ArmorList.size(), 3u);
    EXPECT_EQ(ArmorList[0].Text1, "leather");
    EXPECT_EQ(ArmorList[0].Text2, "rare");
    run("Designer.RemoveArmorByType \"2\"");
    EXPECT_EQ(ArmorList[1].Text2, "None");
    run("Designer.RemoveArmorByType \"0\"");
    EXPECT_EQ(ArmorList[0].Text2, "None");
    EXPECT_EQ(ArmorList[2].Text2, "common") << "unknown to the armour table";
    EXPECT_THROW(run("Designer.RemoveArmorByType \"heavy\""), vb::VbError);

    CurrentNPC.ArmorEnforced = vb::True;
    run("Designer.AddArmor \"Hide\", \"common\" : Designer.AddShield \"Buckler\", \"common\"");
    EXPECT_EQ(ArmorList.size(), 3u);
    EXPECT_EQ(ShieldList[0].Text1, "Buckler");

    EXPECT_TRUE(yes("Designer.IsUniqueItem(\"\", \"Buckler\")"));
    EXPECT_FALSE(yes("Designer.IsUniqueItem(\"a, BUCKLER \", \"buckler\")"));

    run("Designer.RemoveException \":x:\"");
    EXPECT_TRUE(yes("Designer.CheckException(\"removed\")"));
    run("Designer.AddException \":Dagger:Club:\"");
    ASSERT_EQ(Exceptions.size(), 3u);
    EXPECT_TRUE(yes("Designer.CheckException(\"CLUB\")"));
    run("Designer.AddException \"::\"");
    EXPECT_EQ(Exceptions.size(), 3u);
    run("Designer.RemoveException \"dagger\"");
    EXPECT_FALSE(yes("Designer.CheckException(\"Dagger\")"));
}

} // namespace
