// The rule files a fresh install starts with, loaded as the load sequence does.
#include "rules_folder.h"

#include "startup/alignment_table.h"
#include "startup/deities.h"
#include "startup/feat_selection.h"
#include "startup/feat_table.h"
#include "startup/rule_tables.h"
#include "startup/spell_chains.h"
#include "startup/synergy_table.h"
#include "startup/weapon_damage.h"
#include "startup/weapon_table.h"

namespace {
class BundledRules : public RulesFolderTest {
protected:
    void SetUp() override
    {
        RulesFolderTest::SetUp();
        const QDir bundled(QStringLiteral(QV_SOURCE_DIR) + "/data/scriptInstall");
        for (const QString& name : bundled.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(bundled.filePath(name), dir.path() + "/rules/" + name));
        WeaponReloadData = true;
        InitFactorTables();
        alignments = LoadRuleTables();
        deities = LoadGods();
        ResetSpellChains();
        LoadSpellChains();
        LoadFSA();
        RestoreFSA();
        LoadWeaponDamageTable();
    }

    static const FeatTableEntry* feat(const QString& name)
    {
        for (const FeatTableEntry& f : FeatTable) {
            if (f.Name == name)
                return &f;
        }
        return nullptr;
    }
    static const WeaponRecord* weapon(const QString& name)
    {
        for (const WeaponRecord& w : WeaponData) {
            if (vb::sameText(w.DisplayName, name))
                return &w;
        }
        return nullptr;
    }

    ChoiceList alignments;
    ChoiceList deities;
};

QStringList colonList(const QString& list)
{
    return list.split(u':', Qt::SkipEmptyParts);
}
} // namespace

TEST_F(BundledRules, LoadWithoutErrors)
{
    EXPECT_EQ(debugLog(), QString());
    EXPECT_GT(WeaponData.size(), 60u);
    EXPECT_GT(FeatTable.size(), 100u);
    EXPECT_GT(SynergyTable.size(), 20u);
    EXPECT_TRUE(alignments.visible);
    EXPECT_TRUE(deities.visible);
    EXPECT_GT(SpellChains.size(), 20u);
    EXPECT_GT(FSA.size(), 100u);
}

TEST_F(BundledRules, SampleRecords)
{
    const WeaponRecord* longsword = weapon("Longsword");
    ASSERT_TRUE(longsword);
    EXPECT_EQ(longsword->Price, "1500");
    EXPECT_EQ(longsword->DamageSmall, "1d6");
    EXPECT_EQ(longsword->DamageMedium, "1d8");
    EXPECT_EQ(longsword->ThreatRange, 2);
    EXPECT_EQ(longsword->CritMultiplier, "2");
    EXPECT_EQ(longsword->Category, "one handed melee");
    EXPECT_TRUE(longsword->Tags.contains("wtMELEE"));

    const FeatTableEntry* cleave = feat("Great Cleave");
    ASSERT_TRUE(cleave);
    EXPECT_EQ(cleave->PrereqList, "Stat=Str=13:RF=Power Attack:RF=Cleave:BAB=4");
    EXPECT_EQ(cleave->Multiple, 0);

    const auto korvath = std::find_if(DeityTable.begin(), DeityTable.end(),
        [](const StringSextet& d) { return d.Text1 == "Korvath Ironbrow"; });
    ASSERT_NE(korvath, DeityTable.end());
    EXPECT_EQ(korvath->Text4, ":Warhammer:");
    EXPECT_EQ(korvath->Text5, ":Earth:Good:Law:Protection:");
    EXPECT_EQ(korvath->Text6, ":Lawful Good:Neutral Good:Lawful Neutral:");
    EXPECT_EQ(deities.entries.mid(0, 2), (QStringList { "None", "Random" }));
}

// Names that one bundled file gives another must be found there.
TEST_F(BundledRules, CrossReferencesResolve)
{
    for (const WeaponRecord& w : WeaponData) {
        for (const QString& damage : { w.DamageSmall, w.DamageMedium })
            EXPECT_FALSE(DamageBySize(damage, "large").isEmpty()) << w.DisplayName.toStdString() << " " << damage.toStdString();
    }
    for (const StringSextet& d : DeityTable) {
        for (const QString& name : colonList(d.Text4))
            EXPECT_TRUE(weapon(name)) << d.Text1.toStdString() << " favours " << name.toStdString();
        for (const QString& alignment : colonList(d.Text6))
            EXPECT_TRUE(colonList(AlignmentTable[0].Detail).contains(alignment)) << d.Text1.toStdString();
    }
    for (const FeatTableEntry& f : FeatTable) {
        for (const QString& clause : colonList(f.PrereqList)) {
            const QStringList parts = clause.split(u'=');
            if (parts[0] == "RF")
                EXPECT_TRUE(feat(parts.value(1))) << f.Name.toStdString() << " needs " << parts.value(1).toStdString();
        }
    }
    for (const FSAEntry& e : FSA)
        EXPECT_TRUE(feat(e.FeatID)) << e.FeatID.toStdString();
}

TEST_F(BundledRules, DomainListsCoverTheDeitiesDomains)
{
    struct Trait {
        QString Name;
        QString Kind;
    };
    std::vector<Trait> traits;
    for (const QString& line : textfile::readLines(dir.path() + "/rules/traits.txt").value_or(QStringList())) {
        const QStringList fields = line.split(u',');
        traits.push_back({ fields.value(0).trimmed(), fields.value(1).trimmed() });
    }
    WeaponReloadData = true;
    const QStringList domains = LoadRulesData(traits).domains;
    EXPECT_EQ(domains.first(), "Deity");
    for (const StringSextet& d : DeityTable) {
        for (const QString& domain : colonList(d.Text5))
            EXPECT_TRUE(domains.contains(domain)) << d.Text1.toStdString() << " " << domain.toStdString();
    }
}
