#pragma once
// One class slot of the character: slots 0-3 classes, 4-7 prestige classes,
// 8 paragon, 9 bloodline, 10 race.
#include "platform/vb/vb_rules.h"

#include <QString>
#include <vector>

struct ClassSpell {
    QString SpellName;
    QString DisplayName; // the name as the spell table spells it
    vb::Integer SpellLevel = 0;
    QString Descriptor; // the school
    vb::Integer Mastered = 0;
    vb::Integer InSpellBook = 0;
    vb::Integer DomainCount = 0;
    vb::Integer PreparedCount = 0;
    vb::Integer TimesTaken = 0;
    vb::Integer Integer5 = 0;
    QString Text2;
    vb::Integer Integer6 = 0;
};

// Spell counts of one spell level.
struct SpellLevelSlot {
    vb::Integer LeadingCount = 0;
    vb::Integer NewKnown = 0;
    vb::Integer NewPerDay = 0;
    vb::Integer NewDomain = 0;
    vb::Integer KnownTotal = 0;
    vb::Integer PerDayTotal = 0;
    vb::Integer DomainTotal = 0;
    vb::Integer AbilityBonus = 0;
    vb::Integer SlotAdjust = 0;
    QString LevelSpellType;
    // The class level the spellbook's size at this level was last worked
    // out for (-1: never), so that a second run of the spell engine at that
    // level does not roll the size anew.
    vb::Integer BookSizedAt = -1;
};

struct SpellListEntry {
    QString SpellName;
    vb::Integer SpellLevel = 0;
    QString Rarity;
    QString Tag;
    QString Text5;
    vb::Integer SpellID = 0;
};

struct ClassFamiliar {
    QString FamiliarType;
    QString FamiliarBlock;
    QString FamiliarAlignment;
    vb::Integer FamiliarHD = 0;
    QString FamiliarScript;
    QString FamiliarProcedure;
    vb::Integer FamiliarOption = 0;
};

struct ClassSlot {
    QString ClassName;
    QString ClassType;
    QString HitDice; // level, "d", die size
    vb::Integer SkillPointTotal = 0;
    vb::Integer ClassLevel = 0;
    vb::Integer EffectiveLevel = 0;
    std::vector<ClassSpell> Spells;
    std::vector<SpellLevelSlot> SpellSlots; // indexed by spell level
    QString PrimaryStat;
    vb::Integer HitPoints = 0;
    QString SpellListName;
    std::vector<SpellListEntry> ClassSpellList;
    QString CasterType;
    QString SpellSource;
    ClassFamiliar Familiar;
    vb::Integer EffectiveArcane = 0;
    vb::Integer EffectiveDivine = 0;
    vb::Integer EffectivePsion = 0;
    vb::Integer EffectiveCombatRite = 0;
    vb::Integer EffectiveMagic = 0;
    QString Domains;
    double CasterLevelMod = 0;
    vb::Integer HighestSpellLevel = 0;
    QString ScriptFile;
    vb::Integer CasterLevelBonus = 0;
    QString SpellKeyWord;
    QString SpellKeyWord2;
    QString SpellDisplay;
    QString SpellBookInfoLine;
    QString SpellInfoLine;
    vb::Integer SpellTablesLoaded = 0;
    vb::Integer NoSpellGeneration = 0;

    // A slot is in use when it names a class, whatever else it holds.
    bool inUse() const { return !ClassName.isEmpty(); }
    // Back to the per-run reset values: empty, caster-level multiplier 1.0,
    // the five effective-caster flags set, spell counts for level 0 only, one
    // class spell list entry closed by -1. The class, its kind, level, spells,
    // primary ability, spell source, script and the familiar's alignment and
    // hit dice stay until the new run's class set-up replaces them.
    void resetForRun();
};
