#include "encounter/tab/entry_lists.h"

#include "designer/list_text.h"
#include "designer/panels/duplicate_entries.h"
#include "encounter/ed_object.h"
#include "encounter/encounter_resolution.h"
#include "encounter/encounter_table.h"
#include "encounter/tab/encounter_questions.h"
#include "encounter/tab/encounter_tab_members.h"
#include "generation/window_controls.h"
#include "platform/vb/vb_rules.h"

namespace {

forms::ListBox& available(forms::Form& window) { return windowControl<forms::ListBox>(window, "aSDList"); }
forms::ListBox& chosen(forms::Form& window) { return windowControl<forms::ListBox>(window, "nSDList"); }
forms::Label& warning(forms::Form& window) { return windowControl<forms::Label>(window, "EDWarning"); }

// The record of the entry called name; record 0 when none is.
const EncounterEntry* recordOf(const QString& name)
{
    const int index = GetEDIndex(name);
    return index >= 0 && index < int(EncounterTable.size()) ? &EncounterTable[index] : nullptr;
}

QString requiredBy(const QString& name)
{
    const EncounterEntry* entry = recordOf(name);
    return entry ? entry->Action : QString();
}

bool requirementsMet(const forms::ListBox& list, const QString& requires_)
{
    if (vb::Trim(requires_).isEmpty())
        return true;
    for (const QString& piece : requires_.split(u':')) {
        const QString wanted = vb::Trim(piece);
        if (!wanted.isEmpty() && ListProvides(list, wanted))
            return true;
    }
    return false;
}

// A failing list operation of ">>", "<<" and "Up" ends that operation only.
template <class Work>
void ignoringFailure(Work&& work)
{
    try {
        work();
    } catch (const vb::VbError&) {
    }
}

// "<<" sets pSDRemove for its whole run.
struct RemoveScope {
    RemoveScope() { encounterTab().pSDRemove = true; }
    ~RemoveScope() { encounterTab().pSDRemove = false; }
};

void hideQuestionsAndNotice(forms::Form& window)
{
    ED_ASO(window, QString(), 4, 7);
    warning(window).setCaption(QString());
}

// Removes the selected item and puts its text back at place, selected there.
void moveSelected(forms::ListBox& list, int place)
{
    const QString text = list.Text();
    list.RemoveItem(list.ListIndex());
    list.AddItem(text, place);
    list.setListIndex(place);
}

} // namespace

bool ListProvides(const forms::ListBox& list, const QString& name)
{
    const QString wanted = u':' + name.toLower() + u':';
    bool provided = false;
    for (int i = 0; i < list.ListCount(); ++i) {
        const EncounterEntry* entry = recordOf(list.List(i));
        if (entry && entry->Environment.toLower().contains(wanted))
            provided = true;
    }
    return provided;
}

void aSDList_Click(forms::Form& window)
{
    const QString name = available(window).Text();
    if (vb::Trim(name).isEmpty())
        return;
    warning(window).setCaption(QString());
    const QString requires_ = requiredBy(name);
    if (!vb::Trim(requires_).isEmpty())
        warning(window).setCaption(QStringLiteral("Requires: ") + FormatList(requires_, QString()));
}

void nSDList_Click(forms::Form& window)
{
    const QString selected = chosen(window).Text();
    if (vb::Trim(selected).isEmpty() || pSDDupCheck)
        return;
    EncounterTabMembers& tab = encounterTab();
    if (tab.pSDItem.isEmpty())
        tab.pSDItem = selected;
    const clsSEED ed;
    for (int row = 4; row <= 7; ++row)
        ED_HandleQ(ed, windowControl<forms::Label>(window, "lEDQ", row),
                   windowControl<forms::ComboBox>(window, "cboEDQ", row), tab.pSDItem);
    ED_ASO(window, selected, 4, 7);
    tab.pSDItem = selected;
}

void cED1_Click(forms::Form& window)
{
    forms::ListBox& offered = available(window);
    if (offered.ListIndex() < 0)
        return;
    const QString name = offered.Text();
    forms::ListBox& list = chosen(window);
    if (!requirementsMet(list, requiredBy(name)))
        return;
    ignoringFailure([&] { list.AddItem(name); });
    ignoringFailure([&] { RemoveDuplicateListEntries(list); });
    nSDList_Click(window);
}

void cED2_Click(forms::Form& window)
{
    forms::ListBox& list = chosen(window);
    if (list.ListIndex() < 0)
        return;
    EncounterTabMembers& tab = encounterTab();
    const RemoveScope removing;
    tab.pSDrItem = list.Text();
    ignoringFailure([&] { list.RemoveItem(list.ListIndex()); });
    ignoringFailure([&] { list.setListIndex(0); });
    if (tab.pSDrItem == tab.pSDItem)
        tab.pSDItem.clear();
    if (list.ListCount() == 0)
        hideQuestionsAndNotice(window);
}

void cED3_Click(forms::Form& window)
{
    forms::ListBox& list = chosen(window);
    const int selected = list.ListIndex();
    if (selected > 0)
        ignoringFailure([&] { moveSelected(list, selected - 1); });
}

void cED4_Click(forms::Form& window)
{
    forms::ListBox& list = chosen(window);
    const int selected = list.ListIndex();
    if (selected >= 0 && selected != list.ListCount() - 1)
        moveSelected(list, selected + 1);
}

void cED5_Click(forms::Form& window)
{
    forms::ListBox& list = chosen(window);
    if (list.ListCount() < 1)
        return;
    list.Clear();
    hideQuestionsAndNotice(window);
}
