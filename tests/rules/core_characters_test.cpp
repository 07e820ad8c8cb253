// "Generate NPC" on the bundled setting for every core class at several levels
// and for every core race: no script error, and the class tables show in the
// hit dice, base attack, base saves and hit points.
#include "equipment/aspects.h"
#include "startup/rule_tables/feat_table.h"
#include "tests/rules/rules_window.h"
#include "tests/rules/seeded_random.h"

#include <QRegularExpression>

namespace {

// Holds one core class's row: the hit die size, the base attack progression and whether each of
// the three base saves follows the good progression. attackAt and saveAt turn a row into expected
// numbers for a given level.
struct ClassTable {
    const char* name;
    int die;
    enum { Poor, Average, Good } attack;
    bool fort, reflex, will;
};

// Indexed by the first test parameter, which runs over 0 to the array's size, so adding a row adds
// four test cases without further changes.
const ClassTable ClassTables[] = {
    {"Barbarian", 12, ClassTable::Good, true, false, false},
    {"Bard", 6, ClassTable::Average, false, true, true},
    {"Cleric", 8, ClassTable::Average, true, false, true},
    {"Druid", 8, ClassTable::Average, true, false, true},
    {"Fighter", 10, ClassTable::Good, true, false, false},
    {"Monk", 8, ClassTable::Average, true, true, true},
    {"Paladin", 10, ClassTable::Good, true, false, false},
    {"Ranger", 8, ClassTable::Good, true, true, false},
    {"Rogue", 6, ClassTable::Average, false, true, false},
    {"Sorcerer", 4, ClassTable::Poor, false, false, true},
    {"Wizard", 4, ClassTable::Poor, false, false, true},
};

// Turns the row's progression into base attack with integer division. Good gives the level itself;
// Average gives three quarters rounded down (level 5 → 15/4 = 3, level 10 → 7, level 20 → 15);
// Poor gives half rounded down (level 5 → 2, level 20 → 10).
int attackAt(const ClassTable& table, int level)
{
    switch (table.attack) {
    case ClassTable::Good:
        return level;
    case ClassTable::Average:
        return level * 3 / 4;
    default:
        return level / 2;
    }
}

// Counts the current character's feats whose name matches exactly, with case mattering. A feat
// taken twice counts 2, and an absent feat gives 0, so callers can test both presence and repeats.
int featCount(const char* name)
{
    int n = 0;
    for (const NPCFeat& taken : CurrentNPC.Feats)
        n += taken.FeatName == QString::fromLatin1(name) ? 1 : 0;
    return n;
}

// Good saves start at 2 and add half the level (level 1 → 2, 5 → 4, 20 → 12). Poor saves are a
// third of the level rounded down (level 1 → 0, 5 → 1, 20 → 6).
int saveAt(bool good, int level) { return good ? 2 + level / 2 : level / 3; }

struct CoreCharacters : BundledRulesWindow {
    // Bonuses to a base save from feats and typed bonuses (race, items).
    static int saveExtras(const char* aspect, const char* feat)
    {
        // The result is added to saveAt's base so the tests compare the full save total rather
        // than the class part alone.
        int extra = 0;
        // Typed bonuses name the save as target, or as the kind of a source's bonus
        // (a familiar's gift).
        for (const AspectEntry& entry : Aspects) {
            // The comparison ignores case. Because the two tests are joined by "or", an entry
            // naming the save in both fields adds its value once, not twice.
            if (entry.Target.compare(QString::fromLatin1(aspect), Qt::CaseInsensitive) == 0
                || entry.BonusType.compare(QString::fromLatin1(aspect), Qt::CaseInsensitive) == 0)
                extra += entry.Value;
        }
        // Every copy of the named feat adds 2, so a feat held twice would add 4.
        for (const NPCFeat& taken : CurrentNPC.Feats) {
            if (taken.FeatName == QString::fromLatin1(feat))
                extra += 2;
        }
        return extra;
    }
};

// The parameter is (index into ClassTables, character level).
struct ClassLevels : CoreCharacters, ::testing::WithParamInterface<std::tuple<int, int>> {};

} // namespace

