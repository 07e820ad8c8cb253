#include "generation/editors/frm_mod_ability.h"

#include "core/extended_code.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "generation/option_panel/box_number.h"
#include "platform/forms/control_events.h"
#include "scripting/npc_classes.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

namespace {

// A hit-point element of the character: its name and where its dice and hit points live.
struct HitPointElement {
    QString name;
    QString dice;
    vb::Integer* hitPoints;
};

// Slots 0 to 10, the racial and the modifier hit dice, in that order.
std::vector<HitPointElement> hitPointElements()
{
    std::vector<HitPointElement> all;
    for (ClassSlot& slot : CurrentNPC.ClassSlots)
        all.push_back({slot.ClassName, slot.HitDice, &slot.HitPoints});
    RacialHDRecord& racial = CurrentNPC.RacialHD;
    all.push_back({CurrentNPC.RaceName, racial.RacialDice, &racial.RacialHP});
    all.push_back({vb::Trim(CurrentNPC.TemplateInfo.TemplateName), racial.ModDice, &racial.ModHP});
    return all;
}

QString abilityOf(const QString& name)
{
    static const std::pair<const char*, const char*> names[] = {
        {"Strength", "Str"},     {"Intelligence", "Int"}, {"Widsom", "Wis"},
        {"Dexterity", "Dex"},    {"Constitution", "Con"}, {"Charisma", "Cha"},
    };
    for (const auto& [shown, ability] : names) {
        if (name == QLatin1String(shown))
            return QString::fromLatin1(ability);
    }
    return {};
}

template <class T>
T& make(frmModAbility& form, const char* name, int left, int top, int width, int height)
{
    T& control = form.add<T>(QString::fromLatin1(name));
    control.Move(left, top, width, height);
    return control;
}

} // namespace

