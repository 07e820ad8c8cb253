#pragma once
// Generic records shared by many rule tables: texts in a fixed order, and the
// name/detail/value/mark and modifier entries.
#include "platform/vb/vb_rules.h"

#include <QString>

struct StringPair {
    QString Text1;
    QString Text2;
};

struct StringTriple {
    QString Text1;
    QString Text2;
    QString Text3;
};

struct StringSextet {
    QString Text1;
    QString Text2;
    QString Text3;
    QString Text4;
    QString Text5;
    QString Text6;
};

struct PairEntry {
    QString Name;
    QString Detail;
    vb::Integer Value = 0;
    vb::Integer Mark = 0;
};

struct ModifierEntry {
    QString Name;
    QString Text1;
    QString Text2;
    vb::Integer Value1 = 0;
    vb::Integer Value2 = 0;
};

// One entry of a feat-pick list: feat name, rarity word, a third text.
struct FeatPick {
    QString Name;
    QString Rarity;
    QString Extra;
};
