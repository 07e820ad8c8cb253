/*
 * Tests that a clsCreature record reads and writes each stat-block property by name, and that each
 * property starts with a default of its type. GetStat, IsAdvanced and GetASF read the global
 * CurrentNPC rather than the record they are called on. CreatureRecord grows the global Creatures
 * list and hands out the same record for a slot on later calls. The tests drive records through
 * callMember/letMember and through a VBScript engine. The fixture resets CurrentNPC, Creatures and
 * the spell-failure source, because that state is shared between tests.
 */
#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "host_call.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/engine.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// The variant type a property holds, which picks the value the tests set and the type they expect
// back.
enum class Kind { Text, Integer, Double };

struct PropertyCase {
    const char* name;
    Kind kind;
};

// The names the stat-block scripts use, in slot order.
const PropertyCase properties[] = {
    {"Ranged_Detail", Kind::Text}, {"Melee_Detail", Kind::Text}, {"Hit_Dice_Detail", Kind::Text},
    {"NPCPossessionsInfo", Kind::Text}, {"Feats_DMGenie", Kind::Text}, {"FeatInfo", Kind::Text},
    {"TrueName", Kind::Integer}, {"ASF", Kind::Integer}, {"FGNode", Kind::Text}, {"ACDetails", Kind::Text},
    {"NPCSpells_Ext", Kind::Text}, {"ReachExt", Kind::Text}, {"NPCTalents", Kind::Text},
    {"NPCSpells_DMG", Kind::Text}, {"NPCSpells_Old", Kind::Text}, {"NPCClass_Short", Kind::Text},
    {"SpellBook", Kind::Text}, {"OtherGear", Kind::Text}, {"CombatGear", Kind::Text}, {"Weakness", Kind::Text},
    {"Aura", Kind::Text}, {"NaturalAttacks", Kind::Text}, {"InitShort", Kind::Text}, {"StatCha", Kind::Text},
    {"StatCon", Kind::Text}, {"StatDex", Kind::Text}, {"StatWis", Kind::Text}, {"StatStr", Kind::Text},
    {"StatInt", Kind::Text}, {"Listen", Kind::Text}, {"Spot", Kind::Text}, {"NPCInfo", Kind::Text},
    {"NPCAbility", Kind::Text}, {"NPCSpells", Kind::Text}, {"NPCLanguages", Kind::Text}, {"Ref", Kind::Text},
    {"Will", Kind::Text}, {"Fort", Kind::Text}, {"NPCResist", Kind::Text}, {"NPCImmune", Kind::Text},
    {"SRLine", Kind::Text}, {"Ranged", Kind::Text}, {"Melee", Kind::Text}, {"NPCPossessions", Kind::Text},
    {"NPCSQ", Kind::Text}, {"NPCSA", Kind::Text}, {"NPCSLA", Kind::Text}, {"NPCAttackOptions", Kind::Text},
    {"NPCHD", Kind::Text}, {"NPCHP", Kind::Text}, {"ACTouch", Kind::Text}, {"ACFlat", Kind::Text},
    {"NPCSenses", Kind::Text}, {"NPCType", Kind::Text}, {"NPCClass", Kind::Text}, {"NPCRace", Kind::Text},
    {"NPCSex", Kind::Text}, {"NPCName", Kind::Text}, {"AttackOptions", Kind::Text}, {"SkillLine", Kind::Text},
    {"FeatLine", Kind::Text}, {"SQLine", Kind::Text}, {"ACLine", Kind::Text}, {"SenseLine", Kind::Text},
    {"VisionLine", Kind::Text}, {"DRLine", Kind::Text}, {"abilities", Kind::Text}, {"advancement", Kind::Text},
    {"Alignment", Kind::Text}, {"armor_class", Kind::Text}, {"attack", Kind::Text},
    {"base_attack", Kind::Double}, {"challenge_rating", Kind::Text}, {"Environment", Kind::Text},
    {"Feats", Kind::Text}, {"full_attack", Kind::Text}, {"grapple", Kind::Text}, {"hit_dice", Kind::Text},
    {"ID", Kind::Integer}, {"Initiative", Kind::Text}, {"level_adjustment", Kind::Text},
    {"mcategory", Kind::Text}, {"mdescriptor", Kind::Text}, {"mName", Kind::Text}, {"msize", Kind::Text},
    {"mtype", Kind::Text}, {"organization", Kind::Text}, {"Reach", Kind::Text}, {"reference", Kind::Text},
    {"saves", Kind::Text}, {"SBInfo", Kind::Text}, {"skills", Kind::Text}, {"Space", Kind::Text},
    {"special_attacks", Kind::Text}, {"special_qualities", Kind::Text}, {"speed", Kind::Text},
    {"treasure", Kind::Text},
};

