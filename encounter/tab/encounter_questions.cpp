/*
 * Shows the question tags of encounter entries as rows of a label and a box, and stores the chosen
 * answers. ED_ASO hides the requested rows and refills them in order through Q_ASO with the tags
 * "Q1", "Q2" and so on. Q_ASO selects again any answer that EDGetTDS has kept, and ED_HandleQ
 * writes or removes that answer through EDAddTDS or EDRemoveTDS, grouped under the owner or the
 * encounter name.
 */
#include "encounter/tab/encounter_questions.h"

#include "core/text_helpers.h"
#include "encounter/ed_object.h"
#include "encounter/ed_store.h"
#include "encounter/encounter_table.h"
#include "encounter/tab/encounter_tab_members.h"
#include "generation/window_controls.h"
#include "platform/vb/vb_rules.h"

namespace {

int lastEntryNamed(const QString& name)
{
    // Gives -1 when no entry matches; with duplicate names the later record is used.
    int found = -1;
    for (int i = 0; i < int(EncounterTable.size()); ++i)
        if (vb::Trim(EncounterTable[i].Name) == name)
            found = i;
    return found;
}

void hideRow(forms::Form& window, int row)
{
    windowControl<forms::Label>(window, "lEDQ", row).setVisible(false);
    forms::ComboBox& box = windowControl<forms::ComboBox>(window, "cboEDQ", row);
    box.setVisible(false);
    box.Clear();
}

} // namespace

void ED_ASO(forms::Form& window, const QString& name, int first, int last)
{
    const int index = lastEntryNamed(name);
    int question = 1;
    for (int row = first; row <= last; ++row) {
        // Every row is hidden and emptied first, so with no entry the rows stay hidden; row first
        // gets "Q1", the next row "Q2", and so on.
        hideRow(window, row);
        if (index < 0)
            continue;
        Q_ASO(windowControl<forms::ComboBox>(window, "cboEDQ", row), windowControl<forms::Label>(window, "lEDQ", row),
              index, QStringLiteral("Q%1").arg(question));
        ++question;
    }
}

void Q_ASO(forms::ComboBox& box, forms::Label& label, int index, const QString& tag)
{
    if (index < 0 || index >= int(EncounterTable.size()))
        return;
    const EncounterEntry& entry = EncounterTable[index];
    const QString value = TagValue(entry.Tags, tag);
    if (vb::Trim(value).isEmpty())
        return;
    for (const QString& piece : value.split(u':')) {
        const QString text = vb::Trim(piece);
        if (text.isEmpty())
            continue;
        // The first piece becomes the question only because the label starts hidden, as hideRow
        // leaves it; with ":Size:Small:Large:" the label reads "Size" and the box offers Small and
        // Large, with Small selected.
        if (!label.Visible()) {
            label.setCaption(text);
            label.setVisible(true);
            box.setVisible(true);
        } else {
            box.AddItem(text);
            box.setListIndex(0);
        }
    }
    // The stored answer is looked up under the trimmed entry name and the question caption.
    const QString stored = vb::Trim(EDGetTDS(vb::Trim(entry.Name), vb::Trim(label.Caption())));
    if (stored.isEmpty())
        return;
    try {
        box.setText(stored);
    } catch (const vb::VbError&) {
        // An answer the box does not offer (stored by a script) leaves the first one selected.
    }
}

void ED_HandleQ(const clsSEED& ed, const forms::Label& label, const forms::ComboBox& box, QString& owner)
{
    if (!label.Visible())
        return;
    // A blank owner falls back to the encounter object's EncounterName, which is used untrimmed.
    const QString group = vb::Trim(owner).isEmpty() ? ed.EncounterName : owner;
    const QString question = vb::Trim(label.Caption());
    // While pSDRemove is set, the box text is ignored and the answer is removed.
    if (encounterTab().pSDRemove)
        EDRemoveTDS(group, question);
    else
        EDAddTDS(group, question, vb::Trim(box.Text()));
}
