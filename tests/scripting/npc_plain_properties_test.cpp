#include "core/npc_record.h"
#include "platform/vb/vb_error.h"
#include "scripting/npc_object.h"
#include "tests/scripting/host_calls.h"

#include <gtest/gtest.h>

namespace {

class NpcPlainProperties : public ::testing::Test {
protected:
    void SetUp() override { CurrentNPC = NPCRecord{}; }
    void TearDown() override { CurrentNPC = NPCRecord{}; }

    vb::Object& npc = NPC();
};

int errorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

TEST_F(NpcPlainProperties, RaceNameKeepsTheFirstNonEmptyName)
{
    letMember(npc, "RaceName", QStringLiteral("Orc"));
    letMember(npc, "RaceName", QStringLiteral("Half-Orc"));
    EXPECT_EQ(CurrentNPC.FirstRaceName, "Orc");
    EXPECT_EQ(getMember(npc, "racename").toString(), "Half-Orc");

    CurrentNPC = NPCRecord{};
    letMember(npc, "RaceName", QString());
    letMember(npc, "RaceName", QStringLiteral("Elf"));
    EXPECT_EQ(CurrentNPC.FirstRaceName, "Elf");
}

// Each plain property reads and writes its own value: a distinct value per
// property shows one wired to another's field.
TEST_F(NpcPlainProperties, EachPropertyKeepsItsOwnValue)
{
    NPCRecord& n = CurrentNPC;
    clsSENPC& own = NPC();
    const std::vector<std::pair<const char*, QString*>> texts = {
        {"DeityWeapon", &n.DeityWeapon},   {"Region", &n.Region},
        {"Shield", &n.Options.Shield},     {"Armor", &n.Options.Armor},
        {"BackGroundProfession", &n.BackGroundProfession},
        {"Alignment", &n.Alignment},       {"NameRuleFile", &n.NameRuleFile},
        {"Reach", &n.Reach},               {"Space", &n.Space},
        {"RaceSubType", &n.RaceSubType},   {"RacePlanarType", &n.RacePlanarType},
        {"RaceType", &n.RaceType},         {"RaceSize", &n.RaceSize},
        {"NPCSex", &n.NPCSex},             {"NPCPhysical", &n.NPCPhysical},
    };
    for (const auto& [name, field] : texts)
        letMember(npc, name, QStringLiteral("set ") + QLatin1String(name));
    for (const auto& [name, field] : texts) {
        EXPECT_EQ(*field, QStringLiteral("set ") + QLatin1String(name)) << name;
        EXPECT_EQ(getMember(npc, name).toString(), *field) << name;
    }

    const std::vector<std::pair<const char*, vb::Integer*>> integers = {
        {"AdvancedHD", &n.RacialHD.AdvancedHD}, {"ConMod", &n.Stats.ConMod},
        {"WorkingLevelAdj", &n.WorkingLevelAdj}, {"WorkingNPCLevel", &n.WorkingNPCLevel},
        {"WorkingClassLevel", &n.WorkingClassLevel}, {"SizeModifier", &n.SizeModifier},
        {"SkillPointsPerLevel", &n.SkillPointsPerLevel}, {"SkillPoints", &n.SkillPoints},
        {"FeatCount", &n.FeatCount}, {"MaxNonSkillRank", &n.MaxNonSkillRank},
        {"MundaneEquipment", &own.MundaneEquipment}, {"ASF", &own.ASF},
        {"TemplateSkillPoints", &own.TemplateSkillPoints},
    };
    for (std::size_t i = 0; i < integers.size(); ++i)
        letMember(npc, integers[i].first, vb::Integer(i + 1));
    for (std::size_t i = 0; i < integers.size(); ++i) {
        const auto& [name, field] = integers[i];
        EXPECT_EQ(*field, vb::Integer(i + 1)) << name;
        EXPECT_EQ(getMember(npc, name).toInteger(), *field) << name;
        letMember(npc, name, vb::Integer(0));
    }

    // Flags: set one at a time, so a flag wired to another's field shows.
    const std::vector<std::pair<const char*, vb::Integer*>> flags = {
        {"TrueName", &n.Options.TrueName}, {"ShieldRemove", &n.ShieldRemove},
        {"ArmorRemove", &n.ArmorRemove}, {"ShieldEnforced", &n.ShieldEnforced},
        {"ArmorEnforced", &n.ArmorEnforced}, {"NaturalAttacksOnly", &n.RacialHD.NaturalAttacksOnly},
        {"Augment", &n.TemplateInfo.Augment}, {"NoSA", &own.NoSA}, {"NoFeats", &own.NoFeats},
        {"NoSkills", &own.NoSkills}, {"RaceTemplateSwitch", &own.RaceTemplateSwitch},
        {"ArmoredSpeed", &own.ArmoredSpeed}, {"HasMount", &own.HasMount},
    };
    for (const auto& [name, field] : flags)
        letMember(npc, name, false);
    for (const auto& [name, field] : flags) {
        letMember(npc, name, true);
        for (const auto& [other, otherField] : flags)
            EXPECT_EQ(*otherField, other == name ? vb::True : vb::False) << name << " set, " << other << " read";
        EXPECT_TRUE(getMember(npc, name).toBool()) << name;
        letMember(npc, name, false);
    }

    n.TemplateInfo.RaceNameOriginal = QStringLiteral("Goblin");
    EXPECT_EQ(getMember(npc, "RaceNameOriginal").toString(), "Goblin");
}

TEST_F(NpcPlainProperties, EnforcedArmorAndShieldIgnoreNewTypes)
{
    struct Case {
        const char* property;
        const char* enforcer;
        vb::Integer NPCRecord::*field;
    };
    for (const Case& c : {Case{"ArmorType", "ArmorEnforced", &NPCRecord::ArmorType},
                          Case{"ShieldType", "ShieldEnforced", &NPCRecord::ShieldType}}) {
        SCOPED_TRACE(c.property);
        CurrentNPC = NPCRecord{};
        letMember(npc, c.property, vb::Integer(1));
        letMember(npc, c.enforcer, true);
        letMember(npc, c.property, vb::Integer(3));
        EXPECT_EQ(CurrentNPC.*c.field, 1);
        letMember(npc, c.enforcer, false);
        letMember(npc, c.property, vb::Integer(3));
        EXPECT_EQ(CurrentNPC.*c.field, 3);
    }
}

TEST_F(NpcPlainProperties, MaxClassSkillRankAddsTheLevelAdjustment)
{
    letMember(npc, "WorkingLevelAdj", vb::Integer(2));
    letMember(npc, "MaxClassSkillRank", vb::Integer(4));
    EXPECT_EQ(getMember(npc, "MaxClassSkillRank").toInteger(), 6);

    letMember(npc, "WorkingLevelAdj", vb::Integer(32767));
    EXPECT_EQ(errorNumberOf([&] { letMember(npc, "MaxClassSkillRank", vb::Integer(1)); }), 6);
    EXPECT_EQ(CurrentNPC.MaxClassSkillRank, 6);
}

TEST_F(NpcPlainProperties, RacialHitDieReadsTheDieSize)
{
    struct Case {
        const char* dice;
        const char* die;
        int error;
    };
    for (const Case& c : {Case{"3d12", "12", 0}, Case{"2d8", "8", 0}, Case{"d12", "12", 0}, Case{"", "", 0},
                          Case{"12", "", 9}}) {
        SCOPED_TRACE(c.dice);
        CurrentNPC.RacialHD.RacialDice = QString::fromUtf8(c.dice);
        CurrentNPC.RaceName = QStringLiteral("Ogre");
        QString die;
        EXPECT_EQ(errorNumberOf([&] { die = getMember(npc, "RacialHitDie").toString(); }), c.error);
        EXPECT_EQ(die, QString::fromUtf8(c.die));
        EXPECT_EQ(CurrentNPC.RaceName, "Ogre");
    }
}

TEST_F(NpcPlainProperties, BadValuesFailAndKeepTheStoredOne)
{
    struct Case {
        const char* property;
        vb::Variant value;
        int error;
    };
    letMember(npc, "FeatCount", vb::Integer(2));
    for (const Case& c : {Case{"FeatCount", QStringLiteral("abc"), 13}, Case{"FeatCount", vb::Long(40000), 6},
                          Case{"FeatCount", QStringLiteral("2.5x"), 13}}) {
        SCOPED_TRACE(c.property);
        EXPECT_EQ(errorNumberOf([&] { letMember(npc, c.property, c.value); }), c.error);
        EXPECT_EQ(CurrentNPC.FeatCount, 2);
    }
    letMember(npc, "FeatCount", QStringLiteral(" 3.5 "));
    EXPECT_EQ(CurrentNPC.FeatCount, 4);
}

TEST_F(NpcPlainProperties, FlagsReadBackAsBooleansAndStoreMinusOne)
{
    letMember(npc, "ArmorRemove", vb::Integer(5));
    EXPECT_EQ(CurrentNPC.ArmorRemove, vb::True);
    const vb::Variant read = getMember(npc, "ArmorRemove");
    EXPECT_EQ(read.typeName(), "Boolean");
    EXPECT_TRUE(read.toBool());
    letMember(npc, "TrueName", QStringLiteral("False"));
    EXPECT_EQ(CurrentNPC.Options.TrueName, vb::False);
}

TEST_F(NpcPlainProperties, ObjectStateOutlivesTheCharacterRecord)
{
    letMember(npc, "HasMount", true);
    letMember(npc, "ASF", vb::Integer(15));
    letMember(npc, "Wealth", 1250.5);
    CurrentNPC = NPCRecord{};
    EXPECT_TRUE(getMember(npc, "HasMount").toBool());
    EXPECT_EQ(getMember(npc, "ASF").toInteger(), 15);
    EXPECT_DOUBLE_EQ(getMember(npc, "Wealth").toDouble(), 1250.5);
    EXPECT_EQ(CurrentNPC.ASF, 0);
    letMember(npc, "HasMount", false);
    letMember(npc, "ASF", vb::Integer(0));
    letMember(npc, "Wealth", vb::Integer(0));
}

TEST_F(NpcPlainProperties, SpellInfoLinesGoToTheirSlots)
{
    CurrentNPC.ClassSlots[1].ClassName = QStringLiteral("Wizard");
    getMember(npc, "SpellInfoLine", {QStringLiteral("Spells known")});
    EXPECT_EQ(CurrentNPC.ClassSlots[0].SpellInfoLine, "Spells known");
    EXPECT_TRUE(CurrentNPC.ClassSlots[1].SpellInfoLine.isEmpty());

    getMember(npc, "SpellBookInfoLine", {vb::Integer(10), QStringLiteral("Book")});
    EXPECT_EQ(CurrentNPC.ClassSlots[10].SpellBookInfoLine, "Book");
    EXPECT_EQ(errorNumberOf([&] { getMember(npc, "SpellBookInfoLine", {vb::Integer(11), QStringLiteral("x")}); }), 9);
}

} // namespace
