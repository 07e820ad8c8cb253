#include "scripting/npc_special_abilities.h"

#include "fresh_npc.h"
#include "platform/vb/vb_error.h"
#include "scripting/npc_list_keepers.h"

namespace {

void setAbility(const char* name, const char* per, const char* perWhat = "day", bool noSA = false)
{
    QString uses = QString::fromLatin1(per);
    npc::SetAbility(QString::fromLatin1(name), QStringLiteral("racial"), uses,
        QString::fromLatin1(perWhat), QStringLiteral("desc"), noSA);
}

void setQuality(const char* name, const char* type, const char* value)
{
    npc::SetQuality(QString::fromLatin1(name), QString::fromLatin1(type), QString::fromLatin1(value),
        QStringLiteral("desc"), QStringLiteral("add"), QString());
}

SLARecord sla(const char* name)
{
    SLARecord s;
    s.Name = QString::fromLatin1(name);
    s.Value2 = -99;
    s.Value4 = 1;
    s.Text2 = QStringLiteral("day");
    s.Text4 = QStringLiteral("Racial");
    return s;
}

int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

using NpcSpecialAbilities = FreshNPC;

TEST_F(NpcSpecialAbilities, SetAbilityAddsUsesOfTheSameAttack)
{
    setAbility("Rage", "1");
    setAbility("Rage", "2");
    ASSERT_EQ(CurrentNPC.SpecialAttacks.size(), 1u);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Per, 3);
    EXPECT_EQ(npc::AbilityPer(QStringLiteral("rage")), 3);
    EXPECT_EQ(npc::AbilityPerWhat(QStringLiteral("RAGE")), "day");
}

TEST_F(NpcSpecialAbilities, SetAbilityPerThatIsNoNumberBecomesZero)
{
    for (const char* per : {"", "lots", "  "}) {
        StartFreshNPC();
        QString uses = QString::fromLatin1(per);
        npc::SetAbility(QStringLiteral("Smite"), QStringLiteral("class"), uses, QStringLiteral("day"),
            QString(), false);
        EXPECT_EQ(uses, "0") << per;
        EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Name, "Smite");
        EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Per, 0);
    }
}

TEST_F(NpcSpecialAbilities, NoSAStopsAbilitiesButNotQualities)
{
    setAbility("Rage", "1", "day", true);
    npc::SetSLA(sla("Light"), true);
    npc::SetPLA(sla("Float"), true);
    setQuality("Darkvision", "vision", "60");
    EXPECT_TRUE(CurrentNPC.SpecialAttacks[0].Name.isEmpty());
    EXPECT_EQ(CurrentNPC.SpecialAttacks.size(), 1u);
    EXPECT_TRUE(CurrentNPC.SpellLikeAbilities[0].Name.isEmpty());
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Name, "Darkvision");
}

TEST_F(NpcSpecialAbilities, RestrictionTestRefusesUnlistedAbilities)
{
    CurrentNPC.NoSAAllowed = vb::True;
    CurrentNPC.NoSQAllowed = vb::True;
    CurrentNPC.Options.SAType = QStringLiteral(":poison:");
    CurrentNPC.Options.SAOption = QStringLiteral(":: Rage :");
    CurrentNPC.Options.SQOption = QStringLiteral(":Scent:");
    QString one = QStringLiteral("1");
    npc::SetAbility(QStringLiteral("Sting"), QStringLiteral("racial"), one, QStringLiteral("day"),
        QStringLiteral("deals Poison damage"), false);
    setAbility("rage", "1");
    setAbility("Bite", "1");
    setQuality("Scent", "racial", "");
    setQuality("Darkvision", "vision", "60");
    ASSERT_EQ(CurrentNPC.SpecialAttacks.size(), 2u);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Name, "Sting");
    EXPECT_EQ(CurrentNPC.SpecialAttacks[1].Name, "rage");
    ASSERT_EQ(CurrentNPC.SpecialQualities.size(), 1u);
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Value, "0");
}

