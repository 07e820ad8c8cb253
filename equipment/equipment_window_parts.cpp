#include "equipment/equipment_window_parts.h"

#include "equipment/equipment_neighbours.h"
#include "equipment/equipment_scripts_start.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "startup/main_window/qxmain_script_object.h"

namespace {

bool ticked(const QString& name)
{
    QXMain* window = QXMain::instance();
    const auto* box = window ? window->findControl<forms::CheckBox>(name) : nullptr;
    return box && box->Value() == 1;
}

QString wealthModifier()
{
    QXMain* window = QXMain::instance();
    const auto* list = window ? window->findControl<forms::ComboBox>(QStringLiteral("cboWealthCRMod")) : nullptr;
    return list ? list->Text() : QStringLiteral("0");
}

QString magicItemChoice(int box)
{
    QXMain* window = QXMain::instance();
    const auto* list = window ? window->findControl<forms::ComboBox>(QStringLiteral("cboMagicEq"), box) : nullptr;
    return list ? list->Text() : QStringLiteral("Random");
}

} // namespace

void registerEquipmentWindowParts()
{
    MainWindowParts& parts = mainWindowParts();
    parts.LoadEquipmentScripts = [](QXMain&) { LoadEquipmentScripts(QXMainRef()); };
    parts.MagicItemNames = MagicItemNames;

    EquipmentNeighbours& neighbours = equipmentNeighbours();
    neighbours.MagicItemChoice = magicItemChoice;
    neighbours.DesignerFree = [] { return ticked(QStringLiteral("DesignerFree")); };
    neighbours.DMGenieFormat = [] { return ticked(QStringLiteral("CheckDMG")); };
    neighbours.OptionTicked = ticked;
    neighbours.WealthCRModifier = wealthModifier;
}
