#include "equipment/natural_attack_damage.h"
#include "equipment/weapon_list.h"
#include "fresh_character.h"

#include <vector>

namespace {

using WeaponListTest = FreshCharacter;

TEST_F(WeaponListTest, AddWeaponFillsTheBlankFirstEntryThenAppends)
{
    AddWeapon("Longsword", "1d8");
    AddWeapon("Dagger", "");
    ASSERT_EQ(CurrentNPC.WeaponItems.size(), 2u);
    EXPECT_EQ(CurrentNPC.WeaponItems[0].BaseName, "Longsword");
    EXPECT_EQ(CurrentNPC.WeaponItems[0].Damage, "1d8");
    EXPECT_TRUE(CurrentNPC.WeaponItems[1].Damage.isEmpty()) << "left for the weapon rows";
}

TEST_F(WeaponListTest, AddWeaponOfAKnownNameInOtherCaseAddsBonuses)
{
    AddWeapon("Longsword", "1d8", 1, 2);
    AddWeapon("LONGSWORD", "2d6", 3, 0);
    ASSERT_EQ(CurrentNPC.WeaponItems.size(), 1u);
    const NPCWeapon& sword = CurrentNPC.WeaponItems[0];
    EXPECT_EQ(sword.DamageBonus, 4);
    EXPECT_EQ(sword.AttackBonus, 2);
    EXPECT_EQ(sword.Damage, "1d8");
}

TEST_F(WeaponListTest, WeaponTypeMatchesNamesExactly)
{
    AddWeapon("Bite", "1d6");
    WeaponType("bite", "natural", "Primary", "note", "1 of 1 (one)");
    EXPECT_TRUE(CurrentNPC.WeaponItems[0].AttackType.isEmpty());
    WeaponType("Bite", "natural", "", "", "1 of 1 (one)");
    EXPECT_EQ(CurrentNPC.WeaponItems[0].AttackType, "natural");
    EXPECT_TRUE(CurrentNPC.WeaponItems[0].Category.isEmpty()) << "an empty category is not written";
    EXPECT_EQ(CurrentNPC.WeaponItems[0].HandText, "1 of 1 (one)");
}

TEST_F(WeaponListTest, SecondOneHandedWeaponRelabelsTheFirst)
{
    AddWeapon("Longsword", "1d8");
    WeaponType("Longsword", "melee", "one handed melee", "", "1 of 1 (one)");
    AddWeapon("Club", "1d6");
    WeaponType("Club", "melee", "one handed melee", "", "1 of 1 (one)");
    AddWeapon("Dagger", "1d4");
    WeaponType("Dagger", "melee", "light melee", "", " 2 of 2 (ONE) ");
    EXPECT_EQ(CurrentNPC.WeaponItems[0].HandText, "1 of 2 (one)");
    EXPECT_EQ(CurrentNPC.WeaponItems[1].HandText, "1 of 2 (one)") << "every such entry, whatever its name";
    EXPECT_EQ(CurrentNPC.WeaponItems[2].HandText, "2 of 2 (one)");
}

struct CountStep {
    const char* kind;
    bool refused;
};

struct CountCase {
    const char* name;
    std::vector<CountStep> steps;
    const char* combination; // CurrentNPC.TWFCombination at the end
    vb::Integer oneHandCount;
};

class WeaponCountTable : public WeaponListTest, public ::testing::WithParamInterface<CountCase> {};

// Each accepted weapon is added with its kind as category, as the arming callers do.
TEST_P(WeaponCountTable, CountsAndPairs)
{
    int number = 0;
    for (const CountStep& step : GetParam().steps) {
        const QString kind = QString::fromUtf8(step.kind);
        EXPECT_EQ(WeaponCount(kind), step.refused) << step.kind << " as weapon " << number + 1;
        if (!step.refused) {
            const QString name = QStringLiteral("Weapon %1").arg(++number);
            AddWeapon(name, "1d6");
            WeaponType(name, "melee", kind.toLower(), "", "");
        }
    }
    EXPECT_EQ(CurrentNPC.TWFCombination, QString::fromUtf8(GetParam().combination));
    EXPECT_EQ(OneHandWeaponCount, GetParam().oneHandCount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponCountTable,
    ::testing::Values(
        CountCase{"LightThenLight", {{"light melee", false}, {"light melee", false}}, "Light - Light", 2},
        CountCase{"OneHandedThenLight",
                  {{"one handed melee", false}, {"light melee", false}},
                  "Light - One Handed",
                  2},
        CountCase{"LightThenOneHanded", {{"light melee", false}, {"one handed melee", false}}, "Light - One Handed", 2},
        CountCase{"OneHandedThenOneHanded", {{"one handed melee", false}, {"one handed melee", true}}, "", 1},
        CountCase{"ThirdWeaponRefused",
                  {{"light melee", false}, {"light melee", false}, {"light melee", true}, {"unarmed", true},
                   {"one handed melee", true}},
                  "Light - Light", 2},
        CountCase{"UnarmedCountsButUnarmedMeleeIsRefused",
                  {{"unarmed melee", true}, {"Unarmed", false}, {"unarmed", false}, {"unarmed", true}}, "", 2},
        CountCase{"TwoHandedAndRanged",
                  {{"two handed melee", false}, {"Two Handed Melee", true}, {"RANGED", false}, {"ranged", true}}, "", 0},
        CountCase{"UnknownKindsRefused", {{"", true}, {"sword", true}, {" ranged", true}}, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NaturalAttackDamage, BySize)
{
    struct Row {
        const char* size;
        const char* slam;
        const char* bite;
        const char* claw;
    };
    const Row rows[] = {
        {"fine", "1", "1", "0"},           {"Diminutive", "1d2", "1d2", "1"}, {"tiny", "1d3", "1d3", "1d2"},
        {"small", "1d4", "1d4", "1d3"},    {"MEDIUM", "1d6", "1d6", "1d4"},   {"large", "1d8", "1d8", "1d6"},
        {"huge", "2d6", "2d6", "1d8"},     {"gargantuan", "2d8", "3d6", "2d6"}, {"colossal", "4d6", "4d6", "3d6"},
        {"medium size", "", "", ""},       {"", "", "", ""},
    };
    for (const Row& row : rows) {
        const QString size = QString::fromUtf8(row.size);
        EXPECT_EQ(GetSlam(size), QString::fromUtf8(row.slam)) << row.size;
        EXPECT_EQ(GetBite(size), QString::fromUtf8(row.bite)) << row.size;
        EXPECT_EQ(GetClaw(size), QString::fromUtf8(row.claw)) << row.size;
    }
}

} // namespace
