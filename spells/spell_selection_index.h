#pragma once
// The spell selections by name, class and level, each compared as lower-case
// text. The index is kept while no record's name, class or level changes.
#include <QString>

// The index in SpellSelections of the last record with the three texts; -1
// when there is none.
int LastSpellSelection(const QString& selectionName, const QString& className, const QString& level);
