#include "designer/panels/designer_panels.h"

#include "core/designer_wishes.h"
#include "designer/panels/duplicate_entries.h"
#include "designer/skills/class_skills.h"
#include "platform/vb/vb_error.h"
#include "equipment/armor_table.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/vb/vb_rules.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "startup/rule_tables/feat_table.h"
#include "startup/rule_tables/weapon_table.h"

namespace {

constexpr int FeatRows = 7;
constexpr forms::ColorRef ExoticMark = 255;
const char* const weaponLists[] = {"cboOneHanded1", "cboOneHanded2", "cboTwoHanded", "cboRanged"};

forms::ComboBox& combo(forms::Form& window, const QString& name, int index = -1)
{
    auto* box = window.findControl<forms::ComboBox>(name, index);
    if (!box)
        throw vb::VbError(340, QStringLiteral("Control %1 does not exist").arg(name));
    return *box;
}

forms::ComboBox& combo(forms::Form& window, const char* name, int index = -1)
{
    return combo(window, QString::fromLatin1(name), index);
}

void addAll(forms::Form& window, std::initializer_list<const char*> names, const QString& item)
{
    for (const char* name : names)
        combo(window, name).AddItem(item);
}

QString selectedText(forms::ComboBox& box)
{
    return box.Text();
}

} // namespace

void PopulateWeaponDesigner(forms::Form& window)
{
    for (const char* name : weaponLists)
        combo(window, name).Clear();
    addAll(window, {"cboOneHanded1", "cboOneHanded2"}, QStringLiteral("Random"));
    addAll(window, {"cboOneHanded1", "cboOneHanded2"}, QStringLiteral("None"));
    addAll(window, {"cboTwoHanded", "cboRanged"}, QStringLiteral("Random"));
    addAll(window, {"cboTwoHanded", "cboRanged"}, QStringLiteral("None"));
    for (const WeaponRecord& weapon : WeaponData) {
        const QString kind = weapon.Category.toLower();
        if (kind == QLatin1String("light melee") || kind == QLatin1String("one handed melee"))
            addAll(window, {"cboOneHanded1", "cboOneHanded2"}, weapon.DisplayName);
        else if (kind == QLatin1String("two handed melee"))
            addAll(window, {"cboTwoHanded"}, weapon.DisplayName);
        else if (kind == QLatin1String("ranged"))
            addAll(window, {"cboRanged"}, weapon.DisplayName);
    }
    for (const char* name : weaponLists)
        combo(window, name).setListIndex(0);

    combo(window, "cboArmor").Clear();
    combo(window, "cboShield").Clear();
    addAll(window, {"cboArmor", "cboShield"}, QStringLiteral("Random"));
    addAll(window, {"cboArmor", "cboShield"}, QStringLiteral("None"));
    for (const ArmorItem& item : ArmorTable)
        combo(window, item.ArmorType == ShieldArmorType ? "cboShield" : "cboArmor").AddItem(item.Name);
    combo(window, "cboArmor").setListIndex(0);
    combo(window, "cboShield").setListIndex(0);
}

void PopulateFeatDesigner(forms::Form& window)
{
    for (int k = 0; k < FeatRows; ++k) {
        forms::ComboBox& feats = combo(window, "cboFeatDesigner", k);
        feats.Clear();
        feats.AddItem(QStringLiteral("Random"));
        forms::ComboBox& detail = combo(window, "cboFeatData", k);
        detail.setVisible(false);
        detail.Clear();
    }
    for (const FeatTableEntry& feat : FeatTable) {
        for (int k = 0; k < FeatRows; ++k)
            combo(window, "cboFeatDesigner", k).AddItem(feat.FeatID);
    }
    for (int k = 0; k < FeatRows; ++k)
        combo(window, "cboFeatDesigner", k).setListIndex(0);
}

