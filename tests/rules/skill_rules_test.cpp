// Skill entries and languages of bundled characters that follow from the rest
// of the block: Jump by the speed the block shows, languages by the first
// level's Intelligence and the ranks of Speak Language, a rogue's skill
// mastery.
#include "core/creature.h"
#include "core/shared_state.h"
#include "equipment/aspects.h"
#include "tests/rules/class_rows_window.h"

#include <QRegularExpression>

namespace {

struct SkillRules : ClassRowsWindow {
    // The block's entry of a skill, such as "Jump +1 (+5 ranks, +3 str)".
    QString entry(const QString& skill) const
    {
        const QRegularExpression pattern(QStringLiteral("\\b%1 [+-]\\d+( \\([^)]*\\))?").arg(skill));
        return pattern.match(line(QStringLiteral("Skills:"))).captured(0);
    }
};

} // namespace

TEST_F(SkillRules, JumpFollowsTheSpeedTheBlockShows)
{
    // The armour the game master picks; Jump ranks are asked for, so Jump shows.
    const struct {
        const char* race;
        const char* rows;
        const char* armour;
        int speed;
        int modifier;
    } cases[] = {
        {"Halfling", "Barbarian 1", "Chainmail", 20, -6}, // fast movement, then medium armour
        {"Gnome", "Barbarian 3", "Breastplate", 20, -6},
        {"Halfling", "Barbarian 2", "Splint Mail", 15, -6}, // no fast movement in heavy armour
        {"Gnome", "Barbarian 1", "Banded Mail", 15, -6},
        {"Human", "Barbarian 2", "None", 40, 4},
        {"Human", "Barbarian 1", "Chainmail", 30, 0},
        {"Human", "Fighter 2", "Splint Mail", 20, -6},
        {"Dwarf", "Fighter 2", "Banded Mail", 20, -6}, // a dwarf keeps its speed in armour
        {"Dwarf", "Barbarian 1", "Chainmail", 30, 0},
    };
    choose("cboSkill", 0, QStringLiteral("Jump"));
    choose("cboSkillRanks", 0, QStringLiteral("4"));
    for (const auto& c : cases) {
        const std::string who = std::string(c.race) + " " + c.rows + " in " + c.armour;
        choose("cboArmor", -1, QString::fromLatin1(c.armour));
        generateRows(QString::fromLatin1(c.race), c.rows, 11);
        expectCleanRun(who);
        EXPECT_TRUE(CreatureRecord(CreatureIndex)->speed.startsWith(QStringLiteral("%1 ft.").arg(c.speed)))
            << who << ": " << CreatureRecord(CreatureIndex)->speed.toStdString();
        const QString jump = entry(QStringLiteral("Jump"));
        ASSERT_FALSE(jump.isEmpty()) << who << ": " << line(QStringLiteral("Skills:")).toStdString();
        if (c.modifier == 0)
            EXPECT_FALSE(jump.contains(QLatin1String(" speed"))) << who << ": " << jump.toStdString();
        else
            EXPECT_TRUE(jump.contains(QStringLiteral("%1%2 speed").arg(c.modifier > 0 ? "+" : "").arg(c.modifier)))
                << who << ": " << jump.toStdString();
        // The rules checker reads the pair the same way (a barbarian in heavy
        // armour is the game master's choice, not a fault of speed or Jump).
        for (const QString& fault : RulesFaults({QString::fromLatin1(c.race), classList(c.rows)}))
            EXPECT_FALSE(fault.contains(QLatin1String("speed")) || fault.contains(QLatin1String("Jump")))
                << who << ": " << fault.toStdString();
    }
}

