/*
 * Handles the encounter tab's events: opening the tab, choosing a random encounter by name, and
 * choosing a design element in rows e1 to e4. Handlers that refill boxes run inside UpdatingScope,
 * which sets EDUpdating so that cboEDName_Click returns early while a refill is under way. Each
 * element row keeps its last element in encounterTab().Element(row), so its question boxes are
 * rebuilt only when the element changes or a question is hidden.
 */
#include "encounter/tab/encounter_tab.h"

#include "core/files/paths.h"
#include "core/text_helpers.h"
#include "encounter/encounter_resolution.h"
#include "encounter/encounter_table.h"
#include "encounter/sync_ed.h"
#include "encounter/tab/encounter_questions.h"
#include "encounter/tab/encounter_tab_members.h"
#include "generation/window_controls.h"
#include "platform/vb/vb_rules.h"

#include <QFileInfo>
#include <functional>

namespace {

constexpr int EncounterPage = 0;
// Unlike the default in encounter_resolution.cpp, this list starts at 0, so the size box also
// offers 0.
const QString TabDefaultSizes = QStringLiteral(":0:1:2:3:4:5:6:7:8:");

// A failing step of the page opening ends that step only.
void step(const std::function<void()>& work)
{
    // Any std::exception from work is dropped, so one failing step does not stop the steps after
    // it.
    try {
        work();
    } catch (const std::exception&) {
    }
}

bool encounterFileUsable()
{
    const QFileInfo file(paths::ruleFile(QStringLiteral("encounterdesigner.txt")));
    // A file under 5 bytes counts as unusable, and the tab then switches back to previousTab.
    return file.isFile() && file.size() >= 5;
}

// For example, row 2 and "Cbo" give "e2Cbo".
QString rowName(int row, const char* kind) { return QStringLiteral("e%1%2").arg(row).arg(QLatin1String(kind)); }

forms::ComboBox& tabRowBox(forms::Form& window, int row, int index)
{
    return windowControl<forms::ComboBox>(window, rowName(row, "Cbo").toLatin1().constData(), index);
}

forms::Label& rowLabel(forms::Form& window, int row, int index)
{
    return windowControl<forms::Label>(window, rowName(row, "Label").toLatin1().constData(), index);
}

// The "ECS" value of the last random encounter with that trimmed name.
QString sizesOf(const QString& name)
{
    QString sizes;
    for (const EncounterEntry& entry : EncounterTable)
        if (vb::Trim(entry.Name) == name && ListedKind(entry) == u"re")
            sizes = TagValue(entry.Tags, QStringLiteral("ECS"));
    // A blank or absent tag gives the default list of 0 to 8.
    return vb::Trim(sizes).isEmpty() ? TabDefaultSizes : sizes;
}

void fillSizes(forms::Form& window, const QString& sizes)
{
    forms::ComboBox& box = windowControl<forms::ComboBox>(window, "cboEDECS");
    box.Clear();
    // Blank pieces are dropped, so ":2:4:" offers 2 and 4 with 2 selected.
    for (const QString& piece : sizes.split(u':')) {
        if (!vb::Trim(piece).isEmpty())
            box.AddItem(vb::Trim(piece));
    }
    if (box.ListCount() > 0)
        box.setListIndex(0);
}

// EDUpdating set for the scope's life, cleared whatever happens.
struct UpdatingScope {
    UpdatingScope() { encounterTab().EDUpdating = true; }
    ~UpdatingScope() { encounterTab().EDUpdating = false; }
};

void hideQuestion(forms::ComboBox& box, forms::Label& label)
{
    label.setVisible(false);
    box.Clear();
    box.setVisible(false);
}

} // namespace

