#pragma once
// Colours in the platform's colour form: 0x00BBGGRR, or the top bit set and a
// system colour index in the low bits. System colours come from the
// application's palette.
#include "platform/forms/control.h"

#include <QColor>

namespace forms {

constexpr ColorRef SystemColorFlag = 0x80000000L;

// The colour of a system colour index (COLOR_WINDOW 5, COLOR_WINDOWTEXT 8,
// COLOR_HIGHLIGHT 13, COLOR_HIGHLIGHTTEXT 14 ...).
ColorRef GetSysColor(int index);
// A colour value with the system colours looked up; RGB values unchanged.
ColorRef resolveColor(ColorRef color);
QColor toQColor(ColorRef rgbColor);
ColorRef fromQColor(const QColor& color);

} // namespace forms