TEST_F(NpcSpecialAbilities, HeadingsAreCreatedOncePerKind)
{
    npc::SetSLA(sla("Light"), false);
    npc::SetSLA(sla("Darkness"), false);
    npc::SetPLA(sla("Float"), false);
    ASSERT_EQ(CurrentNPC.SpecialAttacks.size(), 2u);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Name, "spell-like abilities");
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].AttackType, "racial");
    EXPECT_EQ(CurrentNPC.SpecialAttacks[1].Name, "psionic-like abilities");
    ASSERT_EQ(CurrentNPC.SpellLikeAbilities.size(), 3u);
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[0].Kind, "Spell");
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[2].Kind, "Psionic");
}

TEST_F(NpcSpecialAbilities, HeadingGoesBehindExistingAttacksAndIsFoundTrimmed)
{
    setAbility("Rage", "1");
    CurrentNPC.SpecialAttacks.push_back({QStringLiteral(" Spell-Like Abilities "), {}, {}, 0, {}, {}, {}});
    npc::SetSLA(sla("Light"), false);
    EXPECT_EQ(CurrentNPC.SpecialAttacks.size(), 2u);
}

TEST_F(NpcSpecialAbilities, AlteringAttacks)
{
    setAbility("Rage", "1");
    setAbility("Rage", "1", "week");
    npc::AlterSA(QStringLiteral("Missing"), QStringLiteral("X"), QStringLiteral("Y"));
    npc::AddAbility(QStringLiteral("rage"), 2, QStringLiteral("WEEK"));
    npc::SetAbilityExt(QStringLiteral("rage"), QStringLiteral("  "));
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Per, 1);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[1].Per, 3);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[1].Description, "desc");
    EXPECT_EQ(npc::AbilityPer(QStringLiteral("Missing")), 0);
    EXPECT_EQ(npc::AbilityPerWhat(QStringLiteral("Missing")), "");

    npc::SetAbilityExt(QStringLiteral("RAGE"), QStringLiteral("furious"));
    npc::AlterSA(QStringLiteral("rage"), QStringLiteral("Frenzy"), QString());
    EXPECT_FALSE(npc::CheckSA(QStringLiteral("Rage")));
    EXPECT_TRUE(npc::CheckSA(QStringLiteral("frenzy")));
    for (const SpecialAttackRecord& a : CurrentNPC.SpecialAttacks) {
        EXPECT_EQ(a.Name, "Frenzy");
        EXPECT_EQ(a.Description, "furious");
    }
    CurrentNPC.SpecialAttacks[0].Per = 32767;
    EXPECT_EQ(errorOf([] { npc::AddAbility(QStringLiteral("Frenzy"), 1, QStringLiteral("day")); }), 6);
}

