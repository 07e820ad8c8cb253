#include "platform/forms/forms.h"
#include "startup/main_window/main_window_panels.h"
#include "startup/main_window/panel_helpers.h"

namespace {
struct Box {
    const char* name;
    const char* caption;
};

// The 18 designer options in the order of the options string, then the
// skill-detail box that "All Skill Details" sets with them.
constexpr Box OptionBoxes[] = {
    {"Level1HPMax", "Max 1st level HP"},
    {"CheckBackGround", "BackGround Skills"},
    {"checkSpellDC", "Remove Spell DC"},
    {"DebugFile", "Enable Debug Info"},
    {"WPNStringOption", "Optional Weapon Format"},
    {"CompleteSpellBook", "Complete Spellbook"},
    {"CheckQRVNFeats", "Enable QRVN PreReqs"},
    {"CheckDMG", "DM Genie Format"},
    {"CheckTHA", "Two Handed Attacks"},
    {"CheckDP", "Designer Priority"},
    {"CheckPhysicalAspects", "Physical Aspects"},
    {"SkillDetailLevel", "All Skill Details"},
    {"CheckFeat", "Feat Mods"},
    {"CheckSynergy", "Synergy Mods"},
    {"CheckACP", "Armor Penalties"},
    {"CheckStat", "Stat Mods"},
    {"CheckMisc", "Misc"},
    {"SortTraits", "Sort Traits Info"},
    {"CheckRanks", "Ranks"},
};
constexpr int ColumnLeft[] = {120, 2640, 4800}; // the first column holds the longest captions
constexpr int ColumnWidth[] = {2460, 2100, 1980};
constexpr int RowsPerColumn = 7;
constexpr int OptionRowSpacing = 270;

void addOptionBoxes(forms::Form& w, QWidget* tab)
{
    int i = 0;
    for (const Box& box : OptionBoxes) {
        const int column = i / RowsPerColumn;
        panel::checkBox(w, QString::fromLatin1(box.name), tab, QString::fromLatin1(box.caption), ColumnLeft[column],
                        120 + (i % RowsPerColumn) * OptionRowSpacing, ColumnWidth[column]);
        ++i;
    }
    // The Fantasy Grounds node number and the name counter below the last column.
    const int left = ColumnLeft[2];
    panel::caption(tab, QStringLiteral("Node"), left, 120 + 5 * OptionRowSpacing, 600);
    panel::place<forms::TextBox>(w, QStringLiteral("FGNode"), tab, -1, left + 600, 120 + 5 * OptionRowSpacing, 900,
                                 panel::RowHeight)
        .setText(QStringLiteral("00001"));
    panel::caption(tab, QStringLiteral("Count"), left, 120 + 6 * OptionRowSpacing, 600);
    panel::place<forms::TextBox>(w, QStringLiteral("tNameCounter"), tab, -1, left + 600, 120 + 6 * OptionRowSpacing, 900,
                                 panel::RowHeight)
        .setText(QStringLiteral("0"));
}

// Eight question slots in two columns; a slot shows only while it holds a question.
void addScriptQuestions(forms::Form& w, QWidget* tab)
{
    for (int slot = 0; slot < 8; ++slot) {
        const int left = 120 + (slot / 4) * 3120;
        const int top = 120 + (slot % 4) * 300;
        panel::place<forms::Label>(w, QStringLiteral("LblScriptQ"), tab, slot, left, top, 1200, panel::RowHeight)
            .setVisible(false);
        panel::place<forms::ComboBox>(w, QStringLiteral("cboScriptQ"), tab, slot, left + 1200, top, 1800,
                                      panel::RowHeight)
            .setVisible(false);
    }
}

// The NPC options on offer, the chosen ones in run order, and the buttons between and beside them.
void addOptionChooser(forms::Form& w, QWidget* tab)
{
    constexpr int top = 1440;
    panel::place<forms::ListBox>(w, QStringLiteral("iScriptOptions"), tab, -1, 120, top, 2400, 1560);
    panel::button(w, QStringLiteral("SO_Add"), -1, tab, QStringLiteral(">"), 2640, top + 360, 375, 300);
    panel::button(w, QStringLiteral("SO_Remove"), -1, tab, QStringLiteral("<"), 2640, top + 780, 375, 300);
    panel::place<forms::ListBox>(w, QStringLiteral("sScriptOptions"), tab, -1, 3135, top, 2400, 1560);
    panel::button(w, QStringLiteral("Command1"), -1, tab, QStringLiteral("Up"), 5655, top + 360, 495, 300);
    panel::button(w, QStringLiteral("Command2"), -1, tab, QStringLiteral("Dn"), 5655, top + 780, 495, 300);
}
} // namespace

void AddDesignerOptionTabs(forms::Form& w, forms::TabStrip& statBlockTabs)
{
    statBlockTabs.setTabCaption(1, QStringLiteral("Designer Options"));
    statBlockTabs.setTabCaption(2, QStringLiteral("Advanced Designer Options"));
    addOptionBoxes(w, statBlockTabs.page(1));
    QWidget* advanced = statBlockTabs.page(2);
    addScriptQuestions(w, advanced);
    addOptionChooser(w, advanced);
}
