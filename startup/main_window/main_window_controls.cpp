#include "startup/main_window/main_window_controls.h"

#include "platform/forms/forms.h"
#include "startup/main_window/main_window_panels.h"
#include "startup/main_window/notice_area.h"
#include "startup/main_window/option_panel.h"
#include "startup/main_window/panel_helpers.h"
#include "startup/main_window/qx_main.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {
using panel::compact;
using panel::RowHeight;
// The option column: captions, then lists wide enough for the longest bundled
// entries (a region, a deity); it ends just short of the class tabs.
constexpr int LabelLeft = 120;
constexpr int LabelWidth = 1125;
constexpr int ComboLeft = 1275;
constexpr int ComboWidth = 2565;
// The race row holds two lists: the category takes more than a caption's room.
constexpr int RaceCategoryWidth = 1725;
constexpr int RaceLeft = LabelLeft + RaceCategoryWidth + 30;
constexpr int RaceWidth = ComboLeft + ComboWidth - RaceLeft;

forms::Label& label(QXMain& w, const QString& name, QWidget* page, const QString& caption, int top, int index = -1)
{
    forms::Label& l = compact(w.add<forms::Label>(name, page, index));
    l.setCaption(caption);
    l.label()->setIndent(3);
    l.Move(LabelLeft, top, LabelWidth, RowHeight);
    return l;
}

forms::ComboBox& combo(QXMain& w, const QString& name, QWidget* page, int left, int top, int width,
                       forms::ComboBox::Style style = forms::ComboBox::DropdownList)
{
    forms::ComboBox& c = compact(w.add<forms::ComboBox>(name, page, -1, style));
    c.Move(left, top, width, RowHeight);
    return c;
}

// A label and its list on one row of the left column.
forms::ComboBox& row(QXMain& w, const QString& labelName, const QString& caption, const QString& comboName,
                     QWidget* page, int top, int labelIndex = -1)
{
    label(w, labelName, page, caption, top, labelIndex);
    return combo(w, comboName, page, ComboLeft, top, ComboWidth);
}

// The nine option rows at their designed places; the layout restacks them.
void addOptionRows(QXMain& w, QWidget* page)
{
    forms::Label& race = label(w, QStringLiteral("Label10"), page, QStringLiteral("Race"), 720);
    race.setVisible(false);
    combo(w, QStringLiteral("cboRaceCat"), page, LabelLeft, 720, RaceCategoryWidth);
    combo(w, QStringLiteral("cboRaceSelection"), page, RaceLeft, 720, RaceWidth);
    row(w, QStringLiteral("Label14"), QStringLiteral("Region"), QStringLiteral("cboRegion"), page, 960);
    row(w, QStringLiteral("Label12"), QStringLiteral("Sex"), QStringLiteral("cboSex"), page, 1200, 0);
    row(w, QStringLiteral("Label13"), QStringLiteral("Alignment"), QStringLiteral("cboAlignment"), page, 1440);
    row(w, QStringLiteral("Label22"), QStringLiteral("Deity"), QStringLiteral("cboDeity"), page, 1680);
    row(w, QStringLiteral("Label20"), QStringLiteral("Bloodline"), QStringLiteral("cboBloodline"), page, 1920);
    row(w, QStringLiteral("Label24"), QStringLiteral("Advanced"), QStringLiteral("cboAdvanced"), page, 2160);
    combo(w, QStringLiteral("cboParagonDetail"), page, LabelLeft, 2400, LabelWidth);
    combo(w, QStringLiteral("cboParagon"), page, ComboLeft, 2400, ComboWidth);
    row(w, QStringLiteral("lblRaceLevel"), QStringLiteral("Level"), QStringLiteral("cboRaceLevel"), page, 2640);
    w.control(QStringLiteral("lblRaceLevel"))->setVisible(false);
    w.control(QStringLiteral("cboRaceLevel"))->setVisible(false);
}

// Name and template above the rows; profession and format below them.
void addCharacterBoxes(QXMain& w, QWidget* page)
{
    label(w, QStringLiteral("lblNPCName"), page, QStringLiteral("Name"), 120);
    forms::TextBox& name = compact(w.add<forms::TextBox>(QStringLiteral("txtNPCName"), page));
    name.Move(ComboLeft, 120, ComboWidth - 315, RowHeight);
    name.setText(QStringLiteral("Random"));
    panel::button(w, QStringLiteral("cmdClearCount"), -1, page, QStringLiteral("S"), ComboLeft + ComboWidth - 255, 120,
                  255, RowHeight);
    row(w, QStringLiteral("lblTemplate"), QStringLiteral("Template"), QStringLiteral("cboTemplate"), page, 420);
    row(w, QStringLiteral("Label12"), QStringLiteral("Profession"), QStringLiteral("cboProfession"), page, 3060, 1);
    row(w, QStringLiteral("lblStatBlockFormat"), QStringLiteral("Stat Block"), QStringLiteral("cboStatBlockFormat"), page,
        3360);
}