TEST_P(ClassLevels, FollowTheClassTables)
{
    const ClassTable& table = ClassTables[std::get<0>(GetParam())];
    const int level = std::get<1>(GetParam());
    const std::string what = std::string(table.name) + " " + std::to_string(level);
    // The race is always Human, so that only the class and level vary between cases.
    generate(QStringLiteral("Human"), QString::fromLatin1(table.name), level);
    expectCleanRun(what);

    // A single-class character has only the first slot filled.
    const ClassSlot& slot = CurrentNPC.ClassSlots[0];
    // Level 5 Fighter expects "5d10"; level 20 Wizard expects "20d4".
    EXPECT_EQ(slot.HitDice, QStringLiteral("%1d%2").arg(level).arg(table.die)) << what;
    // The slot's hit points must lie between one per die and the die's maximum per level, so the
    // bounds leave out the Constitution bonus. For Wizard 20 the range is 20 to 80.
    EXPECT_GE(slot.HitPoints, level) << what;
    EXPECT_LE(slot.HitPoints, level * table.die) << what;
    EXPECT_EQ(CurrentNPC.BAB, attackAt(table, level)) << what;
    // Expected Fortitude is the base plus bonuses. A level 5 Cleric expects 2 + 5/2 = 4 plus
    // whatever saveExtras finds.
    EXPECT_EQ(CurrentNPC.Saves.Fort.Value, saveAt(table.fort, level) + saveExtras("Fort", "Great Fortitude")) << what;
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, saveAt(table.reflex, level) + saveExtras("Ref", "Lightning Reflexes"))
        << what;
    EXPECT_EQ(CurrentNPC.Saves.Will.Value, saveAt(table.will, level) + saveExtras("Will", "Iron Will")) << what;

    // The block's hit dice name the dice and the hit points with the Constitution bonus.
    const int con = CurrentNPC.Stats.Con / 2 - 5;
    // The Constitution modifier is Con/2 − 5 (Con 9 → −1, Con 14 → 2). Each level gets that
    // modifier, the total is floored at one point per level, and then the character-wide extra hit
    // points are added. For example, Wizard 5 with slot HP 6 and Con 8 gives 6 − 5 = 1, which the
    // floor lifts to 5.
    const int hp = std::max(level, slot.HitPoints + con * level) + CurrentNPC.HitPoints; // Toughness, a toad familiar
    EXPECT_TRUE(block().contains(QStringLiteral("%1d%2").arg(level).arg(table.die))) << what << block().toStdString();
    // The expected text is the total in parentheses, exactly as "(HP 23)".
    EXPECT_TRUE(block().contains(QStringLiteral("(HP %1)").arg(hp))) << what << block().toStdString();
}

// Eleven classes at four levels make 44 cases. The lambda names each case after its class and
// level, as "Fighter_5".
INSTANTIATE_TEST_SUITE_P(CoreClasses, ClassLevels,
                         ::testing::Combine(::testing::Range(0, int(std::size(ClassTables))), ::testing::Values(1, 5, 10, 20)),
                         [](const auto& info) {
                             return std::string(ClassTables[std::get<0>(info.param)].name) + "_"
                                 + std::to_string(std::get<1>(info.param));
                         });

struct RaceTable {
    const char* name;
    int speed; // before armour
    const char* language;
    const char* skill; // with its racial bonus
    int skillBonus;
};

// Makes gtest print the race's name for a failing parameter instead of the struct's raw bytes.
void PrintTo(const RaceTable& race, std::ostream* out) { *out << race.name; }

struct Races : CoreCharacters, ::testing::WithParamInterface<RaceTable> {};

