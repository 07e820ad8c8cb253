// The writer's sections from the class line to the languages, run through
// "QXMain.StatBlockMerge" on small characters, without a main window.
#include "statblock_writer/qxmain_writer_members.h"

#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/rule_engine_slots.h"
#include "designer/text_data_store.h"
#include "equipment/armor_table.h"
#include "platform/vbscript/engine.h"
#include "scripting/npc_object.h"
#include "spells/spell_tables.h"
#include "startup/rule_tables/feat_table.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/lines/sla_list.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <set>

namespace {

struct WriterSections : ::testing::Test {
    void SetUp() override
    {
        // Every test starts from a blank NPC record with base AC 10 and a single empty creature
        // entry. Index 0 is the one the script passes to StatBlockMerge.
        CurrentNPC = NPCRecord();
        CurrentNPC.BaseAC = 10;
        Creatures.assign(1, nullptr);
        ResetSLAList();
        FeatTable.clear();
        NPC().ArmoredSpeed = vb::False;
        // Tests choose the feats the writer sees by filling the fixture's feats set; no feat table
        // lookup is involved.
        ruleEngineSlots().HasFeat = [this](const QString& feat) { return feats.count(feat) > 0; };
        // The skill block is stubbed. Each call is logged as "index card" in skillCalls and the
        // same fixed skill text comes back, so a test can check both the output and how the writer
        // called it.
        statBlockOutputNeighbours().DisplaySkillBlock = [this](vb::Integer index, bool card) {
            skillCalls << QStringLiteral("%1 %2").arg(index).arg(card);
            return QStringLiteral("Climb +5, Jump +3");
        };
        statBlockOutputNeighbours().EDAddTDS = [](const QString&, const QString&, const QString&) {};
        // The member table never changes, so it is built once and shared by every test. Each
        // fixture's engine still gets its own HostObject over it.
        static const vbs::HostClass qxmain = [] {
            vbs::HostClass table(QStringLiteral("QXMain"));
            addStatBlockWriterMembers(table);
            return table;
        }();
        engine.addObject(QStringLiteral("QXMain"), vb::ObjectRef(new vbs::HostObject(qxmain)));
    }
    void TearDown() override
    {
        // The stubs capture this, so the slots are restored to defaults before the fixture is
        // destroyed. The shared tables are emptied so nothing leaks into the next test.
        ruleEngineSlots() = RuleEngineSlots();
        statBlockOutputNeighbours() = StatBlockOutputNeighbours();
        FeatTable.clear();
        ArmorTable.clear();
        SpellTable.clear();
        ResetSLAList();
    }

    // Runs the writer through the script engine, as the rest of the program would, and returns the
    // creature record it filled for index 0.
    clsCreature& merge()
    {
        engine.executeStatement(QStringLiteral("Dim i : i = 0 : QXMain.StatBlockMerge i"));
        return *CreatureRecord(0);
    }
    // "(none)" is the default passed to GetTDS, so tests can tell an entry the writer never stored
    // from one it stored empty.
    static QString detail(const char* key, const char* group = "Detail")
    {
        return GetTDS(QString::fromUtf8(group), QString::fromUtf8(key), QStringLiteral("(none)"));
    }
    // Returns the slot by reference so a caller can set fields the helper doesn't cover, such as
    // CasterType.
    static ClassSlot& slot(int i, const char* name, const char* type, const char* dice, vb::Integer level, vb::Integer hp)
    {
        ClassSlot& s = CurrentNPC.ClassSlots[static_cast<std::size_t>(i)];
        s.ClassName = QString::fromUtf8(name);
        s.ClassType = QString::fromUtf8(type);
        s.HitDice = QString::fromUtf8(dice);
        s.ClassLevel = level;
        s.HitPoints = hp;
        return s;
    }
    // Text2 holds the frequency, Value4 the uses, Text4 the group, Value2 the caster level and
    // DCBase the base DC. The DC ability is always Cha. The group is also recorded in the SLA
    // list, which is what lets the writer find it.
    static void ability(const char* name, const char* frequency, vb::Integer uses, const char* group,
                        vb::Integer dc = 0, vb::Integer casterLevel = 5, const char* kind = "Spell")
    {
        SLARecord a;
        a.Name = QString::fromUtf8(name);
        a.Text2 = QString::fromUtf8(frequency);
        a.Value4 = uses;
        a.Text4 = QString::fromUtf8(group);
        a.DCBase = dc;
        a.DCAbility = QStringLiteral("Cha");
        a.Value2 = casterLevel;
        a.Kind = QString::fromUtf8(kind);
        CurrentNPC.SpellLikeAbilities.push_back(a);
        RecordSLAGroup(a.Text4);
    }

