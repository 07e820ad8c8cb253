#pragma once
// What the NPC and Designer spell members call of the spell engine. The spell
// engine fills these slots at start; an empty slot fails the calling member
// with error 438 (see neighbour() in equipment/equipment_neighbours.h).
#include "platform/vb/vb_rules.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

// One spell of the rules spell list.
struct SpellTableEntry {
    QString SpellName;
    QString DisplayName;
    QString Descriptor; // the school
    QString Alignment;
    QString Tags;
    QString Text5;
    QString Save;
    QString Text7;
    QString Text8;
};

struct SpellEngineNeighbours {
    // The rules spell list as loaded at start.
    std::function<const std::vector<SpellTableEntry>&()> SpellTable;
    // QXMain.CanCastLevel: a score of 10 + level or more casts the level.
    std::function<bool(vb::Integer level, vb::Integer score)> CanCastLevel;
    // True when no spell of the slot has the name (mode 0 SpellName, 1 DisplayName).
    std::function<bool(vb::Integer slot, const QString& spell, vb::Integer mode)> FindClassSpell;
    // False for a spell whose descriptor opposes the character's alignment.
    std::function<bool(const QString& spell)> SpellFitsAlignment;
    // Chooses the spells of one class slot for a class level.
    std::function<void(vb::Integer slot, vb::Integer level)> RT_SpellGenEngine;
    // Index of the last spell of the slot with that display name; -1 when none.
    std::function<vb::Integer(vb::Integer slot, const QString& name)> ClassHasSpell;
};

SpellEngineNeighbours& spellEngineNeighbours();

// The filled SpellTable slot's table (error 438 while the slot is empty).
const std::vector<SpellTableEntry>& LoadedSpellTable();
// Index of the first spell-list entry of that name (trimmed, any case); -1 when none.
vb::Integer SpellTableIndex(const QString& spell);
// Indexes of every spell-list entry of that name (trimmed, any case), in list order.
QList<int> SpellTableMatches(const QString& spell);
// The same in another table.
QList<int> SpellTableMatches(const std::vector<SpellTableEntry>& table, const QString& spell);

// The spell engine's count of failed draws in a row; a spell added by a
// script sets it back to 0.
extern vb::Integer SpellAddFlag;
