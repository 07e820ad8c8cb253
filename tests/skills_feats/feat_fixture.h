/*
 * Gives every feat test the same start. SetUp resets the global character, the feat in progress,
 * the designer's weapon-focus counters and the feat, weapon and choice tables, then installs the
 * skills-and-feats services. TearDown empties the engine slots, neighbour records and background
 * hooks and removes the random source, so no callback or fixed draw reaches the next test. The
 * static helpers add feat and weapon records to the global tables, place a carried weapon on the
 * character, and render held feats as Name(Detail) strings.
 */
#pragma once
// A fresh character, an empty feat state, a rules folder "scripts" and the
// feat engine's services installed; feats are given as table records.
#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "core/random_source.h"
#include "designer/designer_object.h"
#include "designer/designer_neighbours.h"
#include "designer/rule_engine_slots.h"
#include "scripting/npc_neighbours.h"
#include "skills_feats/feats/feat_clauses.h"
#include "skills_feats/feats/feat_processing.h"
#include "skills_feats/skills/skill_engine_slots.h"
#include "skills_feats/skills_feats_services.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/rule_tables/feat_table.h"
#include "startup/rule_tables/weapon_table.h"
#include "tests/startup/install_folder.h"

#include <gtest/gtest.h>

struct FeatFixture : ::testing::Test {
    // Scratch install folder holding the "scripts" folder that featScript writes into.
    InstallFolder install;

    void SetUp() override
    {
        Config.RulesFolder = QStringLiteral("\\scripts\\");
        install.makeFolder(QStringLiteral("scripts"));
        CurrentNPC = NPCRecord{};
        // One empty entry each: the feat, skill and weapon helpers fill an empty first slot before
        // they append.
        CurrentNPC.Feats.assign(1, NPCFeat{});
        CurrentNPC.Skills.assign(1, NPCSkill{});
        CurrentNPC.WeaponItems.assign(1, NPCWeapon{});
        CurrentNPC.WorkingNPCLevel = 1;
        CurrentFeat = FeatWork{};
        clsSEDesigner& designer = Designer();
        designer.MaxWF = designer.TotalWF = designer.MaxEWP = designer.TotalEWP = 0;
        designer.ExcludeWeaponFocus.clear();
        designer.ExcludeSoleWeapon.clear();
        designer.RacialFeat = vb::False;
        FeatTable.clear();
        WeaponData.clear();
        WeaponChoices = {};
        // The weapon list and designer list start with one blank entry, which tests replace by
        // assignment.
        WeaponList.assign(1, StringTriple{});
        FeatDesignerList.assign(1, PairEntry{});
        // Installed last, after all state above is reset.
        installSkillsFeatsServices();
    }
    void TearDown() override
    {
        ruleEngineSlots() = RuleEngineSlots{};
        npcNeighbours() = NpcNeighbours{};
        designerNeighbours() = DesignerNeighbours{};
        skillEngineSlots().BackgroundSkillAI = nullptr;
        mainWindowParts().LoadBackgroundPackages = nullptr;
        // Drops any fixed random source a test installed.
        randomness::setSource(nullptr);
        FeatTable.clear();
        WeaponData.clear();
        CurrentNPC = NPCRecord{};
    }

    static void feat(const char* name, vb::Integer repeat, const char* first, const char* second, const char* effects)
    {
        FeatTableEntry entry;
        entry.Name = entry.FeatID = QString::fromLatin1(name);
        // From the processing tests: kind 0 is taken once, kind 1 repeatedly, and kind 2 again
        // only with a different detail.
        entry.Multiple = repeat;
        // first becomes the prerequisite list and second the check list; mode 1 waives only "NA"
        // in the check list, and mode 2 waives both.
        entry.PrereqList = QString::fromLatin1(first);
        entry.CheckList = QString::fromLatin1(second);
        entry.EffectList = QString::fromLatin1(effects);
        FeatTable.push_back(entry);
    }
    static void weapon(const char* name, const char* tags, const char* hands)
    {
        WeaponRecord record;
        record.LookupName = record.DisplayName = QString::fromLatin1(name);
        record.Tags = QString::fromLatin1(tags);
        // Category holds the hand text, such as "one handed melee".
        record.Category = QString::fromLatin1(hands);
        WeaponData.push_back(record);
    }
    static NPCWeapon& carried(const char* name)
    {
        // Appending may reallocate the vector, so a reference returned earlier can be invalidated
        // by a later call that appends.
        NPCWeapon& w = CurrentNPC.WeaponItems.front().Name.isEmpty() ? CurrentNPC.WeaponItems.front()
                                                                     : CurrentNPC.WeaponItems.emplace_back();
        w.Name = w.BaseName = QString::fromLatin1(name);
        return w;
    }
    static QStringList feats()
    {
        QStringList list;
        for (const NPCFeat& f : CurrentNPC.Feats)
            list << (f.FeatDetail.isEmpty() ? f.FeatName : f.FeatName + u'(' + f.FeatDetail + u')');
        return list;
    }
    void featScript(const QStringList& lines, const char* name = "feats.vbs") const
    {
        // Writes under the "scripts" folder made in SetUp, by default as feats.vbs.
        install.write(QStringLiteral("scripts/") + QString::fromLatin1(name), lines);
    }
};
