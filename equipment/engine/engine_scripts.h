#pragma once
// Calls into the equipment scripts for the engine's steps. Arguments are
// passed by reference, as the scripts' procedures take them.
#include "platform/vb/variant.h"

#include <QString>
#include <initializer_list>
#include <optional>

// The procedure's answer; a failure raises the script's error.
vb::Variant RunEquipmentProcedure(const QString& procedure, std::initializer_list<vb::Variant*> args = {});

// The answer as a whole number, or nothing when the call failed or the answer
// is no number.
std::optional<vb::Integer> WholeAnswer(const QString& procedure, std::initializer_list<vb::Variant*> args = {});

// Elements 0 to count-1 of an array answer, or nothing when the call failed
// or the answer holds fewer elements.
std::optional<std::vector<vb::Variant>> ArrayAnswer(const QString& procedure, int count,
                                                    std::initializer_list<vb::Variant*> args = {});
