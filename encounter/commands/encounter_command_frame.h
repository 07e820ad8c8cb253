#pragma once
// What every encounter command does around its own work. While it runs, its
// button is hidden, the progress bar EDProg shown and EDTab moved to top 600
// with height 1935. Afterwards EDEdit is enabled, EDProg hidden, the button
// shown and EDTab put back at top 360 with height 2175. A failure ends the
// work at once and shows the script error report in EDEdit in place of any
// document. The random and the designed encounter empty the text-data store
// at the start and the end, whatever happened; the table-designer run keeps it.
#include <functional>

namespace forms {
class Form;
}

enum class StoreReset { AtStartAndEnd, Never };

void RunEncounterCommand(forms::Form& window, const char* buttonName, StoreReset reset,
                         const std::function<void()>& work);
