// Level-20 casters of every core caster class on the bundled spell lists:
// every spell level the class and the casting score allow holds spells, no
// count is left unfilled because a list ran dry, and no spell is listed twice.
#include "tests/bundled_characters/bundled_character.h"

#include "platform/forms/text_box.h"

#include <set>

namespace {

struct Caster {
    const char* name;
    const char* stat; // casting ability, as the ability boxes name it
    int lowest;       // lowest spell level of the class
    int highest;      // highest spell level at class level 20
    bool spellbook;
};

void PrintTo(const Caster& c, std::ostream* out) { *out << c.name; }

int score(const char* stat)
{
    const QString name = QString::fromLatin1(stat);
    const AbilityScores& s = CurrentNPC.Stats;
    const std::pair<const char*, int> scores[] = {{"Str", s.Str}, {"Dex", s.Dex}, {"Con", s.Con},
                                                  {"Int", s.Int}, {"Wis", s.Wis}, {"Cha", s.Cha}};
    for (const auto& [label, value] : scores) {
        if (name == QLatin1String(label))
            return value;
    }
    return 0;
}

struct LevelTwentyCaster : BundledCharacter, ::testing::WithParamInterface<Caster> {};

TEST_P(LevelTwentyCaster, FillsEverySpellLevelWithoutRunningDry)
{
    const Caster caster = GetParam();
    // A high casting score, so every spell level of the class is open.
    control<forms::TextBox>((QStringLiteral("s") + QLatin1String(caster.stat)).toLatin1().constData(), 0)
        .setText(QStringLiteral("18"));
    control<forms::TextBox>((QStringLiteral("s") + QLatin1String(caster.stat)).toLatin1().constData(), 2)
        .setText(QStringLiteral("4"));
    for (const QString& race : {QStringLiteral("Human"), QStringLiteral("Elf")}) {
        const QString block = generate(race, {{QString::fromLatin1(caster.name), 20}});
        expectSound(block, 20, caster.name);
        const ClassSlot& slot = CurrentNPC.ClassSlots[0];
        const int open = std::min(caster.highest, score(caster.stat) - 10);
        EXPECT_EQ(open, caster.highest) << caster.stat << " " << score(caster.stat);

        // A domain spell may also be prepared as a cleric spell: two entries.
        std::set<QString> names;
        std::vector<int> known(10, 0);
        std::vector<int> domain(10, 0);
        std::vector<int> prepared(10, 0);
        for (const ClassSpell& spell : slot.Spells) {
            if (spell.SpellName.isEmpty())
                continue;
            const QString key = spell.SpellName.toLower() + (spell.DomainCount > 0 ? QStringLiteral(" [D]") : QString());
            EXPECT_TRUE(names.insert(key).second) << key.toStdString() << " twice";
            ASSERT_GE(spell.SpellLevel, 0);
            ASSERT_LT(spell.SpellLevel, 10);
            ++(spell.DomainCount > 0 ? domain : known)[spell.SpellLevel];
            prepared[spell.SpellLevel] += spell.PreparedCount;
        }
        for (int level = 0; level < 10; ++level) {
            const bool castable = level >= caster.lowest && level <= open;
            EXPECT_EQ(known[level] > 0, castable) << caster.name << " spell level " << level;
            if (size_t(level) >= slot.SpellSlots.size())
                continue;
            // Known (for a spellbook: written in the book; for divine casters:
            // chosen for the day) and prepared counts are all met.
            const SpellLevelSlot& counts = slot.SpellSlots[level];
            EXPECT_GE(known[level], counts.KnownTotal) << caster.name << " ran dry at spell level " << level;
            EXPECT_GE(domain[level], counts.DomainTotal) << caster.name << " lacks domain spells of level " << level;
            if (caster.spellbook)
                EXPECT_GE(prepared[level], counts.PerDayTotal) << caster.name << " prepares too few of level " << level;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CoreCasters, LevelTwentyCaster,
                         ::testing::Values(Caster{"Bard", "Cha", 0, 6, false}, Caster{"Cleric", "Wis", 0, 9, false},
                                           Caster{"Druid", "Wis", 0, 9, false}, Caster{"Paladin", "Wis", 1, 4, false},
                                           Caster{"Ranger", "Wis", 1, 4, false}, Caster{"Sorcerer", "Cha", 0, 9, false},
                                           Caster{"Wizard", "Int", 0, 9, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
