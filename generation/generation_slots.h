#pragma once
// What the Generate command calls of subsystems built after it. Each owner
// fills its slots once at start; an empty slot is a step not built yet: the
// run skips it and still logs its line.
#include "platform/vb/object.h"
#include "platform/vb/vb_rules.h"

#include <QString>
#include <functional>
#include <vector>

struct GenerationSlots {
    using Step = std::function<void()>;

    // The encounter designer ("ED"), handed to NPC option scripts.
    std::function<vb::ObjectRef()> ED;

    // Phase 1: each later subsystem's own per-run lists and counters, cleared
    // before the character's reset (spell-like ability groups, display-skill
    // list, weapon and feat designer lists, spell footnotes ...).
    std::vector<Step> PerRunResets;
    Step BuildWeaponDesigner; // the designer panels into the designer lists
    Step BuildFeatDesigner;
    Step BuildSkillDesigner;

    // Phase 2.
    std::function<QString(const QString& alignment, vb::Integer kind)> CorrectAlignment;
    std::function<QString(const QString& choice)> PickAlignmentFromTable; // modern settings
    std::function<QString()> PickDeityAndAlignment;                       // sets CurrentNPC.Deity too
    std::function<QString(const QString& deity)> PickDeityAlignment;
    std::function<QString(const QString& alignment)> ChooseDeityForAlignment;
    std::function<QString(const QString& deity)> PickDeityWeapon;

    // Phase 3.
    std::function<void(const QString& profession, const QString& race, const QString& region)> ChooseBackgroundPackage;

    // After every set-up script (phases 5 to 11, 16).
    Step SkillUpdate;

    // Class and final phases (9 to 18).
    std::function<void(vb::Integer slot, vb::Integer classLevel)> RT_SpellGenEngine;
    Step ArmNPC;
    Step WeaponTable;
    Step ApplySynergyBonus;
    Step ResolveLanguages;
    std::function<void(vb::Integer& noEquipment)> EquipmentEngine;
    std::function<void(vb::Integer& index)> StatBlockMerge;
    Step LoadStatBlockFormat;
};

GenerationSlots& generationSlots();

// Runs a filled slot; an empty one does nothing.
template <class Slot, class... Args>
void runSlot(const Slot& slot, Args&&... args)
{
    if (slot)
        slot(std::forward<Args>(args)...);
}

