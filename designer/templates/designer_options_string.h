#pragma once
// The 18 designer-option check boxes of the main window packed into one colon
// list (":1:0:...:"), and the list applied back to the boxes.
#include <QString>

namespace forms {
class Form;
}

// ":" then "1" for each ticked box and "0" for any other state, each followed by ":".
QString GetDesignerOptions(const forms::Form& window);

// Sets boxes 1 to 17 from fields 1 to 17 of options, in order, each box's
// click handler running as its state changes. Box 18 ("SortTraits") takes
// field 18 unless flag is "no" (any case, trimmed), which clears it. The first
// field that is missing, no whole number or not 0, 1 or 2 stops the call with
// a VbError; the boxes set before it keep their new states.
void PutDesignerOptions(forms::Form& window, const QString& options, const QString& flag);