    vbs::Engine engine;
    std::set<QString> feats;
    QStringList skillCalls;
};

} // namespace

// Con 14 gives +2 per die, so 5d10+10 and 3d8+6. The hit points are 30 + 15 from the slots plus 2
// × 8 dice, which makes 61. The short name joins class type and level (F5/C3), and the class line
// is lower case with the deity in parentheses.
TEST_F(WriterSections, ClassLinesAndHitDice)
{
    CurrentNPC.Stats.Con = 14;
    CurrentNPC.Deity = QStringLiteral("D");
    slot(0, "Fighter", "F", "5d10", 5, 30);
    slot(1, "Cleric", "C", "3d8", 3, 15).CasterType = QStringLiteral(" Divine ");
    clsCreature& record = merge();
    EXPECT_EQ(record.mName, "Fighter 5/Cleric 3");
    EXPECT_EQ(record.NPCClass, "Fighter 5/Cleric 3");
    EXPECT_EQ(record.NPCClass_Short, "F5/C3");
    EXPECT_EQ(detail("ClassLine"), "fighter 5/cleric 3 (D)");
    EXPECT_EQ(record.Hit_Dice_Detail, "5d10+10 plus 3d8+6 ");
    EXPECT_EQ(record.hit_dice, "5d10+10 plus 3d8+6  (HP 61)");
    EXPECT_EQ(record.NPCHP, "61");

    // A display name from the store; a level-0 slot is listed without a level
    // and brings its dice; the bloodline is listed but brings none; the race
    // slot never shows.
    CurrentNPC = NPCRecord();
    // Con 8 gives -1 per die, so 2d10-2. Only the fighter and adept count toward the hit points:
    // 12 - 2 + 4 = 14.
    CurrentNPC.Stats.Con = 8;
    AddTDS(QStringLiteral("ClassName"), QStringLiteral("Fighter"), QStringLiteral("Warrior"));
    slot(0, "Fighter", "F", "2d10", 2, 12);
    slot(4, "Adept", "A", "1d6", 0, 4);
    slot(9, "Dragon Blood", "B", "1d12", 1, 9);
    slot(RaceSlot, "Human", "Race", "2d8", 2, 7);
    // The creature entry is emptied so the second merge isn't read from the first one's record.
    Creatures.assign(1, nullptr);
    clsCreature& second = merge();
    EXPECT_EQ(second.mName, "Warrior 2/Adept/Dragon Blood 1");
    EXPECT_EQ(second.NPCClass_Short, "F2/A/B1");
    EXPECT_EQ(detail("ClassLine"), "warrior 2/adept/dragon blood 1");
    EXPECT_EQ(second.Hit_Dice_Detail, "2d10-2 plus 1d6 ");
    EXPECT_EQ(second.hit_dice, "2d10-2 plus 1d6  (HP 14)");
}

