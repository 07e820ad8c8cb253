// Characters of every core class and race generated with the real "Generate
// NPC" command on the bundled setting: clean runs, skill ranks within their
// limits, and casters holding spells at every level they can cast.
#include "platform/forms/command_button.h"
#include "platform/forms/rich_text_box.h"
#include "tests/support/program_window.h"

namespace {

struct LevelPick {
    QString className;
    int level;
};

struct BundledCharacter : ProgramWindow {
    void SetUp() override
    {
        ProgramWindow::SetUp();
        Config.MaxSpellLevel = 9; // as the bundled setting says
    }
    void TearDown() override
    {
        Config.MaxSpellLevel = 0;
        ProgramWindow::TearDown();
    }

    // One run with the race and the class levels given; the shown block.
    QString generate(const QString& race, const std::vector<LevelPick>& classes)
    {
        combo("cboRaceSelection").setText(race);
        for (size_t slot = 0; slot < classes.size(); ++slot) {
            combo("cboClassSelection", int(slot)).setText(classes[slot].className);
            combo("cboClassLevel", int(slot)).setText(QString::number(classes[slot].level));
        }
        boxes.prompts.clear();
        control<forms::CommandButton>("cmdGenerateNPC").press();
        return control<forms::RichTextBox>("rtfNPCStatBlock").Text();
    }

    // What every generated character must show, whatever its class and race.
    void expectSound(const QString& block, int level, const std::string& who) const
    {
        SCOPED_TRACE(who);
        ASSERT_FALSE(block.trimmed().isEmpty());
        EXPECT_FALSE(block.contains(QLatin1String("Error Number: "))) << block.toStdString();
        EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
        for (const NPCSkill& skill : CurrentNPC.Skills) {
            EXPECT_GE(skill.Ranks, 0) << skill.SkillName.toStdString();
            EXPECT_LE(skill.Ranks, level + 3) << skill.SkillName.toStdString();
        }
        for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
            if (!slot.inUse())
                continue;
            for (size_t spellLevel = 0; spellLevel < slot.SpellSlots.size(); ++spellLevel) {
                const SpellLevelSlot& counts = slot.SpellSlots[spellLevel];
                if (counts.PerDayTotal <= 0 && counts.KnownTotal <= 0)
                    continue;
                const bool listed = std::any_of(slot.Spells.begin(), slot.Spells.end(), [&](const ClassSpell& s) {
                    return s.SpellLevel == vb::Integer(spellLevel);
                });
                EXPECT_TRUE(listed) << slot.ClassName.toStdString() << " casts level " << spellLevel
                                    << " spells but holds none";
            }
        }
    }

    // The races of the bundled catalogue, as the race list shows them.
    QStringList races() const
    {
        QStringList names;
        const forms::ComboBox& list = combo("cboRaceSelection");
        for (int i = 0; i < list.ListCount(); ++i) {
            const QString name = list.List(i);
            if (!name.isEmpty() && !name.startsWith(QLatin1String("--")) && name != QLatin1String("Random"))
                names << name;
        }
        return names;
    }
};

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
