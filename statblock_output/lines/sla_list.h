#pragma once
// The groups of the character's spell-like abilities, each once, in the order
// they were first named; the stat-block writer lists the abilities by group.
#include <QString>
#include <vector>

extern std::vector<QString> SLAList;

// Back to one empty text, as each generation run starts it.
void ResetSLAList();

// Writes the group into an empty first text, else appends it unless a text
// already equals it exactly.
void RecordSLAGroup(const QString& group);
