#pragma once
// The "Table Designer" page: the available entries (aSDList), the chosen
// entries in run order (nSDList), the five list buttons and the requirement
// notice. An entry that requires names can be chosen only once a chosen
// entry provides one of them.
#include <QString>

namespace forms {
class Form;
class ListBox;
} // namespace forms

void aSDList_Click(forms::Form& window);
// Hands the shown answers to the store for the entry they belong to, then
// shows the questions of the newly selected entry.
void nSDList_Click(forms::Form& window);
void cED1_Click(forms::Form& window); // ">>"
void cED2_Click(forms::Form& window); // "<<"
void cED3_Click(forms::Form& window); // "Up"
void cED4_Click(forms::Form& window); // "Down"
void cED5_Click(forms::Form& window); // "Clear"

// True when the record of some item of list provides name: its provides list
// holds ":name:", letter case not significant.
bool ListProvides(const forms::ListBox& list, const QString& name);