frmModAbility::frmModAbility(QWidget* parent)
    : QDialog(parent),
      forms::Form(this),
      Label1(make<forms::Label>(*this, "Label1", 120, 120, 5400, 615)),
      cboAbility(make<forms::ComboBox>(*this, "cboAbility", 120, 840, 1935, 315)),
      txtMod(make<forms::TextBox>(*this, "txtMod", 2160, 840, 735, 315)),
      VScroll1(make<forms::ScrollBar>(*this, "VScroll1", 2895, 840, 255, 315)),
      StatMarker(make<forms::Label>(*this, "StatMarker", 120, 1260, 5400, 255)),
      cmdapply(add<forms::CommandButton>(QStringLiteral("cmdapply"), nullptr, 0)),
      CloseAbility(add<forms::CommandButton>(QStringLiteral("Command2"), nullptr, 0)),
      Label2(make<forms::Label>(*this, "Label2", 120, 1800, 5400, 615)),
      cboHPName(make<forms::ComboBox>(*this, "cboHPName", 120, 2520, 1935, 315)),
      Text1(make<forms::TextBox>(*this, "Text1", 2160, 2520, 735, 315)),
      Command3(make<forms::CommandButton>(*this, "Command3", 2940, 2520, 315, 315)),
      cboHPType(make<forms::ComboBox>(*this, "cboHPType", 3360, 2520, 1335, 315)),
      checkMax(make<forms::CheckBox>(*this, "checkMax", 120, 2940, 2400, 255)),
      Command1(add<forms::CommandButton>(QStringLiteral("Command1"), nullptr, 1)),
      CloseHitPoints(add<forms::CommandButton>(QStringLiteral("Command2"), nullptr, 1))
{
    setCaption(QStringLiteral("NPC Edit: Modify Abilities"));
    resize(forms::twipsToPixels(5760), forms::twipsToPixels(3900));
    Label1.setCaption(QStringLiteral("This is used to modify the existing ability score, it will not replace the "
                                     "value.  Press apply to make each of the change you wish for the NPC."));
    Label1.label()->setWordWrap(true);
    Label2.setCaption(QStringLiteral("This is used to modify the rolled Hit Points for each element of the NPC, you "
                                     "can either reroll or type the value.  This does not include any constitution "
                                     "bonus."));
    Label2.label()->setWordWrap(true);
    add<forms::Line>(QStringLiteral("Line1")).setPoints(120, 1650, 5520, 1650); // between the two sections
    txtMod.setText(QStringLiteral("0"));
    VScroll1.setMin(-100);
    VScroll1.setMax(100);
    VScroll1.setValue(0);
    cmdapply.Move(3360, 840, 975, 315);
    cmdapply.setCaption(QStringLiteral("Apply"));
    CloseAbility.Move(4440, 840, 975, 315);
    CloseAbility.setCaption(QStringLiteral("Close"));
    Text1.setText(QStringLiteral("0"));
    Command3.setCaption(QStringLiteral("R"));
    checkMax.setCaption(QStringLiteral("Max 1st Level HP"));
    Command1.Move(3360, 2940, 975, 315);
    Command1.setCaption(QStringLiteral("Apply"));
    CloseHitPoints.Move(4440, 2940, 975, 315);
    CloseHitPoints.setCaption(QStringLiteral("Close"));

    VScroll1.Change = [this] { VScroll1_Change(); };
    forms::onLostFocus(txtMod, [this] { txtMod_LostFocus(); });
    forms::onLostFocus(Text1, [this] { Text1_LostFocus(); });
    // A click moves the focus first, as the boxes' clean-up expects.
    for (forms::CommandButton* button : {&cmdapply, &CloseAbility, &Command3, &Command1, &CloseHitPoints})
        button->button()->setFocusPolicy(Qt::StrongFocus);
    cmdapply.Click = [this] { cmdapply_Click(); };
    cboHPName.Click = [this] { cboHPName_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    CloseAbility.Click = [this] { close(); };
    CloseHitPoints.Click = [this] { close(); };
    Form_Load();
}

void frmModAbility::Form_Load()
{
    for (const char* name : {"Strength", "Dexterity", "Constitution", "Intelligence", "Widsom", "Charisma"})
        cboAbility.AddItem(QString::fromLatin1(name));
    cboAbility.setListIndex(0);
    showScores();

    for (const char* method : {"Normal", "1/3", "1/2", "2/3", "Average", "Maximum"})
        cboHPType.AddItem(QString::fromLatin1(method));
    cboHPType.setListIndex(0);
    if (QXMain* main = QXMain::instance()) {
        if (auto* type = main->findControl<forms::ComboBox>(QStringLiteral("cboHPType"))) {
            for (int i = 0; i < cboHPType.ListCount(); ++i) {
                if (vb::sameText(cboHPType.List(i), type->Text()))
                    cboHPType.setListIndex(i);
            }
        }
        if (auto* max = main->findControl<forms::CheckBox>(QStringLiteral("Level1HPMax")))
            checkMax.setValue(max->Value());
    }

    cboHPName.Clear();
    rowElements_.clear();
    const std::vector<HitPointElement> elements = hitPointElements();
    for (size_t i = 0; i < elements.size(); ++i) {
        if (*elements[i].hitPoints > 0) {
            cboHPName.AddItem(elements[i].name);
            rowElements_.push_back(static_cast<int>(i));
        }
    }
    // With no element above 0 the list stays empty and nothing is selected.
    if (cboHPName.ListCount() > 0)
        cboHPName.setListIndex(0);
}

void frmModAbility::showScores()
{
    const AbilityScores& s = CurrentNPC.Stats;
    StatMarker.setCaption(QStringLiteral("Str %1 Dex %2 Con %3 Int %4 Wis %5 Cha %6")
                              .arg(s.Str)
                              .arg(s.Dex)
                              .arg(s.Con)
                              .arg(s.Int)
                              .arg(s.Wis)
                              .arg(s.Cha));
}

void frmModAbility::VScroll1_Change() { txtMod.setText(QString::number(-VScroll1.Value())); }

void frmModAbility::txtMod_LostFocus()
{
    // A number beyond 16 bits goes back like text.
    if (!FittingBoxNumber(txtMod.Text()))
        txtMod.setText(QStringLiteral("0"));
}

void frmModAbility::cmdapply_Click()
{
    txtMod_LostFocus();
    const QString ability = abilityOf(cboAbility.Text());
    if (!ability.isEmpty())
        npc::StatModifier(ability, FittingBoxNumber(txtMod.Text()).value_or(0));
    txtMod.setText(QStringLiteral("0"));
    VScroll1.setValue(0);
    showScores();
}

// Only the chosen row's own element, so two elements of one name stay apart.
vb::Integer* frmModAbility::chosenHitPoints(QString* dice) const
{
    const int row = cboHPName.ListIndex();
    if (row < 0 || row >= static_cast<int>(rowElements_.size()))
        return nullptr;
    const HitPointElement element = hitPointElements()[static_cast<size_t>(rowElements_[static_cast<size_t>(row)])];
    if (dice)
        *dice = element.dice;
    return element.hitPoints;
}

void frmModAbility::cboHPName_Click()
{
    if (const vb::Integer* hitPoints = chosenHitPoints())
        Text1.setText(QString::number(*hitPoints));
}

void frmModAbility::Text1_LostFocus()
{
    if (!FittingBoxNumber(Text1.Text()))
        cboHPName_Click();
}

void frmModAbility::Command3_Click()
{
    const bool maxFirst = checkMax.Value() == forms::CheckBox::Checked;
    const QString method = vb::lowerTrim(cboHPType.Text());
    QString dice;
    if (chosenHitPoints(&dice))
        Text1.setText(QString::number(ExtCode().GetHitPoints(dice, method, maxFirst)));
}

void frmModAbility::Command1_Click()
{
    Text1_LostFocus();
    const auto typed = FittingBoxNumber(Text1.Text());
    vb::Integer* hitPoints = chosenHitPoints();
    if (hitPoints && typed)
        *hitPoints = *typed;
}

void registerModAbilityCommand()
{
    mainWindowParts().addControls.push_back([](QXMain& w) {
        QAction* item = w.menuItem(QStringLiteral("mnuMA"));
        if (!item)
            return;
        item->setEnabled(true);
        QObject::connect(item, &QAction::triggered, &w, [&w] {
            frmModAbility editor(&w);
            editor.exec();
        });
    });
}