void ActivateEncounterTab(forms::Form& window, int previousTab)
{
    EncounterTabMembers& tab = encounterTab();
    const UpdatingScope updating;
    step([&] { windowControl<forms::Control>(window, "EDEdit").setEnabled(true); });
    auto& strip = windowControl<forms::TabStrip>(window, "sst");
    // Only on page 0 does it check the file and sync; on other pages the editor is just enabled.
    if (strip.Tab() == EncounterPage) {
        if (!encounterFileUsable()) {
            step([&] { strip.setTab(previousTab); });
        } else {
            step([&] { windowControl<forms::ComboBox>(window, "cboRaceCat").setListIndex(0); });
            step([&] {
                const QString shown = vb::Trim(windowControl<forms::ComboBox>(window, "cboEDName").Text());
                // "Any" or a blank name leads to a full reload; any other name refills the filters
                // for that encounter.
                SyncED(window, shown.isEmpty() || shown == u"Any" ? QString() : shown);
            });
            for (int row = 1; row <= 4; ++row)
                step([&] { tab.Element(row) = tabRowBox(window, row, 0).Text(); });
        }
    }
}

void cboEDName_Click(forms::Form& window)
{
    EncounterTabMembers& tab = encounterTab();
    const QString name = vb::Trim(windowControl<forms::ComboBox>(window, "cboEDName").Text());
    // Returns early during a refill, because SyncED's full reload rebuilds this very box.
    if (name.isEmpty() || tab.EDUpdating)
        return;
    const UpdatingScope updating;
    // SyncED resets the size box, so fillSizes must run after it or the entry's ECS sizes would be
    // replaced by 0 to 8.
    SyncED(window, name == u"Any" ? QString() : name);
    ED_ASO(window, name, 0, 3);
    fillSizes(window, sizesOf(name));
}

void ElementRow_Click(forms::Form& window, int row, int index)
{
    // Only a change in box 0, which holds the element, is handled.
    if (index != 0)
        return;
    forms::ComboBox& element = tabRowBox(window, row, 0);
    const QString text = element.Text();
    QString& last = encounterTab().Element(row);
    // "None" in any letter case hides both questions and selects the first count, 0.
    if (vb::Trim(text).toLower() == u"none") {
        for (int question = 2; question <= 3; ++question)
            hideQuestion(tabRowBox(window, row, question), rowLabel(window, row, question));
        tabRowBox(window, row, 1).setListIndex(0);
        return;
    }
    // A new element, or a hidden question label, selects the second count, 1, and rebuilds
    // question one from "Q1"; an unchanged element whose question is on show keeps the user's
    // answer.
    if (text != last || !rowLabel(window, row, 2).Visible()) {
        tabRowBox(window, row, 1).setListIndex(1);
        tabRowBox(window, row, 2).Clear();
        AdvancedDE(text, tabRowBox(window, row, 2), rowLabel(window, row, 2), QStringLiteral("Q1"));
    }
    if (text != last || !rowLabel(window, row, 3).Visible())
        AdvancedDE(text, tabRowBox(window, row, 3), rowLabel(window, row, 3), QStringLiteral("Q2"));
    last = text;
}

void AdvancedDE(const QString& name, forms::ComboBox& box, forms::Label& label, const QString& tag)
{
    // The index is that of the last entry whose trimmed name equals name, with letter case
    // counting.
    const int index = GetEDIndex(name);
    if (index < 0 || index >= int(EncounterTable.size()))
        return;
    const QString value = TagValue(EncounterTable[index].Tags, tag);
    if (vb::Trim(value).isEmpty()) {
        hideQuestion(box, label); // an element without this question shows none
        return;
    }
    bool first = true;
    for (const QString& piece : value.split(u':')) {
        const QString text = vb::Trim(piece);
        if (text.isEmpty())
            continue;
        // Unlike Q_ASO, this clears the box at the first piece, so a reused row loses its old
        // answers; the first answer is selected at the end.
        if (first) {
            label.setCaption(text);
            label.setVisible(true);
            box.setVisible(true);
            box.Clear();
            first = false;
        } else {
            box.AddItem(text);
        }
    }
    if (box.ListCount() > 0)
        box.setListIndex(0);
}
