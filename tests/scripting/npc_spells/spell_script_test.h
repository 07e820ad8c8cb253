#pragma once
// A fresh character whose class slots are set up for a run, a small rules
// spell list, and a VBScript engine holding "NPC": the spell members as rule
// scripts reach them. The spell engine's services are simple stand-ins.
#include "core/npc_record.h"
#include "platform/vbscript/engine.h"
#include "scripting/npc/npc_caster_levels.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "scripting/npc_object.h"
#include "tests/support/qt_print.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

class SpellScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        for (ClassSlot& slot : CurrentNPC.ClassSlots)
            slot.resetForRun();
        CurrentNPC.Options.resetForRun();
        CasterLevelNotes.assign(1, CasterLevelNote{});
        SpellAddFlag = 6;
        SpellEngineNeighbours& n = spellEngineNeighbours();
        n.SpellTable = [this]() -> const std::vector<SpellTableEntry>& { return table; };
        n.CanCastLevel = [](vb::Integer level, vb::Integer score) { return score > 9 && score - 10 >= level; };
        n.FindClassSpell = [](vb::Integer slot, const QString& spell, vb::Integer) {
            for (const ClassSpell& known : CurrentNPC.ClassSlots[slot].Spells) {
                if (vb::lowerTrim(known.SpellName) == vb::lowerTrim(spell))
                    return false;
            }
            return true;
        };
        n.SpellFitsAlignment = [this](const QString& spell) { return !opposed.contains(spell); };
        engine.addObject(QStringLiteral("NPC"), NPCRef());
    }
    void TearDown() override { spellEngineNeighbours() = SpellEngineNeighbours{}; }

    // A caster of Intelligence score in the slot, with spell levels 0 to 9
    // and an empty spell list, as the generation driver sets one up.
    ClassSlot& caster(int slot, vb::Integer score = 18, const QString& source = QStringLiteral("Internal"))
    {
        CurrentNPC.Stats.Int = score;
        ClassSlot& s = CurrentNPC.ClassSlots[slot];
        s.ClassName = QStringLiteral("Wizard");
        s.PrimaryStat = QStringLiteral("int");
        s.SpellSource = source;
        s.SpellListName = QStringLiteral("wizardspells.txt");
        s.SpellSlots.resize(10);
        s.Spells.resize(1);
        return s;
    }

    void run(const QString& statements) { engine.executeStatement(statements); }
    vb::Variant eval(const QString& expression) { return engine.eval(expression); }
    // The error number the statements raise; 0 when they run.
    int errorOf(const QString& statements)
    {
        try {
            run(statements);
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0;
    }

    std::vector<SpellTableEntry> table = {
        {"Magic Missile", "Magic Missile", "Evocation"},
        {"Bless", "Bless", "Enchantment"},
        {"Darkness", "Darkness", "Evocation"},
        {"Haste", "Haste", "Transmutation"},
        {"Haste", "Haste", "Transmutation"},
        {"Unholy Blight", "Unholy Blight", "Evocation"},
    };
    QSet<QString> opposed = {QStringLiteral("Unholy Blight")};
    vbs::Engine engine;
};
