#pragma once
// Hit points from a hit-dice text ("5d8") by method, and single ability-score
// rolls. Dice texts are lower-cased before they are split at "d".
#include "platform/vb/vb_rules.h"

#include <QString>

class ExtendedCode {
public:
    // Methods: "normal", "1/3", "1/2", "2/3", "average", "maximum" (any case);
    // any other gives 0. firstMax gives the first die its maximum.
    vb::Integer GetHitPoints(const QString& dice, const QString& method, bool firstMax);
    // Methods: "heroic", "normal", "adventurer" (trimmed, any case); any other gives 0.
    vb::Integer GetStatRoll(const QString& method);
    // Rounds to digits decimals, fives away from zero; remembers its last call.
    double Round17(double value, vb::Long digits);
    QString LoseDie(const QString& dice);
    vb::Integer AboveFirst(const QString& dice);
    vb::Integer MaxFirst(const QString& dice);
    vb::Long RandNum(vb::Integer low, vb::Integer high);
    vb::Integer MaxHitPoints(const QString& dice);
    vb::Integer HDLevel(const QString& dice);
    // Four six-sided dice, the earliest of the lowest dropped.
    vb::Long StatDice();
    vb::Integer AverageHD(const QString& dice);

private:
    double lastValue_ = 0;
    vb::Long lastDigits_ = 0;
    double lastResult_ = 0;
    double scale_ = 1;
};
