#pragma once
// Services of the encounter object that other parts of the encounter
// designer provide; filled at start.
#include "platform/vb/variant.h"

#include <QString>
#include <functional>

struct EncounterSlots {
    // ED.ED_HandleQ: a question label, its answer box and the owner's name.
    std::function<void(const vb::Variant& label, const vb::Variant& answers, QString& owner)> HandleQuestion;
};

EncounterSlots& encounterSlots();