// Four class slots and their levels on each tab of SSTab4, between the option
// column and the hit-point column.
void addClassLists(QXMain& w, QWidget* page)
{
    forms::TabStrip& classes = compact(w.add<forms::TabStrip>(QStringLiteral("SSTab4"), page, -1, 2));
    classes.setTabCaption(0, QStringLiteral("Classes"));
    classes.setTabCaption(1, QStringLiteral("Prestige"));
    classes.Move(3900, 60, 2940, 1680);
    forms::ControlArray<forms::ComboBox> selection(w, QStringLiteral("cboClassSelection"));
    forms::ControlArray<forms::ComboBox> level(w, QStringLiteral("cboClassLevel"));
    for (int slot = 0; slot < 8; ++slot) {
        QWidget* tab = classes.page(slot / 4);
        const int top = 90 + (slot % 4) * 300;
        compact(selection.Load(slot, tab)).Move(60, top, 2055, 285);
        compact(level.Load(slot, tab)).Move(2160, top, 660, 285);
    }
}

// The stat-block view with its scroll bar on the first tab of SSTab3 (the
// designer options fill the other two), the list of generated characters and
// the buttons.
void addStatBlockArea(QXMain& w, QWidget* page)
{
    forms::TabStrip& view = compact(w.add<forms::TabStrip>(QStringLiteral("SSTab3"), page, -1, 3));
    view.setTabCaption(0, QStringLiteral("Stat Block [Formatted]"));
    view.Move(120, 4380, 6900, 3540);
    QWidget* tab = view.page(0);
    auto* row = new QHBoxLayout(tab);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* views = new QVBoxLayout;
    views->addWidget(w.add<forms::RichTextBox>(QStringLiteral("rtfNPCStatBlock"), tab).widget());
    forms::TextBox& plain =
        w.add<forms::TextBox>(QStringLiteral("txtNPCStatBlock"), tab, -1, forms::TextBox::MultiLine);
    views->addWidget(plain.widget());
    plain.setVisible(false);
    row->addLayout(views);
    // The box scrolls with its own bar; VScroll1 stays for the code that fits it, out of sight.
    forms::ScrollBar& scrollBar = w.add<forms::ScrollBar>(QStringLiteral("VScroll1"), tab);
    row->addWidget(scrollBar.widget());
    scrollBar.setVisible(false);
    AddDesignerOptionTabs(w, view);

    forms::Label& listCaption = compact(w.add<forms::Label>(QStringLiteral("lblGeneratedNPCs"), page));
    listCaption.setCaption(QStringLiteral("Generated NPCs"));
    listCaption.Move(7140, 4380, 2040, RowHeight);
    w.add<forms::ListBox>(QStringLiteral("StatBlockList"), page).Move(7140, 4680, 2040, 1680);

    panel::button(w, QStringLiteral("cmdGenerateNPC"), -1, page, QStringLiteral("Generate NPC"), 7140, 6480, 2040, 420);
    forms::CommandButton& copy =
        panel::button(w, QStringLiteral("CommandCopy"), -1, page, QStringLiteral("Copy Statblock"), 7140, 6960, 2040, 420);
    copy.Click = [&w] { w.CommandCopy_Click(); };
    forms::ProgressBar& bar = w.add<forms::ProgressBar>(QStringLiteral("NPCCreationBar"), page);
    bar.Move(7140, 7500, 2040, 300);
}
} // namespace

void AddMainWindowControls(QXMain& w)
{
    forms::TabStrip& main = w.add<forms::TabStrip>(QStringLiteral("sst"), nullptr, -1, 3);
    main.setTabCaption(0, QStringLiteral("Encounter Designer"));
    main.setTabCaption(1, QStringLiteral("NPC Core"));
    main.setTabCaption(2, QStringLiteral("Quorvane"));
    auto* fill = new QVBoxLayout(w.client());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(main.widget());
    QWidget* core = main.page(1);
    addCharacterBoxes(w, core);
    addOptionRows(w, core);
    addClassLists(w, core);
    AddAbilityScoresPanel(w, core);
    AddCharacterOptionsPanel(w, core);
    addStatBlockArea(w, core);
    KeepNoticeReadable(w);
    AddDesignerPanels(w, main.page(2));
    AddEncounterPanel(w, main.page(0));
}
