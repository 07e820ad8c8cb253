#pragma once
// The "Encounter Designer" page of the main tab strip: its opening, the
// encounter choice of "Random Encounter" with its sizes, and the element rows
// of "Design Encounter" with their two questions.
#include <QString>

namespace forms {
class ComboBox;
class Form;
class Label;
} // namespace forms

// The page-change handling of "sst". Opening the encounter page reloads its
// lists; while the base encounter file is missing or shorter than 5 bytes the
// strip goes back to the page it came from.
void ActivateEncounterTab(forms::Form& window, int previousTab);

// The choice in cboEDName: its filters, script questions and sizes ("ECS").
void cboEDName_Click(forms::Form& window);

// e1Cbo_Click .. e4Cbo_Click: row 1 to 4, index of the box clicked.
void ElementRow_Click(forms::Form& window, int row, int index);

// Shows the question of tag of the entry called name in label, its answers in
// box. A blank tag hides and empties both.
void AdvancedDE(const QString& name, forms::ComboBox& box, forms::Label& label, const QString& tag);