// Both SetUp and TearDown reset CurrentNPC, so each test starts from an empty character and leaves
// none behind for the next.
class CreatureTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentNPC = NPCRecord(); }
    // Creatures and the spell-failure source are also global, so a record or a source installed by
    // one test would otherwise leak into later ones.
    void TearDown() override
    {
        CurrentNPC = NPCRecord();
        Creatures.clear();
        setArcaneSpellFailureSource(nullptr);
    }
};

} // namespace

TEST_F(CreatureTest, EveryPropertyStartsEmptyAndRoundTripsByName)
{
    // Pins the table at 97 entries, so adding or dropping an entry without updating this count
    // fails here rather than silently changing coverage.
    ASSERT_EQ(std::size(properties), 97u);
    auto record = clsCreature::create();
    for (const PropertyCase& p : properties) {
        SCOPED_TRACE(p.name);
        const QString name = QString::fromLatin1(p.name);
        // A member call with no arguments reads the property, so this is its value before anything
        // is set.
        const vb::Variant fresh = callMember(*record, name);
        switch (p.kind) {
        case Kind::Text: {
            EXPECT_EQ(fresh.type(), vb::VarType::String);
            EXPECT_EQ(fresh.toString(), QString());
            // Leading and trailing blanks, a CRLF and bracket tags check that the text is stored
            // exactly as given, not trimmed or parsed.
            const QString text = QStringLiteral("  %1, [Tag]x[/Tag]\r\n ").arg(name);
            letMember(*record, name, text);
            EXPECT_EQ(callMember(*record, name).toString(), text);
            break;
        }
        case Kind::Integer:
            EXPECT_EQ(fresh.type(), vb::VarType::Integer);
            EXPECT_EQ(fresh.asInteger(), 0);
            // The value is given as the string "-1", so the let has to convert it and the read
            // must come back typed Integer, not String.
            letMember(*record, name, QStringLiteral("-1"));
            EXPECT_EQ(callMember(*record, name).type(), vb::VarType::Integer);
            EXPECT_EQ(callMember(*record, name).asInteger(), -1);
            break;
        case Kind::Double:
            EXPECT_EQ(fresh.type(), vb::VarType::Double);
            EXPECT_EQ(fresh.asDouble(), 0.0);
            letMember(*record, name, 2.75);
            EXPECT_EQ(callMember(*record, name).asDouble(), 2.75);
            break;
        }
    }
    // The program's own code sees what the script set.
    EXPECT_EQ(record->NPCHP, QStringLiteral("  NPCHP, [Tag]x[/Tag]\r\n "));
    EXPECT_EQ(record->base_attack, 2.75);
}

