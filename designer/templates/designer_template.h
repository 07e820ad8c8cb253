#pragma once
// Designer templates (*.SDT): the main window's generation choices as 103
// "Key=Value" lines, written from the controls and read back into them so
// that each control's change handler runs as a user's change would.
#include <QString>
#include <QStringList>
#include <vector>

namespace forms {
class Form;
}

enum class TemplateValue {
    Entry,              // a pick list's selected entry
    Text,               // a text box
    ItemAndEnhancement, // item entry "=" enhancement entry of cboWAMagic(enhancement)
    Check,              // check box state 0, 1 or 2
    Option,             // option button "True" / "False"
    OptionsString,      // the 18 designer-option boxes
};

struct TemplateKey {
    QString key;
    QString control;
    int index = -1;       // element of a control array, -1 for a single control
    TemplateValue value = TemplateValue::Entry;
    int enhancement = -1; // cboWAMagic element of an item line
};

// The keys in file order.
const std::vector<TemplateKey>& TemplateKeys();

// "Key=Value" for every key, from the controls as they are now.
QStringList TemplateLines(const forms::Form& window);

// Applies one line of a template. Keys match without regard to case; key and
// value are trimmed; a value is cut at its first "="; a line without a value
// or with an unknown key changes nothing. A value its control cannot take is
// passed over.
void ApplyTemplateLine(forms::Form& window, const QString& line);

// The same for a script's "ED.ModifyDesigner" line, except that an item
// line gives its value to the item's enhancement box too and never reads a
// third piece.
void ModifyDesignerLine(forms::Form& window, const QString& line);

// Path with ".SDT" appended unless it already ends in ".sdt" (any case).
QString WithTemplateExtension(const QString& path);
