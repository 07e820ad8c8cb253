#pragma once
// A number typed into one of the panel's boxes.
#include "platform/vb/vb_rules.h"

#include <QString>
#include <optional>

// The box's value when its text is numeric, rounded to a 16-bit integer with
// halves to the even neighbour; nothing otherwise. A number outside the
// 16-bit range raises overflow (error 6).
std::optional<vb::Integer> BoxNumber(const QString& text);

// The same, but a number outside the 16-bit range counts as no number.
std::optional<vb::Integer> FittingBoxNumber(const QString& text);