TEST_F(CreatureTest, NamesMatchInAnyCaseAndBadValuesLeaveTheField)
{
    auto record = clsCreature::create();
    // Sets the property through its all-lowercase name, then reads it through the upper-case name.
    letMember(*record, QStringLiteral("npchp"), QStringLiteral("12"));
    EXPECT_EQ(callMember(*record, QStringLiteral("NPCHP")).toString(), QStringLiteral("12"));

    record->ID = 5;
    try {
        // 40000 lies outside the 16-bit VB Integer range of -32768 to 32767, so the let raises VB
        // error 6 (Overflow).
        letMember(*record, QStringLiteral("ID"), 40000.0);
        FAIL() << "no overflow";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    // The failed let must leave the earlier value of 5 in place.
    EXPECT_EQ(record->ID, 5);
    // Text that cannot be read as a number must raise a VbError when assigned to the Double field.
    EXPECT_THROW(letMember(*record, QStringLiteral("base_attack"), QStringLiteral("many")), vb::VbError);
    EXPECT_EQ(record->memberId(QStringLiteral("NoSuchField")), vb::Object::NotFound);
}

TEST_F(CreatureTest, GetStatReadsTheLatestCharacterInAnyCase)
{
    // The record is made before the stats are set, and it still sees them, because GetStat reads
    // CurrentNPC at call time.
    auto older = clsCreature::create();
    CurrentNPC.Stats = {.Str = 17, .Con = 14, .ConMod = 2, .Dex = 12, .Int = 10, .Wis = 8, .Cha = 6};
    const struct {
        const char* name;
        int score;
    } cases[] = {{"STR", 17}, {"Str", 17}, {"str", 17}, {"dex", 12}, {"con", 14}, {"int", 10}, {"wis", 8},
        {"cha", 6}, {"strength", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(callMember(*older, QStringLiteral("GetStat"), {QString::fromLatin1(c.name)}).toInteger(), c.score);
    }
    CurrentNPC.Stats.Str = 9;
    // A direct C++ call sees the later change too, so no stat value is stored on the record.
    EXPECT_EQ(older->GetStat(QStringLiteral("str")), 9);
}

TEST_F(CreatureTest, IsAdvancedAndSpellFailureFollowTheCharacter)
{
    auto record = clsCreature::create();
    // IsAdvanced gives VB True (-1) once AdvancedHD is nonzero, and 0 before that.
    EXPECT_EQ(callMember(*record, QStringLiteral("IsAdvanced")).toInteger(), 0);
    CurrentNPC.RacialHD.AdvancedHD = 3;
    EXPECT_EQ(callMember(*record, QStringLiteral("IsAdvanced")).toInteger(), -1);

    CurrentNPC.ASF = -10;
    EXPECT_EQ(callMember(*record, QStringLiteral("GetASF")).toInteger(), -10);
    // With a source installed, GetASF returns the source's 25 instead of CurrentNPC.ASF; TearDown
    // removes the source again.
    setArcaneSpellFailureSource([] { return vb::Integer(25); });
    EXPECT_EQ(callMember(*record, QStringLiteral("GetASF")).toInteger(), 25);
}

TEST_F(CreatureTest, CreatureRecordFillsSlotsAndKeepsThem)
{
    Creatures.resize(1);
    // With the list at size 1, asking for slot 2 grows it to 3 and fills only slot 2, so slot 1
    // stays null.
    auto third = CreatureRecord(2);
    ASSERT_EQ(Creatures.size(), 3u);
    EXPECT_EQ(Creatures[2], third);
    EXPECT_FALSE(Creatures[1]);
    third->NPCName = QStringLiteral("Kel");
    // A second call for the same slot returns the existing record, with its name, instead of a
    // fresh one.
    EXPECT_EQ(CreatureRecord(2)->NPCName, QStringLiteral("Kel"));
    try {
        // A negative slot raises VB error 9 (Subscript out of range).
        CreatureRecord(-1);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

TEST_F(CreatureTest, ARecordHeldByAScriptOutlivesTheList)
{
    vb::ObjectRef held;
    {
        auto record = CreatureRecord(0);
        record->NPCName = QStringLiteral("Ada");
        held = vb::ObjectRef(record.get());
        EXPECT_EQ(record->refCount(), 2);
    }
    // Once the list is cleared, the script's reference is the only one left, and the record and
    // its data must survive.
    Creatures.clear();
    EXPECT_EQ(held->refCount(), 1);
    EXPECT_EQ(callMember(*held, QStringLiteral("NPCName")).toString(), QStringLiteral("Ada"));
}

TEST_F(CreatureTest, MonsterIsOneSharedEmptyRecord)
{
    // Each call returns the same instance, so changes made through one call are seen by all the
    // others.
    EXPECT_EQ(&Monster(), &Monster());
    EXPECT_EQ(Monster().NPCName, QString());
    EXPECT_EQ(Monster().typeName(), QStringLiteral("clsCreature"));
}

TEST_F(CreatureTest, AScriptLetsAndGetsEveryPropertyByName)
{
    auto record = clsCreature::create();
    vbs::Engine engine;
    // The engine holds its own reference to the record under the script name "NPC".
    engine.addObject(QStringLiteral("NPC"), vb::ObjectRef(record.get()));
    for (const PropertyCase& p : properties) {
        SCOPED_TRACE(p.name);
        const QString name = QString::fromLatin1(p.name);
        // Text values are written as quoted VBScript string literals, so the read-back value has
        // no quotes.
        const QString value = p.kind == Kind::Text ? QStringLiteral("\"<%1>\"").arg(name)
            : p.kind == Kind::Integer              ? QStringLiteral("-1")
                                                   : QStringLiteral("12.5");
        engine.executeStatement(QStringLiteral("NPC.%1 = %2").arg(name, value));
        // The object name is read in lowercase and the property name in upper case, which checks
        // that both are matched without regard to case.
        const vb::Variant read = engine.eval(QStringLiteral("npc.") + name.toUpper());
        switch (p.kind) {
        case Kind::Text: EXPECT_EQ(read.toString(), QStringLiteral("<%1>").arg(name)); break;
        case Kind::Integer: EXPECT_EQ(read.type(), vb::VarType::Integer); EXPECT_EQ(read.toInteger(), -1); break;
        case Kind::Double: EXPECT_EQ(read.toDouble(), 12.5); break;
        }
    }
    EXPECT_EQ(record->SBInfo, QStringLiteral("<SBInfo>"));
    CurrentNPC.Stats.Cha = 15;
    // A method call with an argument from script goes through to GetStat, which reads the Cha just
    // set on CurrentNPC.
    EXPECT_EQ(engine.eval(QStringLiteral("NPC.GetStat(\"CHA\")")).toInteger(), 15);
}