TEST_F(NpcSpecialAbilities, CheckSQComparesDamageReductionKinds)
{
    setQuality("Damage Reduction", "damage reduction", "10/Magic");
    setQuality("silver", "Damage Reduction", "5");
    setQuality("Darkvision", "vision", "60");
    const struct {
        const char* name;
        const char* value;
        bool expected;
    } cases[] = {
        {"damage reduction", "5/magic", true},
        {"damage reduction", "5/Silver", true}, // stored with the kind as its name
        {"damage reduction", "10/cold iron", false},
        {"DARKVISION", "", true},
        {"Scent", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(npc::CheckSQ(QString::fromLatin1(c.name), QString::fromLatin1(c.value)), c.expected)
            << c.name << " " << c.value;
    EXPECT_EQ(errorOf([] { npc::CheckSQ(QStringLiteral("damage reduction")); }), 9);
}

TEST_F(NpcSpecialAbilities, QualityExtensionAndRenamingWorkBesideDamageReduction)
{
    setQuality("Damage Reduction", "damage reduction", "10/Magic");
    setQuality("Scent", "racial", "");
    npc::SetQualityExt(QStringLiteral("scent"), QStringLiteral("(30 ft.)"));
    EXPECT_EQ(CurrentNPC.SpecialQualities[1].Ext, "(30 ft.)");
    EXPECT_EQ(npc::GetQualityExt(QStringLiteral("SCENT")), "desc") << "the description, not the extension";
    EXPECT_EQ(npc::GetQualityExt(QStringLiteral("Tremorsense")), "");

    npc::SetQualityExt(QStringLiteral("damage reduction"), QStringLiteral("ext"));
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Ext, "ext");
    npc::AlterSQ(QStringLiteral("damage reduction"), QStringLiteral("DR"), QStringLiteral("new"));
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Name, "DR");
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Description, "new");
    EXPECT_EQ(CurrentNPC.SpecialQualities[1].Name, "Scent");

    npc::AlterSQ(QStringLiteral("scent"), QStringLiteral("Keen Scent"), QStringLiteral(" "));
    EXPECT_EQ(CurrentNPC.SpecialQualities[1].Name, "Keen Scent");
    EXPECT_EQ(CurrentNPC.SpecialQualities[1].Description, "desc");
}

TEST_F(NpcSpecialAbilities, QualityTypeAnswersTheValue)
{
    setQuality("Darkvision", "vision", "60");
    EXPECT_EQ(npc::QualityType(QStringLiteral("darkvision")), "60");
    EXPECT_EQ(npc::QualityType(QStringLiteral("Blindsight")), "");
}

TEST_F(NpcSpecialAbilities, AddQualityValues)
{
    const struct {
        const char* name;
        const char* category;
        const char* stored;
        const char* added;
        const char* result;
    } cases[] = {
        {"damage reduction", "damage reduction", "5/magic", "5/Magic", "10/Magic"},
        {"damage reduction", "damage reduction", "5/Magic", "5/magic", "10/magic"},
        {"damage reduction", "damage reduction", "5/silver", "5/magic", "5/silver"},
        {"fire", "resistance", "10", "5", "15"},
        {"turn", "racial", "2/Good", "1/good", "3/Good"}, // the stored kind is kept
    };
    for (const auto& c : cases) {
        StartFreshNPC();
        setQuality(c.name, c.category, c.stored);
        npc::AddQuality(QString::fromLatin1(c.name), QString::fromLatin1(c.added));
        EXPECT_EQ(CurrentNPC.SpecialQualities[0].Value, c.result) << c.stored << " + " << c.added;
    }
}

TEST_F(NpcSpecialAbilities, AddQualityToADamageReductionNamedByItsKind)
{
    setQuality("magic", "damage reduction", "5");
    npc::AddQuality(QStringLiteral("Damage Reduction"), QStringLiteral("5/Magic"));
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Value, "10");
    npc::AddQuality(QStringLiteral("Scent"), QStringLiteral("5"));
    EXPECT_EQ(CurrentNPC.SpecialQualities.size(), 1u);
}

TEST_F(NpcSpecialAbilities, AddQualityFailures)
{
    setQuality("fire", "resistance", "32767");
    setQuality("damage reduction", "damage reduction", "5");
    EXPECT_EQ(errorOf([] { npc::AddQuality(QStringLiteral("fire"), QStringLiteral("1")); }), 6);
    EXPECT_EQ(errorOf([] { npc::AddQuality(QStringLiteral("fire"), QStringLiteral("hot")); }), 13);
    EXPECT_EQ(errorOf([] { npc::AddQuality(QStringLiteral("damage reduction"), QStringLiteral("5/magic")); }), 9);
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Value, "32767");
}

TEST_F(NpcSpecialAbilities, AddingWithoutTheListKeepersIsAScriptError)
{
    npcListKeepers() = NpcListKeepers();
    EXPECT_EQ(errorOf([] { setAbility("Rage", "1"); }), 438);
}
