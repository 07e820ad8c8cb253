// Characters of every core class and race generated with the real "Generate
// NPC" command on the bundled setting: clean runs, skill ranks within their
// limits, and casters holding spells at every level they can cast.
#include "tests/bundled_characters/bundled_character.h"

namespace {

struct EveryClass : BundledCharacter, ::testing::WithParamInterface<const char*> {};

TEST_P(EveryClass, GeneratesSoundCharactersAtLevelsOneToTwenty)
{
    const QString className = QString::fromLatin1(GetParam());
    for (const int level : {1, 5, 10, 20}) {
        const QString block = generate(QStringLiteral("Human"), {{className, level}});
        expectSound(block, level, GetParam() + std::string(" ") + std::to_string(level));
    }
}

INSTANTIATE_TEST_SUITE_P(CoreClasses, EveryClass,
                         ::testing::Values("Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk", "Paladin",
                                           "Ranger", "Rogue", "Sorcerer", "Wizard"));

TEST_F(BundledCharacter, EveryRaceGeneratesASoundCharacter)
{
    const QStringList names = races();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& race : names) {
        const QString block = generate(race, {{QStringLiteral("Cleric"), 3}});
        expectSound(block, 3, race.toStdString());
    }
}

TEST_F(BundledCharacter, AFighterWizardGeneratesWithBothClasses)
{
    const QString block =
        generate(QStringLiteral("Elf"), {{QStringLiteral("Fighter"), 5}, {QStringLiteral("Wizard"), 5}});
    expectSound(block, 10, "fighter 5 / wizard 5");
    EXPECT_TRUE(CurrentNPC.ClassSlots[1].inUse());
}

} // namespace
