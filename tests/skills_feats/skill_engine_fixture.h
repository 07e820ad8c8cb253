/*
 * Gives skill engine tests a common base. SetUp resets the global character, trait code, aspects,
 * registered functions, core and forbidden skill names, designer counters and skill table. It
 * routes the debug log and message boxes to fixture members, registers only the skill engine's
 * QXMain members, and binds the three script objects into one engine. TearDown detaches the log
 * and box hooks and resets designer and NPC settings that outlive a test. Helpers run statements
 * in that engine, add and find held skills, fill the skill table and read the log file back.
 */
#pragma once
// The skill engine over a fresh character: "QXMain" (its skill members),
// "Designer" and "NPC" in one engine, a Traits.vbs engine whose procedures do
// nothing, empty skill lists, a scratch install folder whose "Debug.log" takes
// every line, and recorded message boxes.
#include "core/debug_log.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "designer/designer_object.h"
#include "designer/function_registry.h"
#include "designer/skills/core_skills.h"
#include "designer/skills/name_list.h"
#include "designer/skills/skill_limits.h"
#include "designer/skills/skill_table.h"
#include "designer/traits_engine.h"
#include "equipment/aspects.h"
#include "platform/vbscript/engine.h"
#include "scripting/npc_object.h"
#include "skills_feats/skills/qxmain_skill_members.h"
#include "startup/main_window/qxmain_script_object.h"
#include "tests/scripting/rules_folder.h"
#include "tests/support/qt_print.h"
#include "tests/support/recorded_boxes.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

// A debug host that always asks for the log file, shows nothing on screen, and serves as its own
// hidden progress bar at 0 of 1 for both bars.
class LogEverything : public DebugLogHost, ProgressBarControl {
public:
    bool debugFileTicked() const override { return true; }
    void appendToDebugWindow(const QString&) override {}
    ProgressBarControl& creationBar() override { return *this; }
    ProgressBarControl& encounterBar() override { return *this; }
    int value() const override { return 0; }
    int maximum() const override { return 1; }
    void setValue(int) override {}
    bool isVisible() const override { return false; }
};

class SkillEngine : public ::testing::Test {
protected:
    static constexpr const char* QuietTraits =
        "Sub TraitHandler(text, level)\nEnd Sub\nSub RaceTraits(level)\nEnd Sub\nSub ClassTraits(level)\nEnd Sub\n";

    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        // One empty slot, which hold fills before it appends.
        CurrentNPC.Skills.resize(1);
        CurrentNPC.Scripts.IncludeCode = QString::fromLatin1(QuietTraits);
        RehashTraitsEngine();
        ResetAspects();
        ResetFunctionRegistry(); // no handler of an earlier test answers the skill events
        ClearNames(CoreSkills);
        ClearNames(ForbiddenSkills);
        Designer().resetRunCounters();
        // One blank row until a test calls table.
        SkillTable.assign(1, SkillTableEntry{});
        setDebugLogHost(&log);
        // Both hooks point at fixture members, so TearDown sets them back to null.
        msgbox::setPresenter(&boxes);
        // Static, so the array stays valid after SetUp returns, whatever setQXMainMemberAreas
        // keeps of it.
        static const QXMainMemberArea areas[] = {addSkillEngineMembers};
        setQXMainMemberAreas(areas);
        engine.addObject(QStringLiteral("QXMain"), QXMainRef());
        engine.addObject(QStringLiteral("Designer"), DesignerRef());
        engine.addObject(QStringLiteral("NPC"), NPCRef());
    }
    void TearDown() override
    {
        setDebugLogHost(nullptr);
        msgbox::setPresenter(nullptr);
        // These live on shared objects rather than on CurrentNPC, so they are reset by hand.
        NPC().NoSkills = vb::False;
        Designer().MaxKnowledgeAdjustment = 0;
        CurrentNPC = NPCRecord{};
    }

    void run(const QString& statements) { engine.executeStatement(statements); }
    vb::Variant eval(const QString& expression) { return engine.eval(expression); }

    // A held skill with these values; returns its index.
    int hold(const QString& name, vb::Integer ranks = 0, vb::Integer isCore = 1, double weight = 50.5)
    {
        NPCSkill skill;
        skill.SkillName = name;
        skill.Ranks = ranks;
        skill.IsCore = isCore;
        skill.Weight = weight;
        // The first hold fills the empty slot and returns 0; later holds append and return the new
        // index.
        if (CurrentNPC.Skills.size() == 1 && CurrentNPC.Skills[0].SkillName.isEmpty())
            CurrentNPC.Skills[0] = skill;
        else
            CurrentNPC.Skills.push_back(skill);
        return static_cast<int>(CurrentNPC.Skills.size()) - 1;
    }
    // The held skill of that exact name; fails the test when there is none.
    NPCSkill& skill(const QString& name)
    {
        for (NPCSkill& s : CurrentNPC.Skills) {
            if (s.SkillName == name)
                return s;
        }
        ADD_FAILURE() << "no skill " << name.toStdString();
        // A static fallback keeps the returned reference valid after the failure. It is shared, so
        // writes to it persist across calls.
        static NPCSkill none;
        return none;
    }
    // Skill-table rows: name and key ability.
    static void table(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        SkillTable.clear();
        for (const auto& [name, ability] : rows) {
            SkillTableEntry entry;
            // The name goes into Field5 as well as SkillName.
            entry.SkillName = entry.Field5 = QString::fromUtf8(name);
            entry.KeyAbility = QString::fromUtf8(ability);
            SkillTable.push_back(entry);
        }
    }
    QStringList debugLog() const
    {
        QFile f(DebugLogPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Lines are split on CRLF with empty ones dropped, and a missing file gives an empty list.
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    ScratchRulesFolder rules;
    LogEverything log;
    RecordedBoxes boxes;
    vbs::Engine engine;
};