// With a blank record there are no classes and no dice. The writer stores no ClassLine entry at
// all, so the default "(none)" comes back.
TEST_F(WriterSections, HitPointsWithoutDiceAndNoClasses)
{
    clsCreature& record = merge();
    EXPECT_EQ(record.mName, "");
    EXPECT_EQ(detail("ClassLine"), "(none)");
    EXPECT_EQ(record.Hit_Dice_Detail, "");

    // The dice text closes with the hit points that no die gives: Toughness
    // once or twice, a toad familiar's.
    CurrentNPC.RacialHD.RacialDice = QStringLiteral("2d8");
    CurrentNPC.RacialHD.RacialCount = 2;
    const struct {
        vb::Integer bonus;
        const char* detail;
    } cases[] = {{3, "2d8 plus 3"}, {6, "2d8 plus 6"}, {9, "2d8 plus 9"}, {-2, "2d8 minus 2"}};
    for (const auto& c : cases) {
        CurrentNPC.HitPoints = c.bonus;
        Creatures.assign(1, nullptr);
        EXPECT_EQ(merge().Hit_Dice_Detail, c.detail) << c.bonus;
    }
    // With no racial dice the text is the bonus alone, and the hit points equal that bonus.
    CurrentNPC.RacialHD = RacialHDRecord();
    CurrentNPC.HitPoints = 3;
    Creatures.assign(1, nullptr);
    const clsCreature& bonusOnly = merge();
    EXPECT_EQ(bonusOnly.Hit_Dice_Detail, "plus 3");
    EXPECT_EQ(bonusOnly.hit_dice, "plus 3 (HP 3)");
}

// The expected dice count is 5 and the hit points are 5, not the 3 racial hit points. Only the
// familiar with a real type takes the NPC's alignment; a type of blanks leaves "kept" untouched.
TEST_F(WriterSections, HitDiceCountAndMinimumHitPoints)
{
    CurrentNPC.RacialHD.RacialDice = QStringLiteral("2d8");
    CurrentNPC.RacialHD.RacialHP = 3;
    CurrentNPC.WorkingNPCLevel = 3;
    CurrentNPC.Alignment = QStringLiteral("Lawful Good");
    CurrentNPC.ClassSlots[0].Familiar.FamiliarType = QStringLiteral("Cat");
    CurrentNPC.ClassSlots[1].Familiar.FamiliarType = QStringLiteral("  ");
    CurrentNPC.ClassSlots[1].Familiar.FamiliarAlignment = QStringLiteral("kept");
    clsCreature& record = merge();
    EXPECT_EQ(record.NPCHD, "5");
    EXPECT_EQ(record.NPCHP, "5");
    EXPECT_EQ(record.hit_dice, "2d8  (HP 5)");
    EXPECT_EQ(CurrentNPC.ClassSlots[0].Familiar.FamiliarAlignment, "Lawful Good");
    EXPECT_EQ(CurrentNPC.ClassSlots[1].Familiar.FamiliarAlignment, "kept");
}

// Expected table: with empty race dice, a forced rating wins. With race dice set, the forced one
// is ignored and CR 2 reads 2. CR -1, -2 and -3 read 3/4, 1/2 and 1/4, while 0 and -4 read 1. CR 5
// reads 3 without race dice and 5 with them.
TEST_F(WriterSections, ChallengeRating)
{
    struct Case {
        vb::Integer cr;
        const char* forced;
        const char* raceDice; // the race slot's dice: racial levels when set
        const char* rating;
    };
    const Case cases[] = {
        {0, "1/6", "", "1/6"}, {2, "1/6", "2d8", "2"}, {-4, "", "", "1"},  {0, "", "", "1"},
        {-1, "", "", "3/4"},   {-2, "", "", "1/2"}, {-3, "", "", "1/4"}, {5, "", "", "3"},
        {5, "", "2d8", "5"},
    };
    for (const Case& c : cases) {
        // Each case starts a new record so the previous case's race slot, CR and forced rating
        // don't carry over.
        CurrentNPC = NPCRecord();
        CurrentNPC.CR = c.cr;
        CurrentNPC.ForcedCR = QString::fromUtf8(c.forced);
        slot(RaceSlot, "Orc", "Race", c.raceDice, 2, 0);
        EXPECT_EQ(merge().challenge_rating, QString::fromUtf8(c.rating)) << c.cr << c.forced << c.raceDice;
    }
}

