#include "encounter/combo_search.h"

#include "core/message_box.h"
#include "platform/forms/combo_box.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

namespace {

// The index of the first equal item, selected; -1 with the old selection back.
int walk(forms::ComboBox& box, const QString& text)
{
    try {
        const int before = box.ListIndex();
        for (int i = 0; i < box.ListCount(); ++i) {
            box.setListIndex(i);
            if (box.List(i).compare(text, Qt::CaseInsensitive) == 0)
                return i;
        }
        box.setListIndex(before);
    } catch (const vb::VbError& e) {
        msgbox::show(QStringLiteral("Error: #%1\t%2\r\n\r\n").arg(e.number()).arg(e.description()), msgbox::Critical,
                     QStringLiteral("Function: FindInCombo"));
    }
    return -1;
}

} // namespace

bool FindInCombo(forms::ComboBox& box, const QString& text) { return walk(box, text) >= 0; }

int FindIndexInCombo(forms::ComboBox& box, const QString& text) { return std::max(walk(box, text), 0); }

void AddColonListToCombo(forms::ComboBox& box, const QString& list)
{
    const QStringList pieces = (QStringLiteral(":") + list).split(u':');
    for (const QString& piece : pieces) {
        const QString entry = vb::Trim(piece);
        if (!entry.isEmpty() && !FindInCombo(box, entry))
            box.AddItem(entry);
    }
}