TEST_P(Races, ShowTheirNameSpeedAndLanguages)
{
    const RaceTable race = GetParam();
    // Every race is built as a first-level Fighter, so that only the race differs between cases.
    generate(QString::fromLatin1(race.name), QStringLiteral("Fighter"), 1);
    expectCleanRun(race.name);
    EXPECT_EQ(CurrentNPC.TemplateInfo.RaceNameOriginal, QString::fromLatin1(race.name));
    EXPECT_TRUE(block().contains(QString::fromLatin1(race.name) + QStringLiteral(" Fighter"))) << block().toStdString();
    // Reads the first movement entry, so it relies on at least one entry being present.
    EXPECT_EQ(CurrentNPC.Movement.front().Speed, race.speed) << race.name;
    EXPECT_TRUE(block().contains(QString::fromLatin1(race.language))) << race.name << block().toStdString();
    // Stays 0 when the skill is not found. A row expecting 0 therefore passes whether the skill is
    // listed without a bonus or not listed at all. If the skill appears more than once, the last
    // match wins.
    int bonus = 0;
    for (const NPCSkill& skill : CurrentNPC.Skills) {
        if (skill.SkillName == QString::fromLatin1(race.skill))
            bonus = skill.RaceBonus;
    }
    EXPECT_EQ(bonus, race.skillBonus) << race.name << " " << race.skill;
}

// The name lambda removes hyphens ("Half-Elf" → "HalfElf"), because gtest test names may only
// contain letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(CoreRaces, Races,
                         ::testing::Values(RaceTable{"Human", 30, "Common", "Listen", 0},
                                           RaceTable{"Dwarf", 20, "Dwarven", "Listen", 0},
                                           RaceTable{"Elf", 30, "Elven", "Spot", 2},
                                           RaceTable{"Gnome", 20, "Gnome", "Listen", 2},
                                           RaceTable{"Half-Elf", 30, "Elven", "Diplomacy", 2},
                                           RaceTable{"Halfling", 20, "Halfling", "Climb", 2},
                                           RaceTable{"Half-Orc", 30, "Orc", "Listen", 0},
                                           RaceTable{"Orc", 30, "Orc", "Listen", 0}),
                         [](const auto& info) { return QString::fromLatin1(info.param.name).remove(u'-').toStdString(); });

TEST_F(CoreCharacters, AFighterWizardAddsBothClasses)
{
    // Row 1 is the second class row. It is set before generate fills the first row with Fighter 5.
    choose("cboClassSelection", 1, QStringLiteral("Wizard"));
    choose("cboClassLevel", 1, QStringLiteral("5"));
    generate(QStringLiteral("Human"), QStringLiteral("Fighter"), 5);
    expectCleanRun("fighter 5 / wizard 5");
    EXPECT_EQ(CurrentNPC.ClassSlots[0].HitDice, QStringLiteral("5d10"));
    EXPECT_EQ(CurrentNPC.ClassSlots[1].HitDice, QStringLiteral("5d4"));
    // Fighter's good progression gives 5, and Wizard's poor progression gives 5/2 = 2.
    EXPECT_EQ(CurrentNPC.BAB, 5 + 2);
    // Fighter's poor Will at level 5 is 5/3 = 1, and Wizard's good Will is 2 + 5/2 = 4.
    EXPECT_EQ(CurrentNPC.Saves.Will.Value, 1 + 4 + saveExtras("Will", "Iron Will"));
    // Levels 1, 3, 6, 9; human; fighter bonus at 1, 2, 4; Scribe Scroll; wizard bonus at 5.
    EXPECT_EQ(CurrentNPC.Feats.size(), 10u);
}

TEST_F(CoreCharacters, ClassFeaturesShowAtTheirLevels)
{
    const struct {
        const char* cls;
        int level;
        const char* shown;
    } cases[] = {
        {"Rogue", 5, "sneak attack +3d6"},
        {"Barbarian", 8, "rage 3/day"},
        {"Barbarian", 10, "damage reduction 2/\u2014"},
        {"Paladin", 5, "smite evil 2/day"},
        {"Monk", 9, "improved evasion"},
        {"Druid", 7, "wild shape 3/day"},
        {"Bard", 8, "inspire courage +2"},
    };
    for (const auto& c : cases) {
        generate(QStringLiteral("Human"), QString::fromLatin1(c.cls), c.level);
        expectCleanRun(c.cls);
        // Both the block and the expected text go through this comparison. The block is
        // lowercased, so the case strings must be written in lowercase. The dash in the damage
        // reduction line is built from UTF-8.
        EXPECT_TRUE(block().toLower().contains(QString::fromUtf8(c.shown))) << c.cls << " " << c.level << "\n"
                                                                             << block().toStdString();
    }
}

