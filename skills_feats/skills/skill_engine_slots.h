#pragma once
// What the skill engine calls of subsystems built after it: the background
// package's skills and the encounter designer's store. Their owners fill the
// slots at start; an empty slot is a step not built yet and is skipped.
#include "platform/vb/vb_rules.h"

#include <QString>
#include <functional>

struct SkillEngineSlots {
    // BackgroundSkillAI (class name, character level): the chosen package's skills.
    std::function<void(const QString& className, vb::Integer npcLevel)> BackgroundSkillAI;
    // ED.AddTDS (group, key, value).
    std::function<void(const QString& group, const QString& key, const QString& value)> EDAddTDS;
};

SkillEngineSlots& skillEngineSlots();
