#include "platform/forms/forms.h"
#include "startup/main_window/main_window_panels.h"
#include "startup/main_window/panel_helpers.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int DesignerRowSpacing = 300;
constexpr int FirstRow = 300; // below the group's title

int designerRowTop(int row) { return FirstRow + row * DesignerRowSpacing; }

// Four weapons, the armour and the shield, each with its enhancement.
void addWeaponDesigner(forms::Form& w, QWidget* page)
{
    QGroupBox* box = panel::group(page, QStringLiteral("Weapon Designer"), 120, 60, 5535, 2160);
    struct Slot {
        const char* caption;
        const char* list;
    };
    constexpr Slot Slots[] = {{"One Handed", "cboOneHanded1"}, {"One Handed", "cboOneHanded2"},
                              {"Two Handed", "cboTwoHanded"},  {"Ranged", "cboRanged"},
                              {"Armor", "cboArmor"},           {"Shield", "cboShield"}};
    for (int k = 0; k < 6; ++k) {
        const QString caption = QString::fromLatin1(Slots[k].caption);
        if (k < 4)
            panel::label(w, QStringLiteral("lblWeapons"), k, box, caption, 120, designerRowTop(k), 1095);
        else
            panel::caption(box, caption, 120, designerRowTop(k), 1095);
        panel::place<forms::ComboBox>(w, QString::fromLatin1(Slots[k].list), box, -1, 1245, designerRowTop(k), 2700,
                                      panel::RowHeight);
        panel::place<forms::ComboBox>(w, QStringLiteral("cboWAMagic"), box, k, 4005, designerRowTop(k), 1410,
                                      panel::RowHeight);
    }
}

// Seven rows of a list and its companion list.
void addRows(forms::Form& w, QWidget* box, const QString& list, int listWidth, const QString& companion,
             int companionWidth)
{
    for (int k = 0; k < 7; ++k) {
        panel::place<forms::ComboBox>(w, list, box, k, 120, designerRowTop(k), listWidth, panel::RowHeight);
        panel::place<forms::ComboBox>(w, companion, box, k, 180 + listWidth, designerRowTop(k), companionWidth,
                                      panel::RowHeight);
    }
}

// Seven feats with their details (a detail shows only for a feat that takes
// one, a skill the longest of them) and seven skills with their ranks.
void addFeatAndSkillDesigners(forms::Form& w, QWidget* page)
{
    QGroupBox* feats = panel::group(page, QStringLiteral("Feat Designer"), 120, 60, 7290, 2460);
    addRows(w, feats, QStringLiteral("cboFeatDesigner"), 3030, QStringLiteral("cboFeatData"), 3960);
    for (int k = 0; k < 7; ++k)
        w.control(QStringLiteral("cboFeatData"), k)->setVisible(false);
    QGroupBox* skills = panel::group(page, QStringLiteral("Skill Designer"), 120, 2580, 4950, 2460);
    addRows(w, skills, QStringLiteral("cboSkill"), 3960, QStringLiteral("cboSkillRanks"), 690);
}

// One magic item per body slot.
void addMagicItems(forms::Form& w, QWidget* page)
{
    QGroupBox* box = panel::group(page, QStringLiteral("Magic Items"), 120, 2280, 5700, 4260);
    panel::checkBox(w, QStringLiteral("DesignerFree"), box, QStringLiteral("Designer Free"), 120, FirstRow, 2040);
    const QStringList bodySlots = {QStringLiteral("Right Ring"), QStringLiteral("Left Ring"), QStringLiteral("Belt"),
                               QStringLiteral("Boots"),      QStringLiteral("Gloves"),    QStringLiteral("Amulet"),
                               QStringLiteral("Mantle"),     QStringLiteral("Vest"),      QStringLiteral("Cloak"),
                               QStringLiteral("Robe"),       QStringLiteral("Head Gear"), QStringLiteral("Eyes"),
                               QStringLiteral("Bracers")};
    for (int k = 0; k < bodySlots.size(); ++k) {
        const int top = FirstRow + 270 + k * 280; // thirteen rows stand a little closer
        panel::caption(box, bodySlots[k], 120, top, 960);
        panel::place<forms::ComboBox>(w, QStringLiteral("cboMagicEq"), box, k, 1140, top, 4440, panel::RowHeight);
    }
}

// The stat gain designer: on or off, in order or at random, over six abilities.
void addStatGains(forms::Form& w, QWidget* page)
{
    QGroupBox* box = panel::group(page, QStringLiteral("Stat Gains"), 5130, 2580, 3915, 1380);
    panel::checkBox(w, QStringLiteral("SGSystem"), box, QStringLiteral("Stat Gain Designer"), 120, FirstRow, 1950);
    panel::place<forms::OptionButton>(w, QStringLiteral("SGList"), box, -1, 2100, FirstRow, 720, panel::RowHeight)
        .setCaption(QStringLiteral("List"));
    panel::place<forms::OptionButton>(w, QStringLiteral("SGOrder"), box, -1, 2850, FirstRow, 900, panel::RowHeight)
        .setCaption(QStringLiteral("Order"));
    // Three abilities a row, wide enough for their names.
    for (int k = 0; k < 6; ++k)
        panel::place<forms::ComboBox>(w, QStringLiteral("cboStatGain"), box, k, 120 + (k % 3) * 870,
                                      designerRowTop(1 + k / 3) + 60, 810, panel::RowHeight);
}

// A page of the designers' own tabs.
QWidget* addPage(QTabWidget& tabs, const QString& caption)
{
    auto* page = new QWidget;
    tabs.addTab(page, caption);
    return page;
}
} // namespace

// The designers hold more rows than one page has room for at lists wide
// enough for their longest entries: gear on one tab, the rest on another.
void AddDesignerPanels(forms::Form& w, QWidget* page)
{
    auto* tabs = new QTabWidget(page);
    panel::compactFont(tabs);
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(4, 4, 4, 4);
    fill->addWidget(tabs);
    QWidget* gear = addPage(*tabs, QStringLiteral("Weapons and Magic Items"));
    addWeaponDesigner(w, gear);
    addMagicItems(w, gear);
    QWidget* character = addPage(*tabs, QStringLiteral("Feats, Skills and Stat Gains"));
    addFeatAndSkillDesigners(w, character);
    addStatGains(w, character);
}