namespace {

// The prerequisites of a held feat that the character fails: other feats,
// ability scores and base attack.
QStringList unmetPrerequisites(const NPCFeat& taken)
{
    // Looks through every feat table row with the held feat's name. Each row's prerequisite list
    // is split on ':' into clauses, and each clause is split on '='. A clause with key "bab=6" is
    // met when base attack is at least 6. "rf" needs the named feat to be held. "stat" compares
    // the ability in the second part with the number in the third. Any other key counts as met.
    QStringList unmet;
    for (const FeatTableEntry& feat : FeatTable) {
        if (feat.Name != taken.FeatName)
            continue;
        for (const QString& clause : feat.PrereqList.split(u':', Qt::SkipEmptyParts)) {
            const QStringList parts = clause.split(u'=');
            const QString key = parts[0].trimmed().toLower();
            bool met = true;
            if (key == u"rf")
                met = featCount(parts[1].toLatin1().constData()) > 0;
            else if (key == u"bab")
                met = CurrentNPC.BAB >= parts[1].toInt();
            else if (key == u"stat") {
                const AbilityScores& s = CurrentNPC.Stats;
                const QString ability = parts[1].toLower();
                // Any ability name other than str, dex, con, int or wis is read as Charisma.
                const int score = ability == u"str" ? s.Str : ability == u"dex" ? s.Dex : ability == u"con" ? s.Con
                    : ability == u"int" ? s.Int : ability == u"wis" ? s.Wis : s.Cha;
                met = score >= parts[2].toInt();
            }
            // Records the feat name followed by the raw clause text, so a failure message shows
            // which requirement failed.
            if (!met)
                unmet << taken.FeatName + u' ' + clause;
        }
    }
    return unmet;
}

// Used only to build failure messages listing every feat held.
QString featNames()
{
    QStringList names;
    for (const NPCFeat& taken : CurrentNPC.Feats)
        names << taken.FeatName;
    return names.join(u", ");
}

} // namespace

TEST_F(CoreCharacters, FeatsFollowLevelRaceAndClass)
{
    const struct {
        const char* race;
        const char* cls;
        int level;
        // A case with -1 skips the count check and keeps only the granted-feat check.
        int feats; // -1: a class feat the character drew already may not be granted again
        const char* granted;
    } cases[] = {
        {"Human", "Fighter", 1, 3, ""}, // first level, human, fighter bonus
        {"Dwarf", "Fighter", 1, 2, ""},
        {"Human", "Fighter", 6, 8, ""}, // levels 1, 3, 6; human; bonus at 1, 2, 4, 6
        {"Half-Orc", "Fighter", 12, 12, ""},
        {"Human", "Cleric", 3, 3, ""},
        {"Gnome", "Rogue", 9, 4, ""},
        {"Elf", "Wizard", 1, 2, "Scribe Scroll"},
        {"Elf", "Wizard", 5, 4, "Scribe Scroll"}, // levels 1, 3; Scribe Scroll; bonus at 5
        {"Halfling", "Monk", 2, 4, "Improved Unarmed Strike"}, // level 1; unarmed strike; bonus at 1, 2
        {"Dwarf", "Ranger", 3, -1, "Track|Endurance"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.race) + " " + c.cls + " " + std::to_string(c.level);
        generate(QString::fromLatin1(c.race), QString::fromLatin1(c.cls), c.level);
        expectCleanRun(what);
        // The War domain grants Weapon Focus besides the drawn feats.
        const int war = CurrentNPC.ClassSlots[0].Domains.contains(QStringLiteral("War"), Qt::CaseInsensitive) ? 1 : 0;
        // For example, Human Fighter 6 expects 8: three level feats, one human feat and four
        // fighter bonus feats, plus one more when a War domain is present.
        if (c.feats >= 0)
            EXPECT_EQ(int(CurrentNPC.Feats.size()), c.feats + war) << what << ": " << featNames().toStdString();
        // Several required feats are separated by '|'. An empty string splits into nothing, so
        // that case checks no granted feats.
        for (const QString& feat : QString::fromLatin1(c.granted).split(u'|', Qt::SkipEmptyParts))
            EXPECT_GT(featCount(feat.toLatin1().constData()), 0) << what << " lacks " << feat.toStdString();
        EXPECT_TRUE(block().contains(QStringLiteral("Feats"))) << what << "\n" << block().toStdString();
        // Every feat held must appear by name somewhere in the block.
        for (const NPCFeat& taken : CurrentNPC.Feats)
            EXPECT_TRUE(block().contains(taken.FeatName)) << what << " " << taken.FeatName.toStdString();
    }
}

