/*
 * Tests the startup rule-table loaders against small files written into a scratch rules folder.
 * Each test writes feat, synergy or alignment files, calls LoadRuleTables or LoadRulesData, then
 * checks the global tables, the returned choice lists and that Debug.log stayed empty. Every
 * fixture test starts with a one-record weapons.txt unless it removes that file.
 */
#include "rules_folder.h"

#include "startup/rule_tables/alignment_table.h"
#include "startup/rule_tables/feat_table.h"
#include "startup/rule_tables/rule_tables.h"
#include "startup/rule_tables/synergy_table.h"
#include "startup/rule_tables/weapon_table.h"

namespace {
// Name and Kind pair handed to LoadRulesData; the domain test shows that only kinds equal to
// domain, ignoring case and padding, become domain choices.
struct Trait {
    QString Name;
    QString Kind;
};

// Copies FeatTable's names in table order, so a comparison also checks the order the loader sorted
// them into.
QStringList featNames()
{
    QStringList names;
    for (const FeatTableEntry& f : FeatTable)
        names << f.Name;
    return names;
}

// The single weapons.txt record every fixture test starts with.
const char* const Longsword = "Martial,,15,wtMELEE Martial,Longsword,,1d6,1d8,2,2,one handed melee\n";

class RuleTablesTest : public RulesFolderTest {
protected:
    void SetUp() override
    {
        RulesFolderTest::SetUp();
        WeaponReloadData = true;
        write("weapons.txt", Longsword);
    }
};
} // namespace

TEST_F(RuleTablesTest, FeatsOfAllFilesAreSortedByNameIgnoringCase)
{
    // The two dodge spellings are equal ignoring case; the expected list wants feats.txt's "dodge"
    // ahead of more_feats.txt's "Dodge".
    write("feats.txt", "dodge,t,0,,,\nBlind-Fight,t,0,,,\n");
    write("more_feats.txt", "Alertness,t,0,,,\nDodge,second,0,,,\n");
    LoadRuleTables();
    EXPECT_EQ(featNames(), (QStringList { "Alertness", "Blind-Fight", "dodge", "Dodge" }));
}

TEST_F(RuleTablesTest, FeatRecordFields)
{
    // The quoted second field keeps its comma; the six fields fill Name, Text, Multiple,
    // PrereqList, CheckList and EffectList in that order, and FeatID repeats Name.
    write("feats.txt", "Cleave,\"Extra attack, once a round\",1,Stat=Str=13:RF=Power Attack,BAB=1,NA\n");
    LoadRuleTables();
    ASSERT_EQ(FeatTable.size(), 1u);
    const FeatTableEntry& f = FeatTable[0];
    EXPECT_EQ(f.Name, "Cleave");
    EXPECT_EQ(f.FeatID, "Cleave");
    EXPECT_EQ(f.Text, "Extra attack, once a round");
    EXPECT_EQ(f.Multiple, 1);
    EXPECT_EQ(f.PrereqList, "Stat=Str=13:RF=Power Attack");
    EXPECT_EQ(f.CheckList, "BAB=1");
    EXPECT_EQ(f.EffectList, "NA");
}

TEST_F(RuleTablesTest, FilesWithAByteOrderMarkLoadInTheirEncoding)
{
    const QString feats = QStringLiteral("Élan,t,0,,,\r\n");
    // FF FE marks UTF-16 little-endian; the next file uses the UTF-8 mark EF BB BF, and both end
    // lines with CRLF.
    QByteArray utf16le("\xFF\xFE");
    utf16le.append(reinterpret_cast<const char*>(feats.utf16()), feats.size() * 2);
    write("feats.txt", utf16le);
    write("b_feats.txt", "\xEF\xBB\xBF" "Dodge,t,0,,,\r\n");
    LoadRuleTables();
    EXPECT_EQ(featNames(), (QStringList { "Dodge", "Élan" }));
    EXPECT_FALSE(debugLog().contains("feats.txt"));
}

TEST_F(RuleTablesTest, BadFeatFileStopsAtTheFault)
{
    // "many" in feats.txt ends that file after Alertness, so Zeal is lost; x_feats' trailing blank
    // lines, y_feats' cut-short second record and the empty z_feats add nothing more, and none of
    // it is logged.
    write("feats.txt", "Alertness,t,0,,,\nToughness,t,many,,,\nZeal,t,0,,,\n");
    write("x_feats.txt", "Dodge,t,0,,,\n\n\n");
    write("y_feats.txt", "Mobility,t,0,,,\nSpring Attack,t");
    write("z_feats.txt", "");
    LoadRuleTables();
    EXPECT_EQ(featNames(), (QStringList { "Alertness", "Dodge", "Mobility" }));
    EXPECT_EQ(debugLog(), QString());
}

TEST_F(RuleTablesTest, MissingFeatsFileLeavesTheFamily)
{
    // With no feats.txt, the other *_feats.txt files still load.
    write("x_feats.txt", "Dodge,t,0,,,\n");
    LoadRuleTables();
    EXPECT_EQ(featNames(), QStringList { "Dodge" });
    EXPECT_EQ(debugLog(), QString());
}