void BuildWeaponDesigner(forms::Form& window)
{
    WeaponChoices = {};
    for (int k = 0; k < 4; ++k) {
        WeaponChoice& choice = WeaponChoices[k];
        const QString text = selectedText(combo(window, weaponLists[k]));
        if (text == QLatin1String("Random") || text == QLatin1String("None")) {
            choice.Weapon = text;
        } else {
            auto* label = window.findControl<forms::Label>(QStringLiteral("lblWeapons"), k);
            if (label && label->ForeColor() == ExoticMark)
                choice.Exotic = 1;
            choice.Weapon = ReverseName(text);
            choice.Text = text;
        }
        choice.Magic = combo(window, "cboWAMagic", k).Text();
    }
    ArmorChoice = StringPair{combo(window, "cboArmor").Text(), combo(window, "cboWAMagic", 4).Text()};
    ShieldChoice = StringPair{combo(window, "cboShield").Text(), combo(window, "cboWAMagic", 5).Text()};
}

void BuildFeatDesigner(forms::Form& window)
{
    for (int k = 0; k < FeatRows; ++k) {
        const QString feat = combo(window, "cboFeatDesigner", k).Text();
        if (feat == QLatin1String("Random"))
            continue;
        if (FeatDesignerList.empty())
            FeatDesignerList.resize(1);
        if (!FeatDesignerList[0].Name.isEmpty())
            FeatDesignerList.emplace_back();
        PairEntry& row = FeatDesignerList.back();
        row.Name = feat;
        forms::ComboBox& detail = combo(window, "cboFeatData", k);
        if (detail.Visible())
            row.Detail = detail.Text();
    }
}

void BuildSkillDesigner(forms::Form& window)
{
    for (int k = 0; k < FeatRows; ++k) {
        const auto ranks = vb::parseNumber(vb::Trim(combo(window, "cboSkillRanks", k).Text()));
        const vb::Integer count = ranks ? vb::toInteger(*ranks) : 0;
        if (count >= 1)
            FavoredPrCSkill(vb::Trim(combo(window, "cboSkill", k).Text()), count);
    }
}

QString CapName(const QString& name)
{
    QString display = QStringLiteral("Random");
    for (const WeaponRecord& weapon : WeaponData) {
        if (weapon.LookupName.toLower() == name.toLower())
            display = weapon.DisplayName;
    }
    return display;
}

QString ReverseName(const QString& name)
{
    QString weaponName = QStringLiteral("Random");
    for (const WeaponRecord& weapon : WeaponData) {
        if (weapon.DisplayName == name)
            weaponName = weapon.LookupName;
    }
    return weaponName;
}

void SO_Add_Click(forms::Form& window)
{
    auto* offered = window.findControl<forms::ListBox>(QStringLiteral("iScriptOptions"));
    auto* chosen = window.findControl<forms::ListBox>(QStringLiteral("sScriptOptions"));
    if (!offered || !chosen)
        return;
    chosen->AddItem(offered->Text());
    RemoveDuplicateListEntries(*chosen);
}

void SO_Remove_Click(forms::Form& window)
{
    auto* chosen = window.findControl<forms::ListBox>(QStringLiteral("sScriptOptions"));
    if (chosen && chosen->ListIndex() >= 0)
        chosen->RemoveItem(chosen->ListIndex());
}

void registerDesignerPanels()
{
    MainWindowParts& parts = mainWindowParts();
    parts.PopulateWeaponDesigner = [](QXMain& window) { PopulateWeaponDesigner(window); };
    parts.PopulateFeatDesigner = [](QXMain& window) { PopulateFeatDesigner(window); };
    parts.addControls.push_back([](QXMain& window) {
        if (auto* add = window.findControl<forms::CommandButton>(QStringLiteral("SO_Add")))
            add->Click = [&window] { SO_Add_Click(window); };
        if (auto* remove = window.findControl<forms::CommandButton>(QStringLiteral("SO_Remove")))
            remove->Click = [&window] { SO_Remove_Click(window); };
    });
}

void addDesignerPanelMembers(vbs::HostClass& table)
{
    const vbs::Param name{"Name", vbs::ParamType::String, vbs::ByRef};
    table.method("CapName", {name}, [](vb::Object&, vbs::HostArgs& a) { return vb::Variant(CapName(a.string(0))); });
    table.method("ReverseName", {name},
                 [](vb::Object&, vbs::HostArgs& a) { return vb::Variant(ReverseName(a.string(0))); });
}