TEST_F(WriterSections, SizeTypeAndSpeed)
{
    CurrentNPC.RaceSize = QStringLiteral("Medium");
    CurrentNPC.RaceType = QStringLiteral("Humanoid");
    CurrentNPC.Movement = {{QStringLiteral("Ground"), 30, QString(), 0}, {QStringLiteral("fly"), 60, QStringLiteral("good"), 0}};
    // The Ground mode is written without its name and with squares (30 ft. is 6 squares), while
    // other modes are named. The Detail Speed entry drops the squares.
    clsCreature& record = merge();
    EXPECT_EQ(record.msize, "Medium");
    EXPECT_EQ(record.mtype, "Humanoid");
    EXPECT_EQ(record.speed, "30 ft.  (6 squares), fly 60 ft. (good)");
    EXPECT_EQ(detail("Speed"), "30 ft. , fly 60 ft. (good) ");

    struct Case {
        std::vector<MovementRecord> modes;
        bool mediumArmour;
        const char* speed;
    };
    // Cases in order: the listed order is kept even with fly first. A zero-speed swim mode is
    // dropped and its own bonus of 10 is not added, while ground 30 + 5 gives 35 ft. (7 squares).
    // The medium-armour case turns 30 into 20 and 60 into 40. An empty list gives empty text.
    const Case cases[] = {
        {{{QStringLiteral("fly"), 60, QString(), 0}, {QStringLiteral("Ground"), 30, QString(), 0}}, false,
         "fly 60 ft.,  30 ft.  (6 squares)"},
        {{{QStringLiteral("swim"), 0, QString(), 10}, {QStringLiteral("Ground"), 30, QString(), 5}}, false, "35 ft.  (7 squares)"},
        {{{QStringLiteral("Ground"), 30, QString(), 0}, {QStringLiteral("fly"), 60, QString(), 0}}, true,
         "20 ft.  (4 squares), fly 40 ft."},
        // A bonus such as fast movement adds to the base speed before armour slows it.
        {{{QStringLiteral("Ground"), 20, QString(), 10}}, true, "20 ft.  (4 squares)"},
        {{}, false, ""},
    };
    for (const Case& c : cases) {
        CurrentNPC.Movement = c.modes;
        // Worn armour is cleared each case so only the flagged case wears any.
        CurrentNPC.ArmorItems.clear();
        // Two table entries let the worn item's ID "1" pick the second one, whose ArmorType is 2.
        ArmorTable.assign(2, ArmorItem());
        ArmorTable[1].ArmorType = 2;
        if (c.mediumArmour) {
            NPCArmor worn;
            worn.Type = QStringLiteral("Armor");
            worn.ID = QStringLiteral("1");
            CurrentNPC.ArmorItems.push_back(worn);
        }
        Creatures.assign(1, nullptr);
        EXPECT_EQ(merge().speed, QString::fromUtf8(c.speed)) << c.speed;
    }
}

TEST_F(WriterSections, BaseAttackAndGrapple)
{
    struct Case {
        vb::Long bab, epic;
        vb::Integer str;
        const char* size;
        bool improvedGrapple;
        const char* grapple;
        const char* sizeEntry;
    };
    // Large, BAB 6 + epic 2, Str 16: 8 + 3 + 4 = +15, and Improved Grapple adds 4 for +19. Fine,
    // Str 6: 0 - 2 - 16 = -18. Medium, Str 10 shows the sign as "+0".
    const Case cases[] = {
        {6, 2, 16, "Large", false, "+15", "4"},
        {6, 2, 16, "Large", true, "+19", "4"},
        {0, 0, 6, "Fine", false, "-18", "-16"},
        {0, 0, 10, "Medium", false, "+0", "0"},
    };
    for (const Case& c : cases) {
        CurrentNPC = NPCRecord();
        // The text data records are reset so one case's Detail_Grapple entries can't answer the
        // next case's lookups.
        CurrentNPC.TDS = TextDataRecords();
        CurrentNPC.BAB = c.bab;
        CurrentNPC.EpicBAB = c.epic;
        CurrentNPC.Stats.Str = c.str;
        CurrentNPC.RaceSize = QString::fromUtf8(c.size);
        feats.clear();
        if (c.improvedGrapple)
            feats.insert(QStringLiteral("Improved Grapple"));
        clsCreature& record = merge();
        EXPECT_EQ(record.grapple, QString::fromUtf8(c.grapple)) << c.size << c.improvedGrapple;
        EXPECT_EQ(record.base_attack, double(c.bab + c.epic));
        EXPECT_EQ(detail("Base", "Detail_Grapple"), vb::CStr(c.bab + c.epic));
        EXPECT_EQ(detail("Size", "Detail_Grapple"), QString::fromUtf8(c.sizeEntry));
        EXPECT_EQ(detail("Improved Grapple", "Detail_Grapple"), c.improvedGrapple ? "4" : "(none)");
    }
    // This runs after the loop, so it checks the last case only, where Str 10 stores a modifier of
    // "0".
    EXPECT_EQ(detail("Str", "Detail_Grapple"), "0");
}