TEST_F(SkillRules, LanguagesByTheFirstLevelAndEverySpeakLanguageRank)
{
    const struct {
        const char* race;
        const char* rows;
        unsigned seed;
    } cases[] = {
        {"Dwarf", "Bard 5", 22}, // more picks than the dwarven bonus languages
        {"Human", "Bard 5", 22},
        {"Half-Orc", "Bard 8", 11},                     // a low Intelligence
        {"Human", "Wizard 10", 11},                     // Intelligence raised at 4th and 8th level
        {"Halfling", "Rogue 6, Roadwarden Scout 3", 14}, // four cross-class ranks
    };
    for (const auto& c : cases) {
        const std::string who = std::string(c.race) + " " + c.rows;
        generateRows(QString::fromLatin1(c.race), c.rows, c.seed);
        expectCleanRun(who);
        for (const QString& fault : RulesFaults({QString::fromLatin1(c.race), classList(c.rows)}))
            EXPECT_FALSE(fault.contains(QLatin1String("languages"))) << who << ": " << fault.toStdString();
        // The ranks bought stay in the skill line beside the languages they gave.
        for (const NPCSkill& skill : CurrentNPC.Skills) {
            if (skill.SkillName != u"Speak Language" || skill.PointsSpent == 0)
                continue;
            EXPECT_GT(skill.Ranks, 0) << who;
            EXPECT_TRUE(entry(skill.SkillName).startsWith(QStringLiteral("Speak Language +%1").arg(skill.Ranks)))
                << who << ": " << line(QStringLiteral("Skills:")).toStdString();
        }
    }
}

// Skill mastery names 3 + the Intelligence modifier skills the rogue has ranks in.
TEST_F(SkillRules, SkillMasteryNamesItsSkills)
{
    int found = 0;
    for (int level : {10, 13, 16, 19}) {
        for (unsigned seed : {11u, 22u, 33u}) {
            const std::string rows = "Rogue " + std::to_string(level);
            const std::string who = rows + " seed " + std::to_string(seed);
            generateRows(QStringLiteral("Human"), rows, seed);
            expectCleanRun(who);
            // "skill mastery (hide, knowledge (local), tumble)": up to the bracket that closes the first.
            const QString qualities = line(QStringLiteral("Special Qualities:"));
            const qsizetype start = qualities.indexOf(QLatin1String("skill mastery ("));
            if (start < 0)
                continue;
            qsizetype end = start + 15;
            for (int depth = 1; end < qualities.size() && depth > 0; ++end)
                depth += qualities[end] == u'(' ? 1 : qualities[end] == u')' ? -1 : 0;
            const QString mastery = qualities.mid(start + 15, end - start - 16);
            ++found;
            // A rogue's gains go to Dexterity: Intelligence is the score before items.
            int intelligence = CurrentNPC.Stats.Int;
            for (const AspectEntry& aspect : Aspects)
                intelligence -= aspect.Target.compare(QLatin1String("Int"), Qt::CaseInsensitive) == 0 ? aspect.Value : 0;
            // The named skills, each one the rogue has ranks in; the list of
            // qualities may end in this one, its last two joined by "and".
            QStringList ranked;
            int count = 0;
            for (const NPCSkill& skill : CurrentNPC.Skills) {
                if (skill.Ranks <= 0 || skill.SkillName == u"Speak Language")
                    continue;
                const QString name = QRegularExpression::escape(skill.SkillName);
                ranked << name;
                const QRegularExpression named(QStringLiteral("(^|, | and )%1($|, | and )").arg(name),
                                               QRegularExpression::CaseInsensitiveOption);
                count += named.match(mastery).hasMatch() ? 1 : 0;
            }
            const QString item = u'(' + ranked.join(u'|') + u')';
            const QRegularExpression list(QStringLiteral("^%1((, | and )%1)*$").arg(item),
                                          QRegularExpression::CaseInsensitiveOption);
            EXPECT_TRUE(list.match(mastery).hasMatch()) << who << ": " << mastery.toStdString();
            EXPECT_EQ(count, 3 + intelligence / 2 - 5) << who << ": " << mastery.toStdString();
        }
    }
    EXPECT_GT(found, 0);
}