TEST_F(RuleTablesTest, SynergyRecordAndBlankLines)
{
    // Blank lines at the start, middle and end are skipped rather than read as records.
    write("synergy.txt", "\nA,5,B,2\n\n\nTumble,5,Balance,2\n\n");
    LoadRuleTables();
    ASSERT_EQ(SynergyTable.size(), 2u);
    EXPECT_EQ(SynergyTable[0].Name, "A");
    EXPECT_EQ(SynergyTable[0].Value, 5);
    EXPECT_EQ(SynergyTable[0].Detail, "B");
    EXPECT_EQ(SynergyTable[0].Mark, 2);
    EXPECT_EQ(SynergyTable[1].Detail, "Balance");
}

// A cut-short last record keeps the fields it has; a number that is not one is 0.
TEST_F(RuleTablesTest, ShortRecordsAndBadNumbersOfSynergiesAndAlignments)
{
    write("synergy.txt", "A,x,B,2\nC,5,D");
    // "yes" is no number, so Good's Value is 0 and it is not offered; "Evil,1" lacks its third
    // field, so Detail stays empty while Value 1 still lists it.
    write("alignment.txt", "Good,yes,:LG:\nEvil,1");
    const ChoiceList list = LoadRuleTables();
    ASSERT_EQ(SynergyTable.size(), 2u);
    EXPECT_EQ(SynergyTable[0].Value, 0);
    EXPECT_EQ(SynergyTable[0].Mark, 2);
    EXPECT_EQ(SynergyTable[1].Name, "C");
    EXPECT_EQ(SynergyTable[1].Value, 5);
    EXPECT_EQ(SynergyTable[1].Detail, "D");
    EXPECT_EQ(SynergyTable[1].Mark, 0);
    ASSERT_EQ(AlignmentTable.size(), 2u);
    EXPECT_EQ(AlignmentTable[0].Value, 0);
    EXPECT_EQ(AlignmentTable[1].Name, "Evil");
    EXPECT_TRUE(AlignmentTable[1].Detail.isEmpty());
    EXPECT_EQ(list.entries, QStringList { "Evil" });
    EXPECT_EQ(debugLog(), QString());
}

TEST_F(RuleTablesTest, AlignmentListOffersMarkedChoicesInFileOrder)
{
    // Names are trimmed, so " Random " becomes "Random"; only Value 1 puts an entry in the list,
    // while Good with 0 stays in the table.
    write("alignment.txt", " Random ,1,:LG:NG:CG:\nGood,0,:LG:NG:CG:\n Lawful Good,1,:LG:\n");
    const ChoiceList list = LoadRuleTables();
    EXPECT_TRUE(list.visible);
    EXPECT_EQ(list.entries, (QStringList { "Random", "Lawful Good" }));
    ASSERT_EQ(AlignmentTable.size(), 3u);
    EXPECT_EQ(AlignmentTable[1].Name, "Good");
    EXPECT_EQ(AlignmentTable[1].Detail, ":LG:NG:CG:");
}

TEST_F(RuleTablesTest, MissingAlignmentFileHidesTheList)
{
    // Without alignment.txt the table still holds one entry, with an empty name, and the list is
    // hidden.
    const ChoiceList list = LoadRuleTables();
    EXPECT_FALSE(list.visible);
    ASSERT_EQ(AlignmentTable.size(), 1u);
    EXPECT_TRUE(AlignmentTable[0].Name.isEmpty());
}

TEST_F(RuleTablesTest, MissingWeaponsFileStillLoadsTheOtherTables)
{
    QFile::remove(dir.path() + "/rules/weapons.txt");
    write("feats.txt", "Dodge,t,0,,,\n");
    write("synergy.txt", "A,5,B,2\n");
    write("alignment.txt", "Random,1,:N:\n");
    const std::vector<Trait> traits { { "war", "Domain" } };
    const RuleDataLists lists = LoadRulesData(traits);
    EXPECT_EQ(featNames(), QStringList { "Dodge" });
    EXPECT_EQ(SynergyTable[0].Name, "A");
    EXPECT_EQ(lists.alignments.entries, QStringList { "Random" });
    EXPECT_EQ(lists.domains, (QStringList { "Deity", "War" }));
    EXPECT_EQ(debugLog(), QString());
}

TEST_F(RuleTablesTest, DomainListsHoldDeityThenCapitalisedDomains)
{
    // Kinds match ignoring case and spaces, and names are trimmed and capitalised, so " fire "
    // becomes "Fire"; Deity comes first even with no traits at all.
    const std::vector<Trait> traits {
        { " fire ", " DOMAIN" }, { "Human", "Race" }, { "luck", "domain" }, { "Fighter", "Class" },
    };
    EXPECT_EQ(LoadRulesData(traits).domains, (QStringList { "Deity", "Fire", "Luck" }));
    EXPECT_EQ(LoadRulesData(std::vector<Trait> {}).domains, QStringList { "Deity" });
}

TEST(FactorTables, InitGivesOneEmptyPick)
{
    // InitFactorTables drops any earlier picks, leaving each factor table with one entry whose
    // name is empty.
    FighterFeats = { { "Dodge", "common", "" }, { "Cleave", "rare", "" } };
    InitFactorTables();
    ASSERT_EQ(FighterFeats.size(), 1u);
    EXPECT_TRUE(FighterFeats[0].Name.isEmpty());
    EXPECT_EQ(RogueFeats.size(), 1u);
    EXPECT_EQ(FighterBonusFeats.size(), 1u);
}
