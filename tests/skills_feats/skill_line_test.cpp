// The skill line of the stat block, its detail and the detail boxes.
#include "core/creature.h"
#include "core/shared_state.h"
#include "designer/text_data_store.h"
#include "equipment/armor_table.h"
#include "platform/forms/forms.h"
#include "skill_engine_fixture.h"
#include "skills_feats/skills/skill_line.h"

#include <QWidget>

namespace {

class SkillLine : public SkillEngine {
protected:
    void SetUp() override
    {
        SkillEngine::SetUp();
        // Slot 0 starts empty, and record() dereferences it, so record() is only valid after a
        // line() call has filled that slot.
        Creatures.assign(1, nullptr);
        DSSList.assign(1, QString());
        FamiliarSkillBonuses.assign(1, ModifierEntry{});
        CurrentNPC.Movement.assign(1, MovementRecord{QStringLiteral("Land"), 30});
        CurrentNPC.RaceSize = QStringLiteral("Medium");
        CurrentNPC.Stats.Wis = 10;
    }
    void TearDown() override
    {
        Creatures.assign(1, nullptr);
        SkillEngine::TearDown();
    }
    // Registers the skill through hold(), which returns its index in CurrentNPC.Skills, then sets
    // the ability part. ACP -99 stands for no penalty: in WhatIsWrittenAndHowItIsSigned, -99 and
    // -198 leave both the total and the text untouched, while -3 is written and counted.
    NPCSkill& add(const char* name, vb::Integer ranks, vb::Integer statBonus = 0, const char* stat = "")
    {
        NPCSkill& s = CurrentNPC.Skills[static_cast<size_t>(hold(QString::fromLatin1(name), ranks))];
        s.StatBonus = statBonus;
        s.SkillStat = QString::fromLatin1(stat);
        s.ACP = -99;
        return s;
    }
    // Renders the skill block of creature 0. noDetail drops the parenthesised parts, and boxes
    // chooses which parts are written.
    static QString line(bool noDetail = false, SkillDetailBoxes boxes = everything())
    {
        return DisplaySkillBlock(0, noDetail, boxes);
    }
    // All seven detail boxes are ticked. An empty {} clears every box, and then some parts (size,
    // speed) also leave the total.
    static SkillDetailBoxes everything() { return {true, true, true, true, true, true, true}; }
    static const clsCreature& record() { return *Creatures[0]; }
};

} // namespace

// A Small size adds +4 to Hide, so 4 ranks + 2 dex + 4 size gives +10.
TEST_F(SkillLine, HideOfASmallCharacterWithAndWithoutDetail)
{
    CurrentNPC.RaceSize = QStringLiteral("Small");
    add("Hide", 4, 2, "Dex");
    EXPECT_EQ(line(), "Hide +10 (+4 ranks, +2 dex, +4 size).");
    // With every box cleared, the size part drops out of the total as well: 4 + 2 = 6.
    EXPECT_EQ(line(false, {}), "Hide +6.");
    // noDetail hides the parentheses but, unlike cleared boxes, keeps the size bonus in the total.
    EXPECT_EQ(line(true), "Hide +10."); // no parentheses, the size still counts
}

TEST_F(SkillLine, WhatIsWrittenAndHowItIsSigned)
{
    const struct {
        vb::Integer ranks, statBonus, acp, synergy;
        const char* expected;
    } cases[] = {
        {0, 3, -99, 0, ""},                                      // untrained: ability alone
        {1, -1, -99, 0, ""},                                     // a total of 0
        {1, 2, -3, 0, "Climb +0 (+1 ranks, +2 str, -3 acp)."},   // the penalty may bring it to 0
        {2, 0, -3, 2, "Climb +1 (+2 ranks, +2 synergy, -3 acp)."},
        {3, 0, -198, 0, "Climb +3 (+3 ranks)."},
    };
    for (const auto& c : cases) {
        // Each case starts from one empty skill entry, so Climb never piles up across cases. An
        // empty expected string means the skill is left off the line entirely.
        CurrentNPC.Skills.assign(1, NPCSkill{});
        NPCSkill& climb = add("Climb", c.ranks, c.statBonus, "Str");
        climb.ACP = c.acp;
        climb.SynergyBonus = c.synergy;
        EXPECT_EQ(line(), QString::fromLatin1(c.expected)) << c.ranks << " " << c.acp;
    }
}

