#include "startup/rule_tables/main_option_lists.h"

#include "core/debug_log.h"
#include "platform/vb/vb_error.h"
#include "platform/forms/forms.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "startup/rule_tables/spell_chains.h"

#include <QStringList>

namespace {
const QStringList AbilityNames = {QStringLiteral("Str"), QStringLiteral("Dex"), QStringLiteral("Con"),
                               QStringLiteral("Int"), QStringLiteral("Wis"), QStringLiteral("Cha")};

// A list of the window by name and control-array element (-1: none).
forms::ComboBox* list(QXMain& window, const char* name, int index = -1)
{
    return window.findControl<forms::ComboBox>(QString::fromLatin1(name), index);
}

// Replaces the entries of a list and selects one of them.
void fill(forms::ComboBox* combo, const QStringList& entries, int selected = 0)
{
    if (!combo)
        return;
    combo->Clear();
    for (const QString& entry : entries)
        combo->AddItem(entry);
    if (selected < combo->ListCount())
        combo->setListIndex(selected);
}

void fillElements(QXMain& window, const char* name, int last, const QStringList& entries)
{
    for (int i = 0; i <= last; ++i)
        fill(list(window, name, i), entries);
}

QStringList numbers(int from, int to)
{
    QStringList entries;
    for (int n = from; n <= to; ++n)
        entries << QString::number(n);
    return entries;
}

QStringList advancement()
{
    QStringList entries{QStringLiteral("None")};
    for (int n = 1; n <= MaxAdvancedHD; ++n)
        entries << QString::number(n) + QStringLiteral(" HD");
    return entries;
}
} // namespace

void LoadMainLists(QXMain& window)
{
    ResetSpellChains();
    LoadSpellChains();
    // A failing equipment script leaves its tables as far as they came; the lists still fill.
    try {
        if (const auto& equipment = mainWindowParts().LoadEquipmentScripts)
            equipment(window);
    } catch (const vb::VbError& e) {
        DebugLogAlways(QStringLiteral("Loading: equipment scripts failed: %1 (error %2)")
                           .arg(e.description())
                           .arg(e.number()));
    }
    fill(list(window, "cboArrayType"),
         {QStringLiteral("None"), QStringLiteral("Average"), QStringLiteral("Heroic"), QStringLiteral("Elite")});
    fillElements(window, "cboWAMagic", 5,
                 {QStringLiteral("Random"), QStringLiteral("Masterwork"), QStringLiteral("+1"), QStringLiteral("+2"),
                  QStringLiteral("+3"), QStringLiteral("+4"), QStringLiteral("+5"), QStringLiteral("Normal")});
    fill(list(window, "cboParagon"), {QStringLiteral("N/A")});
    fill(list(window, "cboStatBlockFormat"), {});
    // The magic items of each body slot come with the equipment scripts.
    const auto& magicItems = mainWindowParts().MagicItemNames;
    for (int box = 0; box <= 12; ++box) {
        QStringList entries{QStringLiteral("Random"), QStringLiteral("None")};
        if (magicItems)
            entries << magicItems(box);
        fill(list(window, "cboMagicEq", box), entries);
    }
    fillElements(window, "cboStatGain", 5, AbilityNames);
    fill(list(window, "cboWealthCRMod"),
         {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("-2"), QStringLiteral("-3"), QStringLiteral("-4"),
          QStringLiteral("-5"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
          QStringLiteral("5")});
    fill(list(window, "cboParagonDetail"), {QStringLiteral("N/A")});
    fill(list(window, "cboHPType"),
         {QStringLiteral("Normal"), QStringLiteral("1/3"), QStringLiteral("1/2"), QStringLiteral("2/3"),
          QStringLiteral("Average"), QStringLiteral("Maximum")});
    fill(list(window, "cboStatType"), {QStringLiteral("Heroic"), QStringLiteral("Normal"), QStringLiteral("Adventurer")});
    for (int i = 0; i < 6; ++i)
        fill(list(window, "cboStatOrder", i), AbilityNames, i);
}

void QXMain::mnuRebuildInfo_Click()
{
    const MainWindowParts& parts = mainWindowParts();
    DebugLogAlways(QStringLiteral("Loading: Rehash Script Engine"));
    if (parts.Rehash)
        parts.Rehash(*this);
    fill(list(*this, "cboAdvanced"), advancement());
    fill(list(*this, "cboClassLevel", 0), numbers(1, MaxClassLevel));
    for (int slot = 1; slot <= 3; ++slot)
        fill(list(*this, "cboClassLevel", slot), numbers(0, MaxClassLevel));
    for (int slot = 4; slot <= 7; ++slot)
        fill(list(*this, "cboClassLevel", slot), numbers(0, MaxPrCLevel));
    DebugLogAlways(QStringLiteral("Loading: Max Class Level:") + QString::number(MaxClassLevel));
    DebugLogAlways(QStringLiteral("Loading: Max PrC Level:") + QString::number(MaxPrCLevel));
    DebugLogAlways(QStringLiteral("Loading: Level Assignment"));
    fill(list(*this, "cboSex"), {QStringLiteral("Random"), QStringLiteral("Male"), QStringLiteral("Female")});
    DebugLogAlways(QStringLiteral("Loading: NPC Sex"));
    DebugLogAlways(QStringLiteral("Loading: Combo Templates"));
    fill(list(*this, "cboTemplate"), {QStringLiteral("None")});
    DebugLogAlways(QStringLiteral("Loading: Run LoadDesignerData from Traits.vbs"));
    if (parts.LoadDesignerData)
        parts.LoadDesignerData(*this);
    DebugLogAlways(QStringLiteral("Loading: Finished LoadDesignerData from Traits.vbs"));
}
