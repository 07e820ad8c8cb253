#pragma once
// The main window on the bundled rules with "Generate NPC" wired: a Human
// Fighter with the elite array, debug output on and the skill engine installed.
#include "core/config_record.h"
#include "core/npc_record.h"
#include "designer/designer_neighbours.h"
#include "designer/designer_window_parts.h"
#include "designer/feat_designer.h"
#include "designer/rule_engine_slots.h"
#include "designer/skills/skill_neighbours.h"
#include "designer/skills/skill_points_detail.h"
#include "designer/statblock_neighbours.h"
#include "designer/trait_catalogue_window_parts.h"
#include "generation/generate_command.h"
#include "generation/generation_slots.h"
#include "generation/option_panel/option_panel_wiring.h"
#include "platform/forms/forms.h"
#include "scripting/npc_list_keepers.h"
#include "scripting/npc_neighbours.h"
#include "scripting/script_engine.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_lists.h"
#include "equipment/equipment_neighbours.h"
#include "skills_feats/skills_feats_services.h"
#include "skills_feats/skills/skill_engine_slots.h"
#include "skills_feats/skills/skill_engine_services.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "statblock_output/lines/qxmain_script_modifiers.h"
#include "tests/rules/seeded_random.h"
#include "tests/startup/install_folder.h"

#include <gtest/gtest.h>

struct GenerateWindow : ::testing::Test {
    InstallFolder install;
    QXMain* main = nullptr;

    // Every test rolls from one seed, so a failure shows again on the next run.
    GenerateWindow() { randomness::setSource(std::make_unique<SeededRandom>(1)); }

    void SetUp() override
    {
        loadWindow();
        combo("cboRaceSelection").setText(QStringLiteral("Human"));
        combo("cboClassSelection", 0).setText(QStringLiteral("Fighter"));
        combo("cboArrayType").setText(QStringLiteral("Elite"));
        main->findControl<forms::CheckBox>(QStringLiteral("DebugFile"))->setValue(1);
    }
    // The window as a start leaves it, before any pick.
    void loadWindow()
    {
        install.addBundledRules();
        Config.DefaultStatBlock = QStringLiteral("Standard");
        registerTraitCatalogueWindowParts();
        registerDesignerWindowParts();
        registerGenerateCommand();
        installSkillEngine();
        // Class scripts take their feats through the feat engine.
        installSkillsFeatsServices();
        registerOptionPanel();
        // Race and class scripts name the race and add special abilities.
        npcNeighbours().SetRacialSkillPoints = SetRacialSkillPoints;
        installNpcListKeepers();
        CurrentNPC = NPCRecord{};
        main = &QXMain::load();
        main->Form_Activate();
    }
    void TearDown() override
    {
        QXMain::unload();
        frmSystemDebug::unload();
        mainWindowParts() = MainWindowParts{};
        generationSlots() = GenerationSlots{};
        skillNeighbours().ClassSkills = nullptr;
        statBlockNeighbours().SkillStatUpdate = nullptr;
        npcNeighbours().SkillUpdate = npcNeighbours().SkillPurchase = nullptr;
        npcNeighbours().SetRacialSkillPoints = nullptr;
        npcListKeepers() = NpcListKeepers{};
        ruleEngineSlots() = RuleEngineSlots{};
        npcNeighbours().HasFeat = nullptr;
        npcNeighbours().HasFeatDetail = nullptr;
        npcNeighbours().LacksSkillRanks = nullptr;
        equipmentNeighbours().HasFeat = nullptr;
        designerNeighbours().SetGenFeatProgress = nullptr;
        designerNeighbours().SetGenFeatDetailLine = nullptr;
        skillNeighbours().BackgroundPackageSkills = nullptr;
        skillEngineSlots().BackgroundSkillAI = nullptr;
        setTraitListTargets(nullptr);
        ClearFeatLists(); // the class scripts add to them on every run
        Traits.clear();
        CurrentNPC = NPCRecord{};
        ScriptEngine().reset();
        randomness::setSource(nullptr);
    }

    forms::ComboBox& combo(const char* name, int index = -1) const
    {
        return *main->findControl<forms::ComboBox>(QString::fromLatin1(name), index);
    }
    // Picks a text the list may not hold yet.
    void choose(const char* name, int index, const QString& text) const
    {
        forms::ComboBox& list = combo(name, index);
        if (list.ListCount() == 0 || !listHolds(list, text))
            list.AddItem(text);
        list.setText(text);
    }
    static bool listHolds(const forms::ComboBox& list, const QString& text)
    {
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == text)
                return true;
        }
        return false;
    }
    // A rule script of the installed rules folder, replacing the bundled one.
    void script(const char* name, const QStringList& lines) const
    {
        install.write(QStringLiteral("scripts/") + QString::fromLatin1(name), lines);
    }
    void generate() const { main->findControl<forms::CommandButton>(QStringLiteral("cmdGenerateNPC"))->press(); }
    QStringList phaseLines() const
    {
        return install.lines(QStringLiteral("Debug.log")).filter(QStringLiteral("NPC Generation: "));
    }
    QString statBlock() const { return main->findControl<forms::RichTextBox>(QStringLiteral("rtfNPCStatBlock"))->Text(); }
};