// Fighter appears three times, so its feats are drawn three separate times.
TEST_F(CoreCharacters, DrawnFeatsMeetTheirPrerequisites)
{
    // Classes whose feats are all drawn: none is granted without its prerequisites.
    for (const char* cls : {"Fighter", "Barbarian", "Paladin", "Rogue", "Fighter", "Fighter"}) {
        generate(QStringLiteral("Human"), QString::fromLatin1(cls), 12);
        expectCleanRun(cls);
        // The streamed message, which calls unmetPrerequisites again, is built only when the
        // expectation fails.
        for (const NPCFeat& taken : CurrentNPC.Feats)
            EXPECT_TRUE(unmetPrerequisites(taken).isEmpty())
                << cls << ": " << unmetPrerequisites(taken).join(u", ").toStdString() << " in " << featNames().toStdString();
    }
}

TEST_F(CoreCharacters, FeatEffectsShowInTheBlock)
{
    // The first three feat designer rows are fixed to these feats before generating.
    combo("cboFeatDesigner", 0).setText(QStringLiteral("Improved Initiative"));
    combo("cboFeatDesigner", 1).setText(QStringLiteral("Toughness"));
    combo("cboFeatDesigner", 2).setText(QStringLiteral("Weapon Focus"));
    generate(QStringLiteral("Human"), QStringLiteral("Fighter"), 4);
    expectCleanRun("human fighter 4");
    // The test stops here, because the initiative check below assumes the +4 from this feat.
    ASSERT_EQ(featCount("Improved Initiative"), 1) << featNames().toStdString();
    const int dex = CurrentNPC.Stats.Dex / 2 - 5;
    // Adds "+" only for totals of zero or more; a negative total carries its own minus sign. Dex
    // 12 gives modifier 1, so the block must show "Initiative: +5". Dex 1 gives −5 + 4, so the
    // block must show "Initiative: -1".
    EXPECT_TRUE(block().contains(QStringLiteral("Initiative: %1%2").arg(dex + 4 >= 0 ? "+" : "").arg(dex + 4)))
        << block().toStdString();
    const int con = CurrentNPC.Stats.Con / 2 - 5;
    // Adds 3 hit points per Toughness taken. Unlike the class-table test, there is no floor of one
    // point per level.
    const int hp = CurrentNPC.ClassSlots[0].HitPoints + con * 4 + 3 * featCount("Toughness");
    EXPECT_TRUE(block().contains(QStringLiteral("(HP %1)").arg(hp))) << block().toStdString();
    // Weapon Focus names its weapon (a fighter may take two), which the
    // fighter carries with +1 to hit.
    QStringList focus;
    for (const NPCFeat& taken : CurrentNPC.Feats) {
        if (taken.FeatName == u"Weapon Focus")
            focus << taken.FeatDetail;
    }
    ASSERT_FALSE(focus.isEmpty()) << featNames().toStdString();
    // Takes the text after the first "Feats:" up to the end of that line; the attack line is taken
    // the same way.
    const QString featLine = block().section(QStringLiteral("Feats:"), 1, 1).section(u'\n', 0, 0);
    const QString attackLine = block().section(QStringLiteral("Attack:"), 1, 1).section(u'\n', 0, 0);
    for (const QString& weapon : focus) {
        EXPECT_FALSE(weapon.isEmpty());
        EXPECT_TRUE(featLine.contains(weapon)) << weapon.toStdString() << " in " << featLine.toStdString();
        // The weapon must appear in the feat line with exact case, but in the attack line case is
        // ignored.
        EXPECT_TRUE(attackLine.contains(weapon, Qt::CaseInsensitive)) << weapon.toStdString() << " in " << attackLine.toStdString();
        // Starts at −1 so that a focused weapon the character does not carry fails the check. If
        // several items share the name, the last one wins.
        int bonus = -1;
        for (const NPCWeapon& item : CurrentNPC.WeaponItems) {
            if (item.BaseName == weapon)
                bonus = item.AttackBonus;
        }
        EXPECT_EQ(bonus, 1) << weapon.toStdString();
    }
}

