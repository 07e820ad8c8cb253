/*
 * Refills the encounter tab's combo and list boxes from EncounterTable. SyncED either reloads the
 * table and rebuilds every filter from all random encounters ("re"), or rebuilds the filters for
 * one named encounter. In both cases it then fills the design-element rows from "de" entries and
 * the table-designer list from "sd" entries, and hides question rows 4 to 7. Controls are looked
 * up by name, and a missing one throws std::logic_error, which leaves the sync half done.
 */
#include "encounter/sync_ed.h"

#include "encounter/combo_search.h"
#include "encounter/encounter_table.h"
#include "platform/forms/forms.h"
#include "platform/vb/vb_rules.h"

namespace {

const QString Any = QStringLiteral("Any");

forms::ComboBox& combo(forms::Form& window, const char* name, int index = -1)
{
    // The default index of -1 is passed on unchanged for controls that are looked up without a
    // specific index.
    auto* box = window.findControl<forms::ComboBox>(QString::fromLatin1(name), index);
    if (!box)
        throw std::logic_error(std::string("missing encounter control ") + name);
    return *box;
}

forms::ListBox& listBox(forms::Form& window, const char* name)
{
    auto* box = window.findControl<forms::ListBox>(QString::fromLatin1(name));
    if (!box)
        throw std::logic_error(std::string("missing encounter control ") + name);
    return *box;
}

void addRange(forms::ComboBox& box, int low, int high)
{
    for (int n = low; n <= high; ++n)
        box.AddItem(QString::number(n));
}

void resetSizes(forms::Form& window)
{
    forms::ComboBox& sizes = combo(window, "cboEDECS");
    sizes.Clear();
    // The size box offers 0 through 8 with the first item, 0, selected; cboEDName_Click later
    // replaces these with the entry's ECS list.
    addRange(sizes, 0, 8);
    sizes.setListIndex(0);
}

void fullReload(forms::Form& window)
{
    // The table is reloaded before any box is cleared, so the lists below reflect the files as
    // they are now.
    LoadEncounterTable();
    forms::ComboBox& action = combo(window, "cboEDAction");
    forms::ComboBox& condition = combo(window, "cboEDCon");
    forms::ComboBox& level = combo(window, "cboEDECL");
    forms::ComboBox& environment = combo(window, "cboEDEnv");
    forms::ComboBox& name = combo(window, "cboEDName");
    for (forms::ComboBox* box : {&action, &condition, &level, &environment, &name})
        box->Clear();
    // "Any" goes first into every box, including the level box, which is why level.setListIndex(0)
    // below selects "Any".
    for (forms::ComboBox* box : {&name, &action, &condition, &level, &environment})
        box->AddItem(Any);
    for (const EncounterEntry& entry : EncounterTable) {
        // Only random encounters contribute names and filter values.
        if (ListedKind(entry) != u"re")
            continue;
        name.AddItem(entry.Name);
        AddColonListToCombo(action, entry.Action);
        AddColonListToCombo(environment, entry.Environment);
        AddColonListToCombo(condition, entry.Condition);
    }
    // The levels 1 to 20 follow "Any".
    addRange(level, 1, 20);
    resetSizes(window);
    FindIndexInCombo(name, Any);
    FindIndexInCombo(action, Any);
    FindIndexInCombo(condition, Any);
    level.setListIndex(0);
    FindIndexInCombo(environment, Any);
}

void refillFor(forms::Form& window, const QString& encounter)
{
    forms::ComboBox& action = combo(window, "cboEDAction");
    forms::ComboBox& condition = combo(window, "cboEDCon");
    forms::ComboBox& level = combo(window, "cboEDECL");
    forms::ComboBox& environment = combo(window, "cboEDEnv");
    for (forms::ComboBox* box : {&action, &condition, &level, &environment}) {
        box->Clear();
        box->AddItem(Any);
    }
    int low = 0;
    int high = 0;
    for (const EncounterEntry& entry : EncounterTable) {
        // The name comparison counts letter case; if several random encounters share the name, the
        // filter boxes gather values from all of them, but the level range comes from the last
        // one.
        if (vb::Trim(entry.Name) != encounter || vb::Trim(entry.Kind).toLower() != u"re")
            continue;
        AddColonListToCombo(action, entry.Action);
        AddColonListToCombo(environment, entry.Environment);
        AddColonListToCombo(condition, entry.Condition);
        low = entry.MinCR;
        high = entry.MaxCR;
    }
    // The bounds are clamped to the 16-bit range; with no matching entry, low and high stay 0 and
    // the level box gets "Any" and "0", and a MinCR above MaxCR adds no numbers.
    addRange(level, std::max(low, -32768), std::min(high, 32767));
    resetSizes(window);
    FindIndexInCombo(action, Any);
    FindIndexInCombo(condition, Any);
    level.setListIndex(0);
    FindIndexInCombo(environment, Any);
}

void resetDesignPages(forms::Form& window)
{
    // Each of rows e1 to e4 has four boxes: box 0 gets "None" and then every design element, box 1
    // gets the counts 0 to 8, and boxes 2 and 3 are only cleared.
    for (int row = 1; row <= 4; ++row) {
        const QByteArray rowName = "e" + QByteArray::number(row) + "Cbo";
        for (int k = 0; k < 4; ++k)
            combo(window, rowName.constData(), k).Clear();
        addRange(combo(window, rowName.constData(), 1), 0, 8);
        combo(window, rowName.constData(), 0).AddItem(QStringLiteral("None"));
    }
    for (const EncounterEntry& entry : EncounterTable) {
        if (ListedKind(entry) != u"de")
            continue;
        for (int row = 1; row <= 4; ++row)
            combo(window, ("e" + QByteArray::number(row) + "Cbo").constData(), 0).AddItem(entry.Name);
    }
    // Selects "None" in box 0 and 0 in box 1 of each row.
    for (int k = 0; k <= 1; ++k)
        for (int row = 1; row <= 4; ++row)
            combo(window, ("e" + QByteArray::number(row) + "Cbo").constData(), k).setListIndex(0);

    // aSDList lists every "sd" entry as available, and nSDList starts empty.
    forms::ListBox& available = listBox(window, "aSDList");
    available.Clear();
    listBox(window, "nSDList").Clear();
    for (const EncounterEntry& entry : EncounterTable)
        if (ListedKind(entry) == u"sd")
            available.AddItem(entry.Name);
    for (int i = 4; i <= 7; ++i) {
        // A missing question label is skipped, but a missing question box throws.
        if (auto* label = window.findControl<forms::Label>(QStringLiteral("lEDQ"), i))
            label->setVisible(false);
        forms::ComboBox& question = combo(window, "cboEDQ", i);
        question.setVisible(false);
        question.Clear();
    }
}

} // namespace

void SyncED(forms::Form& window, const QString& name)
{
    // Only an empty name triggers the full reload; any other text, even blanks, is treated as an
    // encounter name.
    if (name.isEmpty())
        fullReload(window);
    else
        refillFor(window, name);
    resetDesignPages(window);
}
