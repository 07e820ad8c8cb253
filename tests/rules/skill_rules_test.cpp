// Skill entries of bundled characters that follow from the rest of the block:
// Jump by the speed the block shows, and a language for every rank of Speak
// Language.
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

TEST_F(SkillRules, JumpFollowsTheSpeedTheArmourLeaves)
{
    const struct {
        const char* race;
        const char* rows;
        unsigned seed;
    } cases[] = {
        {"Human", "Fighter 2", 42}, // 20 ft. in armour
        {"Dwarf", "Fighter 2", 42},
        {"Halfling", "Fighter 4", 11},
        {"Human", "Barbarian 3", 11}, // fast movement
        {"Human", "Monk 6", 11},
    };
    for (const auto& c : cases) {
        const std::string who = std::string(c.race) + " " + c.rows;
        generateRows(QString::fromLatin1(c.race), c.rows, c.seed);
        expectCleanRun(who);
        const QString jump = entry(QStringLiteral("Jump"));
        if (jump.isEmpty())
            continue;
        const int speed = QRegularExpression(QStringLiteral("(\\d+) ft\\."))
                              .match(CreatureRecord(CreatureIndex)->speed)
                              .captured(1)
                              .toInt();
        const int modifier = speed <= 10 ? -12 : speed <= 20 ? -6 : speed <= 30 ? 0 : 4 * ((speed - 21) / 10);
        if (modifier == 0)
            EXPECT_FALSE(jump.contains(QLatin1String(" speed"))) << who << ": " << jump.toStdString();
        else
            EXPECT_TRUE(jump.contains(QStringLiteral("%1%2 speed").arg(modifier > 0 ? "+" : "").arg(modifier)))
                << who << " at " << speed << " ft.: " << jump.toStdString();
    }
}

TEST_F(SkillRules, EverySpeakLanguageRankIsALanguage)
{
    const struct {
        const char* race;
        const char* rows;
        unsigned seed;
        int raceLanguages;
    } cases[] = {
        {"Dwarf", "Bard 5", 22, 2}, // more picks than the dwarven bonus languages
        {"Human", "Bard 5", 22, 1},
        {"Half-Orc", "Bard 8", 11, 2}, // a low Intelligence
    };
    for (const auto& c : cases) {
        const std::string who = std::string(c.race) + " " + c.rows;
        generateRows(QString::fromLatin1(c.race), c.rows, c.seed);
        expectCleanRun(who);
        int ranks = 0;
        for (const NPCSkill& skill : CurrentNPC.Skills)
            ranks += skill.SkillName == u"Speak Language" ? skill.PointsSpent : 0;
        int intelligence = CurrentNPC.Stats.Int; // as the languages found it, before items
        for (const AspectEntry& entry : Aspects)
            intelligence -= entry.Target.compare(QLatin1String("Int"), Qt::CaseInsensitive) == 0 ? entry.Value : 0;
        const int expected = c.raceLanguages + std::max(0, intelligence / 2 - 5) + ranks;
        EXPECT_EQ(CurrentNPC.Languages.split(QStringLiteral(", ")).size(), expected)
            << who << " with " << ranks << " ranks: " << CurrentNPC.Languages.toStdString();
    }
}
