#pragma once
// One run of the Generate command: the window it reads and the values its
// phases hand each other, and its phases as lists of logged steps.
#include "platform/vb/vb_rules.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QXMain;

struct GenerationRun {
    QXMain& window;
    QString raceChoice;     // the picked race, or one drawn from its "RR" tag; untrimmed
    QString bloodlineBase;  // base name of the bloodline's script; empty without one
    vb::Integer templateLevel = 0;
    bool stopped = false; // a step found nothing to build: the run ends after it
};

// A step runs, then logs its line; a step without a run only logs, one
// without a line only runs.
struct GenerationStep {
    std::function<void(GenerationRun&)> run;
    const char* line = nullptr;
};

std::vector<GenerationStep> phaseOneSteps();    // preparation and the per-run reset
std::vector<GenerationStep> phaseTwoSteps();    // options, race, identity, alignment, abilities
std::vector<GenerationStep> phaseThreeSteps();  // race script and templates
std::vector<GenerationStep> classSlotSteps();   // phases 4 to 8: class slots and their set-up scripts
std::vector<GenerationStep> classLevelSteps();  // phases 9 to 12: levels through the slot scripts
std::vector<GenerationStep> finalSteps();       // phases 13 to 18 and the tidy end of a run

// Adds the named rule objects ("NPC", "Designer", "Weapons", "Equipment") to
// ScriptEngine in the given order; one whose subsystem is not built is left out.
void addRuleObjects(std::initializer_list<const char*> objects);
// ScriptEngine reset, then the named rule objects.
void prepareRuleEngine(std::initializer_list<const char*> objects);
