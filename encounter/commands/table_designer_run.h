#pragma once
// "Generate" of the "Table Designer" page: the chosen entries' procedures run
// one after another, in list order, each once and without arguments, and
// "Designer.RTF" is shown. A failure stops the run; later entries do not run.
#include <QString>

namespace forms {
class Form;
}

void SD_Command_Click(forms::Form& window);

// The procedure an entry names, without " ", "-", "(", ")", "[" and "]".
QString TableDesignerProcedure(const QString& entryProcedure);
