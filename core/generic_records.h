#pragma once
// Small record types shared by many tables and lists.
#include "platform/vb/vb_rules.h"

#include <QString>

struct StringPair {
    QString Text1;
    QString Text2;
};

// Three texts. As a text-data store entry: group, key, value. As the
// generated name: the name and the second part of a two-part name.
struct StringTriple {
    QString Name;
    QString NamePart2;
    QString Text3;
};

struct StringQuintet {
    QString Text1;
    QString Text2;
    QString Text3;
    QString Text4;
    QString Text5;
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

struct ChoiceEntry {
    QString Name;
    vb::Integer Value1 = 0;
    vb::Integer Value2 = 0;
};
