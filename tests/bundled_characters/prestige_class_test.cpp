// Prestige classes of the bundled rules, taken on top of a base class with
// "Generate NPC": a qualifying character gains the prestige levels and shows
// them, one that does not qualify is generated without them.
#include "tests/bundled_characters/bundled_character.h"

namespace {

struct PrestigeClass : BundledCharacter {};

TEST_F(PrestigeClass, FollowsItsPrerequisites)
{
    const struct {
        const char* base;
        int baseLevel;
        const char* prestige;
        const char* hitDice; // of the prestige slot; empty when the character does not qualify
    } cases[] = {
        {"Fighter", 5, "Emberhold Warden", "3d10"},
        {"Wizard", 5, "Ashen Scholar", "3d4"},
        {"Rogue", 6, "Roadwarden Scout", "3d8"},
        {"Wizard", 5, "Emberhold Warden", ""},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.base) + " / " + c.prestige;
        const QString prestige = QString::fromLatin1(c.prestige);
        const QString block = generate(QStringLiteral("Human"),
                                       {{QString::fromLatin1(c.base), c.baseLevel}, {prestige, 3, 4}});
        const int level = c.baseLevel + (*c.hitDice ? 3 : 0);
        expectSound(block, level, what);
        EXPECT_EQ(CurrentNPC.ClassSlots[4].HitDice, QString::fromLatin1(c.hitDice)) << what;
        EXPECT_EQ(block.contains(prestige + QStringLiteral(" 3")), *c.hitDice != 0) << what << "\n"
                                                                                   << block.toStdString();
    }
}

} // namespace