// The cases fit 30 ft. giving 0, -6 for each 10 ft. below and +4 for each 10 ft. above: 100 ft. is
// seven steps up, so +28. The adjustment is added before armour slows the result, so 20 + 10 in
// medium armour is slowed to 20 and gives -6. Heavy armour gives -6 for both 15 and 20 ft.
TEST_F(SkillLine, JumpByTheSpeedTheBlockShows)
{
    // Armour: 0 none, 2 medium, 3 heavy. Bonuses such as fast movement add to
    // the speed before armour slows it, as on the speed line.
    const struct {
        vb::Integer speed, adjustment, armour;
        bool keepsSpeed;
        vb::Integer modifier;
    } cases[] = {
        {10, 0, 0, false, -12}, {20, 0, 0, false, -6}, {20, 10, 0, false, 0},  {40, 0, 0, false, 4},
        {100, 0, 0, false, 28}, {110, 0, 0, false, 32}, {150, 0, 0, false, 48},
        {20, 10, 2, false, -6}, // a Small barbarian in medium armour: 30 ft. slowed to 20
        {30, 10, 2, false, 0},  // a human one: 40 ft. slowed to 30
        {20, 0, 3, false, -6},  // 15 ft.
        {30, 0, 3, false, -6},  // 20 ft.
        {20, 10, 2, true, 0},   // a race that keeps its speed in armour
    };
    // ArmorTable index equals ArmorType, so an item whose ID is "2" resolves to the medium entry
    // of the table.
    ArmorTable.assign(4, ArmorItem());
    for (vb::Integer type = 0; type < 4; ++type)
        ArmorTable[static_cast<std::size_t>(type)].ArmorType = type;
    for (const auto& c : cases) {
        CurrentNPC.Skills.assign(1, NPCSkill{});
        add("Jump", 4);
        CurrentNPC.Movement[0].Speed = c.speed;
        CurrentNPC.Movement[0].SpeedModifier = c.adjustment;
        CurrentNPC.ArmorItems.clear();
        if (c.armour > 0) {
            NPCArmor worn;
            worn.Type = QStringLiteral("Armor");
            worn.ID = QString::number(c.armour);
            CurrentNPC.ArmorItems.push_back(worn);
        }
        // When ArmoredSpeed is set, armour leaves the speed alone: 20 + 10 in medium armour stays
        // 30, so the modifier is 0.
        NPC().ArmoredSpeed = vb::flag(c.keepsSpeed);
        // The expected text is formatted with CorrectNumber, the same formatter as the modifier,
        // so its signs match the block. A modifier of 0 writes no speed part at all.
        const QString speed = c.modifier ? QStringLiteral(", %1 speed").arg(CorrectNumber(c.modifier, 0)) : QString();
        EXPECT_EQ(line(), QStringLiteral("Jump %1 (+4 ranks%2).").arg(CorrectNumber(4 + c.modifier, 0), speed))
            << c.speed << " + " << c.adjustment << " in armour " << c.armour;
    }
    // These globals outlive the test, so the flag and the table are reset here.
    NPC().ArmoredSpeed = vb::False;
    ArmorTable.clear();
    // Without detail boxes the speed modifier is not added, leaving the 4 ranks alone.
    EXPECT_EQ(line(false, {}), "Jump +4."); // the speed counts only with the detail
}

// Spot is written to the record even when it is not held: Wis 15 gives +2. With NoSkills set, the
// line is empty and both record fields read "0".
TEST_F(SkillLine, ListenAndSpotGoToTheRecord)
{
    const struct {
        bool noSkills;
        vb::Integer wisdom;
        const char* listen;
        const char* spot;
        const char* line;
    } cases[] = {
        {false, 10, "+3", "+0", "Listen +3."},
        {false, 15, "+3", "+2", "Listen +3."},
        {true, 15, "0", "0", ""},
    };
    for (const auto& c : cases) {
        // Slot 0 is emptied before each case so the record checked below is the one this case's
        // line() produced.
        Creatures.assign(1, nullptr);
        CurrentNPC.Skills.assign(1, NPCSkill{});
        add("Listen", 3);
        NPC().NoSkills = vb::flag(c.noSkills);
        CurrentNPC.Stats.Wis = c.wisdom;
        EXPECT_EQ(line(false, {}), QString::fromLatin1(c.line));
        EXPECT_EQ(record().Listen, QString::fromLatin1(c.listen));
        EXPECT_EQ(record().Spot, QString::fromLatin1(c.spot));
    }
}

