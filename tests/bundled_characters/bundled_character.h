#pragma once
// The main window on the bundled setting, driven through its real "Generate
// NPC" button: a run with a race and class levels, and the shown block. Every
// case rolls from the same seed, so it makes the same characters whichever
// cases ran before it.
#include "platform/forms/command_button.h"
#include "platform/forms/rich_text_box.h"
#include "tests/rules/gear_checker.h"
#include "tests/rules/seeded_random.h"
#include "tests/support/program_window.h"

#include <string>
#include <vector>

// The labels of the "Standard" format, in its order.
inline const QStringList StandardLabels = {
    QStringLiteral("Hit Dice"),         QStringLiteral("Initiative"),
    QStringLiteral("Speed"),            QStringLiteral("Senses"),
    QStringLiteral("Languages"),        QStringLiteral("AC"),
    QStringLiteral("Saves"),            QStringLiteral("Base Atk"),
    QStringLiteral("Attack"),           QStringLiteral("Full Attack"),
    QStringLiteral("Space/Reach"),      QStringLiteral("Special Attacks"),
    QStringLiteral("Special Qualities"), QStringLiteral("Aura"),
    QStringLiteral("Weakness"),         QStringLiteral("Spell-Like Abilities"),
    QStringLiteral("Spells"),           QStringLiteral("Spellbook"),
    QStringLiteral("Abilities"),        QStringLiteral("Skills"),
    QStringLiteral("Feats"),            QStringLiteral("Talents"),
    QStringLiteral("Possessions"),      QStringLiteral("Alignment"),
    QStringLiteral("Challenge Rating"), QStringLiteral("Environment"),
    QStringLiteral("Organization"),     QStringLiteral("Treasure"),
    QStringLiteral("Advancement"),      QStringLiteral("Level Adjustment"),
};

struct LevelPick {
    QString className;
    int level;
    int slot = -1; // the class row; -1: the next row of the "Classes" tab
};

struct BundledCharacter : ProgramWindow {
    void SetUp() override
    {
        randomness::setSource(std::make_unique<SeededRandom>(1));
        install.addBundledNameRules();
        ProgramWindow::SetUp();
        Config.MaxSpellLevel = 9; // as the bundled setting says
    }
    void TearDown() override
    {
        randomness::setSource(nullptr);
        Config.MaxSpellLevel = 0;
        ProgramWindow::TearDown();
    }

    // One run with the race and the class levels given (every other class row
    // left at level 0); the shown block.
    QString generate(const QString& race, const std::vector<LevelPick>& classes)
    {
        combo("cboRaceSelection").setText(race);
        for (int slot = 1; slot < 8; ++slot) {
            forms::ComboBox& name = combo("cboClassSelection", slot);
            if (name.ListCount() > 0 && name.List(0) == QLatin1String("None"))
                name.setListIndex(0);
            forms::ComboBox& level = combo("cboClassLevel", slot);
            if (level.ListCount() > 0 && level.List(0) == QLatin1String("0"))
                level.setListIndex(0);
        }
        int next = 0;
        for (const LevelPick& pick : classes) {
            const int slot = pick.slot >= 0 ? pick.slot : next++;
            combo("cboClassSelection", slot).setText(pick.className);
            combo("cboClassLevel", slot).setText(QString::number(pick.level));
        }
        boxes.prompts.clear();
        frmSystemDebug::instance().Text1.setText(QString()); // the gear check reads this run's purchases
        control<forms::CommandButton>("cmdGenerateNPC").press();
        return shownBlock();
    }

    QString shownBlock() const { return control<forms::RichTextBox>("rtfNPCStatBlock").Text(); }

    // What every generated character must show, whatever its class and race:
    // among it, gear worth its level (see GearFaults).
    void expectSound(const QString& block, int level, const std::string& who) const
    {
        SCOPED_TRACE(who);
        ASSERT_FALSE(block.trimmed().isEmpty());
        EXPECT_FALSE(block.contains(QLatin1String("Error Number: "))) << block.toStdString();
        EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
        const QStringList gear = GearFaults(level);
        EXPECT_TRUE(gear.isEmpty()) << gear.join(u'|').toStdString();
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
