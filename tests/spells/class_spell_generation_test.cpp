#include "core/debug_log.h"
#include "core/message_box.h"
#include "spells/class_spell_generation.h"
#include "tests/spells/spell_fixture.h"
#include "tests/support/recorded_boxes.h"

namespace {

struct ClassSpellGeneration : SpellFixture {
    RecordedBoxes boxes;
    void SetUp() override
    {
        SpellFixture::SetUp();
        msgbox::setPresenter(&boxes);
    }
    void TearDown() override { msgbox::setPresenter(nullptr); }
};

// A class-list entry that points past the spell list ends the choice with the
// error box alone; the spells of the levels before it stay.
TEST_F(ClassSpellGeneration, AnErrorEndsTheChoiceWithItsBoxAndKeepsTheSpellsAdded)
{
    ClassSlot& own = caster();
    own.SpellSource = QStringLiteral("Internal");
    own.CasterType = QStringLiteral("Magic");
    own.ClassSpellList = {{"Magic Missile", 1, "common", {}, {}, 1},
                          {"Hold Person", 2, "common", {}, {}, 99},
                          {"Shield", 3, "common", {}, {}, 6}};
    for (int level : {1, 2, 3}) {
        own.SpellSlots[level].NewKnown = 1;
        own.SpellSlots[level].LevelSpellType = QStringLiteral("simple");
    }
    LastDebugLine = QStringLiteral("NPC Generation: Phase 9");

    GenerateClassSpells(0, QStringLiteral("WizardSpellSelection"), 3);

    EXPECT_EQ(boxes.prompts, QStringList{QStringLiteral("Spell Generation Error")});
    EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Quorvane Error")});
    EXPECT_EQ(boxes.lastButtons, msgbox::OKOnly);
    ASSERT_EQ(own.Spells.size(), 1u);
    EXPECT_EQ(own.Spells[0].DisplayName, "Magic Missile");
    EXPECT_EQ(own.Spells[0].SpellLevel, 1);
    EXPECT_EQ(own.SpellSlots[2].NewKnown, 1);
    EXPECT_EQ(own.SpellSlots[3].NewKnown, 1) << "the levels after the error are not reached";
    EXPECT_EQ(LastDebugLine, "NPC Generation: Phase 9") << "the box is the whole report";
}

} // namespace