TEST_F(SkillLine, AppraiseNotesItsCraftsOutsideTheDetail)
{
    // Craft skills with 5 and 6 ranks are noted as +4 inside Appraise; Masonry at 4 ranks is not.
    // The note does not change the Appraise total of +2, and it still appears with noDetail.
    add("Appraise", 2);
    add("Craft (Alchemy)", 5);
    add("Craft (Pottery)", 6);
    add("Craft (Masonry)", 4);
    EXPECT_EQ(line(false, {true}),
              "Appraise +2 (+4 alchemy, +4 pottery), Craft (Alchemy) +5, Craft (Pottery) +6, Craft (Masonry) +4.");
    EXPECT_TRUE(line(true).startsWith(u"Appraise +2 (+4 alchemy, +4 pottery), Craft (Alchemy) +5,"));
}

TEST_F(SkillLine, ABonusWithoutRanksIsWrittenWhateverTheSkillFileMarks)
{
    // Field3 marks one skill Trained and the other Untrained. Both are still written with 0 ranks,
    // because 5 competence + 1 dex gives +6.
    table({{"Sleight of Hand", "Dex"}, {"Move Silently", "Dex"}});
    SkillTable[0].Field3 = QStringLiteral("Trained");
    SkillTable[1].Field3 = QStringLiteral("Untrained");
    for (const char* name : {"Sleight of Hand", "Move Silently"})
        add(name, 0, 1, "Dex").CompBonus = 5;
    EXPECT_EQ(line(false, {}), "Sleight of Hand +6, Move Silently +6.");
}

TEST_F(SkillLine, TheDisplayListLimitsOneLine)
{
    add("Hide", 1);
    add("Spot", 2);
    add("Listen", 3);
    // Matching ignores case ("listen" finds Listen), and the output keeps the skill-list order,
    // not the list's order.
    DSSList = {QStringLiteral("listen"), QStringLiteral("Hide")};
    EXPECT_EQ(line(false, {}), "Hide +1, Listen +3.");
    EXPECT_EQ(record().Spot, "+2"); // set before the list is consulted
    // The list is used up by one line: it is reset to a single empty entry, so the next call
    // writes every skill.
    EXPECT_EQ(DSSList, std::vector<QString>{QString()});
    EXPECT_EQ(line(false, {}), "Hide +1, Spot +2, Listen +3.");
}

TEST_F(SkillLine, MiscellaneousFeatAndFamiliarParts)
{
    NPCSkill& spot = add("Spot", 1, 1, "Wis");
    spot.CompBonus = 2;
    spot.RaceBonus = 1;
    spot.FeatBonus = 2;
    spot.FeatBonusDetail = QStringLiteral("+2 Alertness");
    FamiliarSkillBonuses = {{QStringLiteral("Spot"), QStringLiteral("spot"), QStringLiteral("in shadows"), 3}};
    // The total is 1 + 1 + 2 + 1 + 2 = 7. The familiar entry adds its 3 only in a separate
    // condition part: 7 + 3 = 10 "in shadows".
    EXPECT_EQ(line(), "Spot +7 (+1 ranks, +1 wis, +2 competence, +1 racial, +2 alertness)(+10 in shadows).");
}

// Ticking SkillDetailLevel sets all six part boxes. Clearing it clears five of them but leaves
// CheckRanks ticked.
TEST_F(SkillLine, AllSkillDetailsSetsTheSixBoxes)
{
    QWidget window;
    forms::Form form(&window);
    for (const char* name : {"SkillDetailLevel", "CheckRanks", "CheckStat", "CheckMisc", "CheckSynergy", "CheckACP",
                             "CheckFeat"})
        form.add<forms::CheckBox>(QString::fromLatin1(name));
    const auto value = [&form](const char* name) {
        return form.findControl<forms::CheckBox>(QString::fromLatin1(name))->Value();
    };
    form.findControl<forms::CheckBox>(QStringLiteral("SkillDetailLevel"))->setValue(1);
    SkillDetailLevel_Click(form);
    for (const char* name : {"CheckRanks", "CheckStat", "CheckMisc", "CheckSynergy", "CheckACP", "CheckFeat"})
        EXPECT_EQ(value(name), 1) << name;
    // skillDetailBoxes reads its flags from the form's check boxes, so the feat box follows
    // CheckFeat.
    EXPECT_TRUE(skillDetailBoxes(&form).feat);

    form.findControl<forms::CheckBox>(QStringLiteral("SkillDetailLevel"))->setValue(0);
    SkillDetailLevel_Click(form);
    for (const char* name : {"CheckStat", "CheckMisc", "CheckSynergy", "CheckACP", "CheckFeat"})
        EXPECT_EQ(value(name), 0) << name;
    EXPECT_EQ(value("CheckRanks"), 1);
}
