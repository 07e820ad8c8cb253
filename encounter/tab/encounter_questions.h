#pragma once
// Script questions of encounter entries: rows of a label (the question) and
// a list-only box (its answers), rows 0 to 3 on "Random Encounter" and 4 to 7
// on "Table Designer". Chosen answers go to the text-data store, grouped under
// the entry's name and keyed by the question text.
#include <QString>

class clsSEED;
namespace forms {
class ComboBox;
class Form;
class Label;
} // namespace forms

// Shows the questions "Q1", "Q2" ... of the entry called name (the last whose
// trimmed name equals it, letter case counting) in rows first to last; with
// no such entry the rows are hidden and emptied.
void ED_ASO(forms::Form& window, const QString& name, int first, int last);

// Fills one row from the question tag of the table entry at index: the first
// piece is the question, the others its answers; a stored answer is selected
// again. A blank tag leaves the row as it is.
void Q_ASO(forms::ComboBox& box, forms::Label& label, int index, const QString& tag);

// Stores the answer of a row in use under owner (or ed.EncounterName when the
// owner is blank), or removes it while the tab's pSDRemove is set. A hidden
// label does nothing.
void ED_HandleQ(const clsSEED& ed, const forms::Label& label, const forms::ComboBox& box, QString& owner);