// Saves add the named ability's modifier. Fort is 4 + 2 from Con 14, Ref is 0 + 1 from Dex 12, and
// Will is 0 - 1 from Wis 8.
TEST_F(WriterSections, AbilitiesSavesFeatsSkillsAndTalents)
{
    CurrentNPC.Stats = {10, 14, 0, 12, 8, 8, 9}; // Str, Con, ConMod, Dex, Int, Wis, Cha
    CurrentNPC.Saves.Fort = {4, QString(), 0, QStringLiteral("Con")};
    CurrentNPC.Saves.Reflex = {0, QString(), 0, QStringLiteral("Dex")};
    CurrentNPC.Saves.Will = {0, QString(), 0, QStringLiteral("Wis")};
    CurrentNPC.Alignment = QStringLiteral("Neutral");
    CurrentNPC.RacialSA = QStringLiteral("breath, ");
    CurrentNPC.RacialSQ = QStringLiteral("scent");
    for (const char* name : {"Alertness", "Dodge", "Weapon Focus"}) {
        FeatTableEntry entry;
        entry.Name = QString::fromUtf8(name).toLower();
        entry.FeatID = QString::fromUtf8(name);
        FeatTable.push_back(entry);
    }
    // The record holds Weapon Focus before Alertness, but the expected feat line lists Alertness
    // first, with the detail in parentheses.
    CurrentNPC.Feats = {{QStringLiteral("Weapon Focus"), QStringLiteral("dagger"), QString(), QString()},
                        {QStringLiteral("Alertness"), QString(), QString(), QString()}};
    // Dodge's info is expected in FeatInfo although the NPC doesn't hold Dodge, while the entry
    // with a blank name ("hidden") is left out.
    CurrentNPC.FeatInfo = {{QStringLiteral("Alertness"), QStringLiteral(" sharp ")},
                           {QStringLiteral(" "), QStringLiteral("hidden")},
                           {QStringLiteral("Dodge"), QStringLiteral("quick")}};
    // A talent with a header is written with the header in parentheses. The expected line has
    // Fortunate once, as "Fortunate (Lucky)", then Charm, joined by "; ".
    CurrentNPC.Talents = {{QString(), QStringLiteral("Fortunate"), QString()},
                          {QStringLiteral("Lucky"), QStringLiteral("Fortunate"), QString()},
                          {QString(), QStringLiteral("Charm"), QString()}};
    clsCreature& record = merge();
    EXPECT_EQ(record.Alignment, "Neutral");
    EXPECT_EQ(record.NPCSA, "breath"); // closed by the special attacks
    EXPECT_EQ(record.special_qualities, "") << "replaced by the special qualities";
    EXPECT_EQ(record.NPCSQ, "scent");
    EXPECT_EQ(record.abilities, "Str 10, Dex 12, Con 14, Int 8, Wis 8, Cha 9.");
    EXPECT_EQ(record.NPCAbility, record.abilities);
    EXPECT_EQ(record.saves, "Fort +6, Ref +1, Will -1");
    EXPECT_EQ(record.Feats, "Alertness, Weapon Focus (dagger)");
    EXPECT_EQ(record.FeatInfo, "sharp  quick");
    EXPECT_EQ(record.skills, "Climb +5, Jump +3");
    // The skill block is asked for exactly once, for index 0 with the card flag false.
    EXPECT_EQ(skillCalls, QStringList{QStringLiteral("0 0")});
    EXPECT_EQ(record.NPCTalents, "Fortunate (Lucky); Charm");

    // Without talent headers the talent line keeps its text.
    CurrentNPC.Talents.clear();
    // Creatures is not reset here, so entry 0 still holds the first merge's record when it is read
    // back.
    EXPECT_EQ(merge().NPCTalents, "Fortunate (Lucky); Charm");
}

