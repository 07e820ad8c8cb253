#pragma once
// "Generate Encounter" of the "Design Encounter" page: each element row in use
// runs its element's procedure once per creature with the row's two answers,
// and the encounter level of all creatures made takes the place of the
// report's "[ECL Rating]" in "DesignEncounter.RTF".
#include "platform/vb/object.h"

class clsSEED;
namespace forms {
class ComboBox;
class Form;
} // namespace forms
namespace vbs {
class Engine;
}

void DE_Command_Click(forms::Form& window);

// One row: the element, the number of creatures and the two answers. Each call
// that leaves CreatureIndex on another record adds that creature's rating to
// EncounterCR ("H" for one that is not a number); a call that makes no
// creature adds nothing.
void BuildEncounterCRList(const vb::Ref<clsSEED>& ed, vbs::Engine& engine, const forms::ComboBox& element,
                          const forms::ComboBox& count, const forms::ComboBox& firstAnswer,
                          const forms::ComboBox& secondAnswer);
