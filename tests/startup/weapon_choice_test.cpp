#include "rules_folder.h"

#include "startup/rule_tables/weapon_choice.h"
#include "startup/rule_tables/weapon_table.h"

namespace {
WeaponRecord weapon(const QString& name, const QString& tags, const QString& category)
{
    WeaponRecord w;
    w.LookupName = w.DisplayName = name;
    w.Tags = tags;
    w.Category = category;
    return w;
}

class WeaponChoiceTest : public RulesFolderTest {
protected:
    void SetUp() override
    {
        RulesFolderTest::SetUp();
        WeaponData = {
            weapon("Longsword", "wtMELEE Martial", "one handed melee"),
            weapon("Longbow", "wtRANGED Martial", "ranged"),
            weapon("Bastard Sword", "wtMELEE Exotic", "one handed melee"),
            weapon("Club", "wtMELEE Simple", "one handed melee"),
        };
    }

    QString choose(std::vector<StringTriple> list, const QString& kind = {}, const QString& familiar = {},
        const QStringList& exceptions = {})
    {
        return ChooseWeapon(list, kind, familiar, [&](const QString& name) {
            for (const QString& e : exceptions) {
                if (vb::sameText(e, name))
                    return true;
            }
            return false;
        });
    }
};
} // namespace

TEST_F(WeaponChoiceTest, PicksByWeightWithFixedRolls)
{
    const std::vector<StringTriple> list { { "Longsword", "common", "" }, { "Longbow", "rare", "" } };
    const struct {
        int roll;
        const char* expected;
    } cases[] = { { 1, "0" }, { 40, "0" }, { 41, "1" }, { 42, "1" } };
    for (const auto& c : cases) {
        rolls({ drawFor(c.roll, 1, 42) });
        EXPECT_EQ(choose(list), c.expected) << c.roll;
    }
    rolls({ drawFor(17, 1, 40) });
    EXPECT_EQ(choose({ { "  LONGSWORD ", "Common", "" } }), "0");
}

TEST_F(WeaponChoiceTest, NeverChoosesExcludedCandidates)
{
    for (const char* rarity : { "NONE", "none", "never" })
        EXPECT_EQ(choose({ { "Longsword", rarity, "" } }), "-1") << rarity;
    EXPECT_EQ(choose({ { "Longsword", "common", "" } }, {}, {}, { "longsword" }), "-1");
    EXPECT_EQ(choose({ { "Dagger", "common", "" } }), "-1");
}

TEST_F(WeaponChoiceTest, KindAndExoticFamiliarity)
{
    const std::vector<StringTriple> list { { "Bastard Sword", "common", "" }, { "Longbow", "common", "" } };
    EXPECT_EQ(choose(list, "melee"), "-1");
    EXPECT_EQ(choose(list, "melee", "Dagger, Greater Bastard Sword"), "2");
    EXPECT_EQ(choose(list, "ranged"), "1");
    rolls({ drawFor(1, 1, 80) });
    EXPECT_EQ(choose(list), "2");
}

// A weapon table may list a weapon many times: 1,000 rapier rows weigh 40,000
// in all, past the 16-bit range, and the draw still spans every row.
TEST_F(WeaponChoiceTest, MatchingRowsWeighingPast32767StillDraw)
{
    WeaponData.assign(1000, weapon("Rapier", "wtMELEE Martial", "one handed melee"));
    WeaponData.push_back(weapon("Longbow", "wtRANGED Martial", "ranged"));
    const std::vector<StringTriple> list { { "Rapier", "common", "" }, { "Longbow", "rare", "" } };
    const struct {
        int roll;
        const char* expected;
    } cases[] = { { 1, "0" }, { 40, "0" }, { 41, "1" }, { 39999, "999" }, { 40000, "999" }, { 40002, "1000" } };
    for (const auto& c : cases) {
        rolls({ drawFor(c.roll, 1, 40002) });
        EXPECT_EQ(choose(list), c.expected) << c.roll;
    }
}