TEST_F(WriterSections, SpellLikeAbilities)
{
    // Cha 14 adds 2 to each base DC: Charm 12 gives 14, Fog 11 gives 13, and Darkness 12 gives 14.
    // Darkness also gets "/W" from the spell table's save text.
    CurrentNPC.Stats.Cha = 14;
    CurrentNPC.WorkingNPCLevel = 4;
    SpellTableEntry darkness;
    darkness.SpellName = darkness.DisplayName = QStringLiteral("Darkness");
    darkness.Save = QStringLiteral("Will negates");
    SpellTable = {darkness};
    ability("Light", "at will", 0, "innate");
    ability("Charm", "At Will", 0, "innate", 12);
    ability("Darkness", "day", 3, "innate", 12);
    ability("Fog", "day", 1, "innate", 11);
    ability("Commune", "week", 2, "innate");
    ability("Spark", "day", 9, "innate");
    ability("Blink", "day", 1, "gift", 0, -99);
    ability("Mind Thrust", "day", 2, "innate", 0, 3, "Psionic");
    ability("Lost", "day", 1, "nowhere-listed", 0, 5, "spell");
    // The expected caster levels are one above each ability's own: innate 5 reads 6 and psionic 3
    // reads 4. The -99 entry reads 5, one above WorkingNPCLevel 4.
    CurrentNPC.ClassSlots[9].ClassLevel = 1;
    clsCreature& record = merge();
    // At-will abilities come first and are not italic, and Light has no DC because its base is 0.
    // Daily groups follow in order of uses (1, 3, 9), then weekly. "Lost" appears in no line.
    const QString innate = QStringLiteral(
        "<b>Spell-Like Abilities</b> (CL 6) at will - Light, Charm (DC 14); 1/day - <i>Fog</i> (DC 13); "
        "3/day - <i>Darkness</i>  (DC 14/W); 9/day - <i>Spark</i>; 2/week - <i>Commune</i>.");
    const QString gift = QStringLiteral("<b>Spell-Like Abilities</b> (CL 5)  1/day - <i>Blink</i>.");
    const QString psionic = QStringLiteral("<b>Psionic-Like Abilities</b> (CL 4)  2/day - <i>Mind Thrust</i>.");
    // NPCSLA separates the groups with CRLF, while SBInfo runs them together after the languages
    // line.
    EXPECT_EQ(record.NPCSLA, innate + QStringLiteral("\r\n") + gift + QStringLiteral("\r\n") + psionic);
    EXPECT_EQ(record.SBInfo, QStringLiteral("Languages: .<br>") + innate + gift + psionic);
}

TEST_F(WriterSections, LanguagesAndDeity)
{
    struct Case {
        const char* languages;
        const char* added;
        const char* field;
        const char* front;
    };
    // The language field is trimmed and the added line is appended after ", ". The front text
    // shows only the record's own languages, never the added line.
    const Case cases[] = {
        {" Common, Elven ", "", "Common, Elven", "Languages: Common, Elven.<br>"},
        {"", " Draconic ", "Draconic", "Languages: .<br>"},
        {"Common", "Draconic, Orc", "Common, Draconic, Orc", "Languages: Common.<br>"},
    };
    for (const Case& c : cases) {
        CurrentNPC = NPCRecord();
        CurrentNPC.Languages = QString::fromUtf8(c.languages);
        CurrentNPC.ExtraLines.LanguageLine = QString::fromUtf8(c.added);
        Creatures.assign(1, nullptr);
        clsCreature& record = merge();
        EXPECT_EQ(record.NPCLanguages, QString::fromUtf8(c.field)) << c.languages << c.added;
        EXPECT_EQ(record.SBInfo, QString::fromUtf8(c.front)) << c.languages << c.added;
        EXPECT_EQ(detail("Deity"), "(none)");
    }
    // This merge reuses entry 0 without resetting it; the check reads the text data store, not the
    // record.
    CurrentNPC.Deity = QStringLiteral("Pelor");
    merge();
    EXPECT_EQ(detail("Deity"), "Pelor");
}