TEST_F(CoreCharacters, TurningAndStunningFeatsRaiseTheirUses)
{
    // Extra Turning: four more attempts than 3 + the Charisma modifier, each
    // time it is taken (a human's two first-level feats may both be it).
    combo("cboFeatDesigner", 0).setText(QStringLiteral("Extra Turning"));
    generate(QStringLiteral("Human"), QStringLiteral("Cleric"), 1);
    expectCleanRun("cleric 1");
    const int taken = featCount("Extra Turning");
    ASSERT_GE(taken, 1) << featNames().toStdString();
    // Uses 3 plus the Charisma modifier, never counting it below −2, plus 4 per Extra Turning
    // taken. Cha 14 with one Extra Turning gives 3 + 2 + 4 = 9. Cha 3 gives modifier −4, which is
    // raised to −2.
    const int uses = 3 + std::max(CurrentNPC.Stats.Cha / 2 - 5, -2) + 4 * taken;
    EXPECT_TRUE(block().contains(QStringLiteral("undead %1/day").arg(uses), Qt::CaseInsensitive)) << block().toStdString();

    // A monk stuns once a day per monk level once it has the feat.
    combo("cboFeatDesigner", 0).setText(QStringLiteral("Random"));
    // Four runs give several chances to draw Stunning Fist. A run without the feat checks nothing,
    // and a monk 4 that has it must show 4/day.
    for (int run = 0; run < 4; ++run) {
        generate(QStringLiteral("Human"), QStringLiteral("Monk"), 4);
        expectCleanRun("monk 4");
        if (featCount("Stunning Fist") > 0)
            EXPECT_TRUE(block().contains(QStringLiteral("stunning fist 4/day"), Qt::CaseInsensitive)) << block().toStdString();
    }
}

TEST_F(CoreCharacters, ClericsShowTheAuraOfTheirAlignment)
{
    const struct {
        const char* alignment;
        const char* race;
        int level;
        unsigned seed;
        const char* aura; // empty: no aura line
    } cases[] = {
        {"Lawful Good", "Human", 3, 1, "Aura: aura of law and good"},
        {"Chaotic Evil", "Human", 3, 1, "Aura: aura of chaos and evil"},
        {"Chaotic Evil", "Half-Elf", 20, 22, "Aura: aura of chaos and evil"},
        {"Neutral Good", "Human", 3, 1, "Aura: aura of good"},
        {"Lawful Neutral", "Human", 3, 1, "Aura: aura of law"},
        {"Neutral", "Human", 3, 1, ""},
    };
    for (const auto& c : cases) {
        // Seeds the random source per case, so each alignment and race gives the same character on
        // every run.
        randomness::setSource(std::make_unique<SeededRandom>(c.seed));
        choose("cboAlignment", -1, QString::fromLatin1(c.alignment));
        generate(QString::fromLatin1(c.race), QStringLiteral("Cleric"), c.level);
        expectCleanRun(c.alignment);
        // A non-empty aura must appear verbatim. An empty one means no "Aura:" line may appear at
        // all.
        if (*c.aura)
            EXPECT_TRUE(block().contains(QString::fromLatin1(c.aura))) << c.alignment << "\n" << block().toStdString();
        else
            EXPECT_FALSE(block().contains(QStringLiteral("Aura:"))) << block().toStdString();
        // The aura must never be listed among special qualities, whatever the alignment.
        EXPECT_FALSE(block().contains(QStringLiteral("Special Qualities: aura"))) << block().toStdString();
    }
    // Reached even when an expectation above fails, because EXPECT_* does not leave the test
    // early.
    randomness::setSource(nullptr);
}
