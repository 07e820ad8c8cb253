#include "platform/forms/forms.h"
#include "startup/main_window/main_window_panels.h"
#include "startup/main_window/panel_helpers.h"

#include <QStringList>

namespace {
const QStringList Abilities = {QStringLiteral("Str"), QStringLiteral("Dex"), QStringLiteral("Con"),
                               QStringLiteral("Int"), QStringLiteral("Wis"), QStringLiteral("Cha")};
constexpr int BoxSpacing = 270;
// A narrow tab under the class tabs: the note beside the boxes is as narrow
// as leaves room for "Points" under it and "Array Type" under the boxes.
constexpr int NoteLeft = 1350;
constexpr int NoteWidth = 1500;
constexpr int NoteHeight = 1380;

// One row tab: "R" above "C" and the six boxes of element row, Str to Cha.
void addBoxRow(forms::Form& w, QWidget* tab, int row)
{
    panel::button(w, QStringLiteral("RandomStats"), row, tab, QStringLiteral("R"), 240, 60, 255, 255);
    panel::button(w, QStringLiteral("ClearStats"), row, tab, QStringLiteral("C"), 240, 360, 255, 255);
    for (int i = 0; i < Abilities.size(); ++i) {
        const int top = 60 + i * BoxSpacing;
        panel::caption(tab, Abilities[i], 525, top, 390);
        auto& box = panel::place<forms::TextBox>(w, QStringLiteral("s") + Abilities[i], tab, row, 915, top, 405,
                                                 panel::RowHeight);
        box.setText(QStringLiteral("0"));
    }
}
} // namespace

void AddAbilityScoresPanel(forms::Form& w, QWidget* page)
{
    auto& tabs = w.add<forms::TabStrip>(QStringLiteral("SSTab2"), page, -1, 4);
    panel::compact(tabs);
    tabs.Move(3900, 1800, 2940, 2520);
    panel::narrowTabs(tabs.tabs());
    const QStringList captions = {QStringLiteral("Base"), QStringLiteral("Min"), QStringLiteral("Bonus"),
                                  QStringLiteral("Order")};
    for (int tab = 0; tab < captions.size(); ++tab)
        tabs.setTabCaption(tab, captions[tab]);

    for (int row = 0; row < 3; ++row)
        addBoxRow(w, tabs.page(row), row);
    w.findControl<forms::CommandButton>(QStringLiteral("RandomStats"), 2)->setVisible(false);

    QWidget* base = tabs.page(0);
    panel::caption(base,
                   QStringLiteral("Use base stats to assign the stat you desire for each ability.  A 0 in the box "
                                  "will use the random score instead."),
                   NoteLeft, 60, NoteWidth, NoteHeight);
    panel::caption(base, QStringLiteral("Points"), NoteLeft, 1440, 540);
    panel::place<forms::Label>(w, QStringLiteral("lblPoints"), base, -1, NoteLeft + 540, 1440, NoteWidth - 540,
                               panel::RowHeight);
    panel::caption(base, QStringLiteral("Array Type"), 240, 1710, 945);
    panel::place<forms::ComboBox>(w, QStringLiteral("cboArrayType"), base, -1, 1200, 1710, 1200, panel::RowHeight);
    panel::caption(tabs.page(1),
                   QStringLiteral("Use min stats to ensure randomly generated numbers are of at least the value here. "),
                   NoteLeft, 60, NoteWidth, NoteHeight);
    panel::caption(tabs.page(2),
                   QStringLiteral("Bonus allows you to apply a bonus above and beyond any generation modifications."),
                   NoteLeft, 60, NoteWidth, NoteHeight);

    QWidget* order = tabs.page(3);
    panel::checkBox(w, QStringLiteral("pStatEnforcement"), order, QStringLiteral("Enforce"), 60, 60, 1080);
    panel::checkBox(w, QStringLiteral("pRandomizeStats"), order, QStringLiteral("Randomize"), 1140, 60, 1350);
    // Three abilities a row, Str Dex Con / Int Wis Cha, wide enough for their names.
    for (int i = 0; i < 6; ++i)
        panel::place<forms::ComboBox>(w, QStringLiteral("cboStatOrder"), order, i, 60 + (i % 3) * 765,
                                      360 + (i / 3) * BoxSpacing, 735, panel::RowHeight);
    panel::caption(order,
                   QStringLiteral("This will allow you to select the order in which random stats or arrays are "
                                  "placed, it can also be used to override the class script's stat priority."),
                   60, 960, 2760, 1020);
}
