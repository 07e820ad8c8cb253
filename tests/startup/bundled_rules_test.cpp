// The rule files a fresh install starts with, loaded as the load sequence does.
#include "rules_folder.h"

#include "startup/rule_tables/alignment_table.h"
#include "startup/rule_tables/deities.h"
#include "startup/rule_tables/feat_selection.h"
#include "startup/rule_tables/feat_table.h"
#include "startup/rule_tables/rarity.h"
#include "startup/rule_tables/rule_tables.h"
#include "startup/rule_tables/spell_chains.h"
#include "startup/rule_tables/synergy_table.h"
#include "startup/rule_tables/weapon_damage.h"
#include "startup/rule_tables/weapon_table.h"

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
    EXPECT_GT(SynergyTable.size(), 10u);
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
    EXPECT_EQ(korvath->Text6, ":LG:NG:LN:");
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

namespace {
// The feat clause keywords with their argument counts. Tests may stand in any
// list; effects make a prerequisite list fail, so they belong in the effect list.
struct Keyword {
    const char* name;
    bool test;
    int minArgs;
    int maxArgs;
};
const Keyword kKeywords[] = {
    { "CheckSkillRank", true, 2, 2 }, { "RF", true, 1, 2 }, { "XF", true, 1, 2 }, { "Exceed", true, 2, 2 },
    { "CasterLevel", true, 1, 1 }, { "SpellCasterLevel", true, 1, 1 }, { "Stat", true, 2, 2 },
    { "BAB", true, 1, 1 }, { "SA", true, 1, 1 }, { "SQ", true, 1, 1 }, { "Class", true, 2, 2 },
    { "RangedWeapon", true, 1, 1 }, { "RunScript", true, 1, 4 }, { "SelectOne", true, 1, 1 },
    { "Level", true, 1, 1 }, { "BelowLevel", true, 1, 1 }, { "CF", true, 1, 1 }, { "CW", true, 0, 1 },
    { "CheckArmorType", true, 1, 1 }, { "CheckInternals", true, 1, 1 }, { "SetLevel", true, 0, 1 },
    { "STCheck", true, 2, 2 }, { "TrueName", true, 1, 1 }, { "GSize", true, 1, 1 }, { "SSize", true, 1, 1 },
    { "Size", true, 1, 1 }, { "CheckMovement", true, 1, 1 }, { "NA", true, 0, 0 },
    { "RebuildWeaponList", false, 1, 1 }, { "Internals", false, 1, 1 }, { "Detail", false, 1, 1 },
    { "AddSkill", false, 2, 2 }, { "ArmorType", false, 1, 1 }, { "WPNProf", false, 0, 0 },
    { "ModSA", false, 2, 2 }, { "ModSpellDC", false, 2, 2 }, { "TWF", false, 1, 1 }, { "WFA", false, 2, 2 },
    { "WFD", false, 2, 2 }, { "Mod", false, 2, 2 }, { "ImpCrit", false, 2, 2 }, { "Resist", false, 2, 2 },
    { "SpellTemplate", false, 1, 1 }, { "Movement", false, 2, 2 },
};

// What is wrong with one clause of a list, or nothing.
QString clauseProblem(const QString& clause, bool prerequisite)
{
    const QStringList parts = vb::Trim(clause).split(u'=');
    for (const Keyword& k : kKeywords) {
        if (!vb::sameText(parts[0], QString::fromLatin1(k.name)))
            continue;
        const int args = int(parts.size()) - 1;
        if (args < k.minArgs || args > k.maxArgs)
            return QStringLiteral("wrong number of arguments");
        if (prerequisite && !k.test)
            return QStringLiteral("effect in a prerequisite list");
        return {};
    }
    return QStringLiteral("unknown keyword");
}
} // namespace

TEST_F(BundledRules, FeatClausesFollowTheClauseSyntax)
{
    EXPECT_EQ(clauseProblem("AddSkill=Jump=2", true), "effect in a prerequisite list");
    EXPECT_EQ(clauseProblem("Stats=Str=13", true), "unknown keyword");
    EXPECT_EQ(clauseProblem("BAB=1=2", false), "wrong number of arguments");
    for (const FeatTableEntry& f : FeatTable) {
        const std::pair<QString, bool> lists[] = { { f.PrereqList, true }, { f.CheckList, true }, { f.EffectList, false } };
        for (const auto& [list, prerequisite] : lists) {
            for (const QString& clause : colonList(list)) {
                if (!vb::Trim(clause).isEmpty())
                    EXPECT_EQ(clauseProblem(clause, prerequisite), QString()) << f.Name.toStdString() << ": " << clause.toStdString();
            }
        }
        EXPECT_TRUE(f.Multiple == 0 || f.Multiple == 1 || f.Multiple == 2) << f.Name.toStdString();
    }
}

TEST_F(BundledRules, FeatSelectionEntriesFeedAPickListAtADrawableRarity)
{
    const QStringList kinds { "class", "talent", "bonus", "epicclass", "epicbonus", "race" };
    for (const FSAEntry& e : LoadedFSA) {
        EXPECT_TRUE(kinds.contains(vb::lowerTrim(e.ListKind))) << e.FeatID.toStdString() << " " << e.ListKind.toStdString();
        EXPECT_GT(DrawWeight(e.Rarity), 0) << e.FeatID.toStdString() << " " << e.Rarity.toStdString();
    }
}

TEST_F(BundledRules, WeaponRowsAreConsistent)
{
    const QStringList categories { "light melee", "one handed melee", "two handed melee", "unarmed melee", "ranged" };
    for (const WeaponRecord& w : WeaponData) {
        SCOPED_TRACE(w.DisplayName.toStdString());
        EXPECT_TRUE(categories.contains(w.Category)) << w.Category.toStdString();
        EXPECT_NE(w.Tags.contains("wtRANGED"), w.Tags.contains("wtMELEE"));
        EXPECT_EQ(w.Tags.contains("wtRANGED"), w.Category == "ranged");
        EXPECT_EQ(w.Tags.contains("wtEXOTIC"), w.Column1 == "Exotic");
        EXPECT_EQ(w.DamageMedium.count(u'/'), w.DamageSmall.count(u'/'));
        EXPECT_TRUE(w.ThreatRange >= 1 && w.ThreatRange <= 3);
        EXPECT_TRUE(QStringList({ "2", "3", "4" }).contains(w.CritMultiplier));
        bool numeric = false;
        w.Price.toInt(&numeric);
        EXPECT_TRUE(numeric) << w.Price.toStdString();
    }
}
