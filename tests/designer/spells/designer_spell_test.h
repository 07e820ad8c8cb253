#pragma once
// The spell script harness with "Designer" beside "NPC", a scratch rules
// folder, its own small rules spell list and recorders for the services the
// Designer's spell members call.
#include "designer/designer_object.h"
#include "designer/spells/caster_window.h"
#include "designer/spells/spell_modifiers.h"
#include "tests/scripting/npc_spells/spell_script_test.h"
#include "tests/scripting/rules_folder.h"

class DesignerSpellTest : public SpellScriptTest {
protected:
    void SetUp() override
    {
        SpellScriptTest::SetUp();
        SpellFactors.assign(1, SpellFactor{});
        PlanarAllyTable.assign(1, SpellListEntry{});
        table = {{"Bless"}, {"Magic Missile"}, {"Shield"}, {"Sleep"}, {"Cure Light Wounds"}, {"bless"}};
        SpellEngineNeighbours& spells = spellEngineNeighbours();
        spells.RT_SpellGenEngine = [this](vb::Integer slot, vb::Integer level) {
            calls << QStringLiteral("RT_SpellGenEngine %1 %2").arg(slot).arg(level);
        };
        spells.ClassHasSpell = [](vb::Integer slot, const QString& name) {
            vb::Integer found = -1;
            const std::vector<ClassSpell>& list = CurrentNPC.ClassSlots[slot].Spells;
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (vb::lowerTrim(list[i].DisplayName) == vb::lowerTrim(name))
                    found = static_cast<vb::Integer>(i);
            }
            return found;
        };
        casterWindow().ShowQualityText = [this](const QString& text) { calls << QStringLiteral("QualityLabel ") + text; };
        engine.addObject(QStringLiteral("Designer"), DesignerRef());
    }
    void TearDown() override
    {
        SpellScriptTest::TearDown();
        casterWindow() = CasterWindow{};
    }

    // A caster class in the slot with spell levels 0 to 9.
    ClassSlot& caster(int slot, const char* name, vb::Integer level, const char* type = "Arcane",
                      const char* source = "Internal")
    {
        ClassSlot& s = CurrentNPC.ClassSlots[slot];
        s.ClassName = QString::fromLatin1(name);
        s.ClassLevel = level;
        s.CasterType = QString::fromLatin1(type);
        s.SpellSource = QString::fromLatin1(source);
        s.SpellListName = s.ClassName.toLower() + QStringLiteral(".txt");
        s.SpellSlots.resize(10);
        s.Spells.resize(1);
        s.ClassSpellList.resize(1);
        return s;
    }

    ScratchRulesFolder rules;
    QStringList calls;
};
