#pragma once
// What the stat-block steps call of subsystems that fill these slots at start:
// the skill engine and skill table, the Designer's name generator, store and
// block members, the script events, the random-table parser and the equipment
// script engine. An empty slot fails its caller with error 438 (neighbour()).
#include "equipment/equipment_neighbours.h"
#include "platform/vb/object.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace vbs {
class Engine;
}

struct StatBlockOutputNeighbours {
    // SkillTable rows: skill name and armour-check factor (a number as text).
    std::function<std::vector<std::pair<QString, QString>>()> SkillArmorCheckFactors;
    std::function<void()> SkillStatUpdate; // QXMain.SkillStatUpdate
    std::function<QString()> NameGeneration;                        // Designer.NameGeneration
    std::function<QString(const QString& table)> RunTableParser;    // the random-table parser
    std::function<void(const QString& block)> SetDesignerStatblock; // Designer.Statblock
    std::function<QString()> DesignerRTFBlock;                      // Designer.RTFBlock
    std::function<QString()> DesignerSaveFileName;                  // Designer.SaveFileName
    std::function<void(vb::Integer slot)> RunSSScript;              // QXMain.RunSSScript
    std::function<void(const QString& event)> RunEventScripts;      // QXMain.RunEventScripts
    std::function<void(vb::Integer creature, vb::Integer slot)> RunFamiliarScript;
    std::function<void(const QString& name, const QString& value)> AddExpVar; // NPC.Add_ExpVar
    std::function<std::vector<std::pair<QString, QString>>()> Expressions;    // token, formula
    std::function<vbs::Engine&()> EquipmentScriptEngine;            // created on first use
    std::function<vb::ObjectRef()> ED;                               // the encounter object
    // ED.AddTDS (name, detail, value): the encounter designer's store.
    std::function<void(const QString& name, const QString& detail, const QString& value)> EDAddTDS;
    // QXMain.DisplaySkillBlock (creature index, card flag): the skills text of
    // that record, entries joined by ", "; filled by the skill engine.
    std::function<QString(vb::Integer index, bool card)> DisplaySkillBlock;
    std::function<void(vb::Integer& index)> StatBlockMerge;         // the stat-block writer
};

StatBlockOutputNeighbours& statBlockOutputNeighbours();
