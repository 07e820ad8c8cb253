// Phases 13 to 18 and the end of a run: the log, equipment by setting, the
// companions in the creature record, and a late failure.
#include "core/creature.h"
#include "core/shared_state.h"
#include "generate_window.h"

#include <memory>

namespace {

struct FinalPhases : GenerateWindow {
    QStringList calls;
    // What the fake arming step does to the character before equipment.
    std::function<void()> beforeEquipment = [] {};

    void SetUp() override
    {
        GenerateWindow::SetUp();
        Creatures.assign(1, nullptr);
        GenerationSlots& wiring = generationSlots();
        wiring.ArmNPC = [this] {
            calls << QStringLiteral("ArmNPC");
            beforeEquipment();
        };
        wiring.ResolveLanguages = [this] { calls << QStringLiteral("ResolveLanguages"); };
        wiring.EquipmentEngine = [this](vb::Integer& noEquipment) {
            calls << QStringLiteral("EquipmentEngine %1").arg(noEquipment);
        };
        wiring.StatBlockMerge = [](vb::Integer& index) {
            Creatures.resize(static_cast<std::size_t>(index) + 1);
            Creatures[index] = clsCreature::create();
            Creatures[index]->NPCInfo = QStringLiteral(" writer's info ");
        };
    }
    void TearDown() override
    {
        Creatures.clear();
        GenerateWindow::TearDown();
    }

    forms::TextBox& node() const { return *main->findControl<forms::TextBox>(QStringLiteral("FGNode")); }
    const clsCreature& record() const { return *Creatures.at(static_cast<std::size_t>(CreatureIndex)); }
};

TEST_F(FinalPhases, AFighterRunLogsEveryPhaseToItsCleanupAndTidiesThePanel)
{
    choose("cboClassLevel", 0, QStringLiteral("3"));
    node().setText(QStringLiteral("00041"));
    main->findControl<forms::TabStrip>(QStringLiteral("SSTab3"))->setTab(2);
    generate();
    const QStringList log = install.lines(QStringLiteral("Debug.log"));
    const QStringList expected = {
        "NPC Generation: Phase 9",
        "NPC Generation: Phase 10",
        "NPC Generation: Phase 11",
        "NPC Generation: Phase 12",
        "NPC Generation: Phase 13: Default Arming of NPC",
        "NPC Generation: Phase 13: Loading Weapons Data ",
        "NPC Generation: Phase 13: Synergy Bonus to Skills",
        "NPC Generation: Phase 13: Handling Languages",
        "NPC Generation: Phase 13: Spell Selection for spell casters",
        "NPC Generation: Phase 14",
        "NPC Generation: Phase 15",
        "NPC Generation: Phase 16",
        "NPC Generation: Phase 16: Skill Update",
        "NPC Generation: Phase 16: Pre Sort",
        "NPC Generation: Phase 16: Stat Mods and Final work",
        "NPC Generation: Phase 16: End Script",
        "NPC Generation: Phase 17",
        "NPC Generation: Phase 17: Post Merge",
        "NPC Generation: Phase 17: Post Second Block",
        "NPC Generation: Phase 17: Post Familiar",
        "NPC Generation: Phase 18",
        "NPC Generation: Phase 18: Cleanup",
    };
    const qsizetype first = log.indexOf(expected.first());
    ASSERT_GE(first, 0) << statBlock().toStdString();
    QStringList late = log.mid(first).filter(QStringLiteral("NPC Generation: "));
    EXPECT_EQ(late, expected);
    EXPECT_EQ(log.last(), QStringLiteral("Total Skill Points: %1").arg(CurrentNPC.TotalSkillPoints));
    EXPECT_EQ(CurrentNPC.ClassSlots[0].ClassLevel, 3);

    EXPECT_EQ(CreatureIndex, 1);
    EXPECT_EQ(LastCreatureIndex, 1);
    EXPECT_EQ(node().Text(), QStringLiteral("00042"));
    EXPECT_EQ(main->findControl<forms::TabStrip>(QStringLiteral("SSTab3"))->Tab(), 0);
    EXPECT_EQ(main->findControl<forms::ProgressBar>(QStringLiteral("NPCCreationBar"))->Value(), 0);
}

TEST_F(FinalPhases, EquipmentAndLanguagesFollowTheSystemAndTheNoEquipmentFlag)
{
    const struct {
        const char* system;
        vb::Integer noEquipment;
        QStringList calls;
    } cases[] = {
        {"Fantasy", vb::False, {"ArmNPC", "ResolveLanguages", "EquipmentEngine 0"}},
        {"Fantasy", vb::True, {"ArmNPC", "ResolveLanguages", "EquipmentEngine -1"}},
        {" MODERN ", vb::True, {"ArmNPC", "EquipmentEngine -1"}},
        {"Modern", vb::False, {"ArmNPC"}},
    };
    for (const auto& c : cases) {
        Config.GameSystem = QString::fromLatin1(c.system);
        beforeEquipment = [&c] { CurrentNPC.NoEquipmentAllowed = c.noEquipment; };
        calls.clear();
        generate();
        EXPECT_EQ(calls, c.calls) << c.system << " " << c.noEquipment << statBlock().toStdString();
    }
}

TEST_F(FinalPhases, CompanionBlocksComeFirstInTheRecordsInformation)
{
    const struct {
        std::vector<std::pair<int, const char*>> blocks;
        const char* info;
    } cases[] = {
        {{}, " writer's info "},
        {{{0, "Owl"}, {3, "Dog <%Will:9:%>"}}, "Owl<br><br>Dog Will +9<br> <br>writer's info"},
        {{{9, "Wyrmling"}}, "Wyrmling<br> <br>writer's info"},
    };
    for (const auto& c : cases) {
        beforeEquipment = [&c] {
            for (const auto& [slot, block] : c.blocks)
                CurrentNPC.ClassSlots[slot].Familiar.FamiliarBlock = QString::fromLatin1(block);
        };
        generate();
        ASSERT_NE(Creatures.at(CreatureIndex), nullptr) << statBlock().toStdString();
        EXPECT_EQ(record().NPCInfo, QLatin1String(c.info)) << statBlock().toStdString();
    }
}

TEST_F(FinalPhases, ALateFailureReplacesTheShownBlockAndLeavesThePanel)
{
    generationSlots().LoadStatBlockFormat = [this] {
        main->findControl<forms::RichTextBox>(QStringLiteral("rtfNPCStatBlock"))->setText(QStringLiteral("The block"));
        throw vb::VbError(5, QStringLiteral("Invalid procedure call or argument"));
    };
    node().setText(QStringLiteral("7"));
    generate();
    EXPECT_TRUE(statBlock().startsWith(QStringLiteral("Error! \r\n"))) << statBlock().toStdString();
    EXPECT_TRUE(statBlock().endsWith(QStringLiteral("Debug Line: NPC Generation: Phase 18")));
    EXPECT_EQ(node().Text(), QStringLiteral("7"));
    EXPECT_GT(main->findControl<forms::ProgressBar>(QStringLiteral("NPCCreationBar"))->Value(), 1); // where the run stopped
}

} // namespace
