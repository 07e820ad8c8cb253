/*
 * Builds a fixed-layout dialog from one table of controls. The constructor sets the caption, icon
 * and size, then walks the table once to give each control its caption or text, font, position and
 * tab index. It then links the controls into a tab chain in tab-index order and finally runs
 * Form_Load. The controls are created in the member initialiser list, so the table can take their
 * addresses.
 */
#include "spare_ui/frm_background_package.h"

#include "startup/chooser/app_utilities.h"

#include <QFont>
#include <map>

namespace {

// Client size in twips, turned into pixels by forms::twipsToPixels when the dialog is resized.
constexpr int ClientWidth = 6480; // twips
constexpr int ClientHeight = 2985;

// Tahoma at 8.25 points; labels get the bold form and the ">>" buttons the regular one.
QFont tahoma(bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

} // namespace

frmBackGroundPackage::frmBackGroundPackage(QWidget* owner)
    : QDialog(owner), forms::Form(this),
      Label1(add<forms::Label>(QStringLiteral("Label1"))),
      Combo1(add<forms::ComboBox>(QStringLiteral("Combo1"), nullptr, -1, forms::ComboBox::DropdownCombo)),
      Command3(add<forms::CommandButton>(QStringLiteral("Command3"))),
      Text1(add<forms::TextBox>(QStringLiteral("Text1"))),
      Label2(add<forms::Label>(QStringLiteral("Label2"))),
      Combo2(add<forms::ComboBox>(QStringLiteral("Combo2"), nullptr, -1, forms::ComboBox::DropdownCombo)),
      Command4(add<forms::CommandButton>(QStringLiteral("Command4"))),
      Text2(add<forms::TextBox>(QStringLiteral("Text2"))),
      Label7(add<forms::Label>(QStringLiteral("Label7"))),
      Combo5(add<forms::ComboBox>(QStringLiteral("Combo5"), nullptr, -1, forms::ComboBox::DropdownCombo)),
      Command5(add<forms::CommandButton>(QStringLiteral("Command5"))),
      Text5(add<forms::TextBox>(QStringLiteral("Text5"))),
      Label3(add<forms::Label>(QStringLiteral("Label3"))),
      Combo3(add<forms::ComboBox>(QStringLiteral("Combo3"), nullptr, -1, forms::ComboBox::DropdownCombo)),
      Label4(add<forms::Label>(QStringLiteral("Label4"))),
      Text3(add<forms::TextBox>(QStringLiteral("Text3"))),
      Label5(add<forms::Label>(QStringLiteral("Label5"))),
      Combo4(add<forms::ComboBox>(QStringLiteral("Combo4"), nullptr, -1, forms::ComboBox::DropdownCombo)),
      Label6(add<forms::Label>(QStringLiteral("Label6"))),
      Text4(add<forms::TextBox>(QStringLiteral("Text4"))),
      Command1(add<forms::CommandButton>(QStringLiteral("Command1"))),
      Command2(add<forms::CommandButton>(QStringLiteral("Command2")))
{
    setCaption(QStringLiteral("Background Packages"));
    setWindowIcon(ProgramIcon());
    resize(forms::twipsToPixels(ClientWidth), forms::twipsToPixels(ClientHeight));

    // Exactly one of the four control pointers is set in each row, and that pointer picks the
    // branch below. The caption becomes a label or button caption, or the starting text of a combo
    // box or text box.
    struct Placed {
        forms::Label* label;
        forms::ComboBox* combo;
        forms::CommandButton* button;
        forms::TextBox* text;
        const char* caption;
        int left, top, width, height, tabIndex;
    };
    // Tab indexes 0 to 21 appear once each across the 22 rows; a repeated index would overwrite an
    // earlier entry in tabOrder and drop that control from the chain.
    const Placed placed[] = {
        {&Label1, nullptr, nullptr, nullptr, "Package", 120, 360, 735, 255, 1},
        {nullptr, &Combo1, nullptr, nullptr, "Combo1", 960, 360, 1575, 315, 0},
        {nullptr, nullptr, &Command3, nullptr, ">>", 2520, 360, 375, 255, 19},
        {nullptr, nullptr, nullptr, &Text1, "Text1", 2880, 360, 3495, 285, 2},
        {&Label2, nullptr, nullptr, nullptr, "Class", 120, 840, 735, 255, 3},
        {nullptr, &Combo2, nullptr, nullptr, "Combo2", 960, 840, 1575, 315, 4},
        {nullptr, nullptr, &Command4, nullptr, ">>", 2520, 840, 375, 255, 20},
        {nullptr, nullptr, nullptr, &Text2, "Text2", 2880, 840, 3495, 285, 5},
        {&Label7, nullptr, nullptr, nullptr, "Race", 120, 1320, 735, 255, 16},
        {nullptr, &Combo5, nullptr, nullptr, "Combo5", 960, 1320, 1575, 315, 17},
        {nullptr, nullptr, &Command5, nullptr, ">>", 2520, 1320, 375, 255, 21},
        {nullptr, nullptr, nullptr, &Text5, "Text5", 2880, 1320, 3495, 285, 18},
        {&Label3, nullptr, nullptr, nullptr, "Level", 120, 1800, 735, 255, 6},
        {nullptr, &Combo3, nullptr, nullptr, "Combo3", 960, 1800, 615, 315, 7},
        {&Label4, nullptr, nullptr, nullptr, "Base", 1800, 1800, 735, 255, 8},
        {nullptr, nullptr, nullptr, &Text3, "Text3", 2760, 1800, 495, 285, 9},
        {&Label5, nullptr, nullptr, nullptr, "Increase", 3720, 1800, 735, 255, 10},
        {nullptr, &Combo4, nullptr, nullptr, "Combo4", 4680, 1800, 615, 315, 11},
        {&Label6, nullptr, nullptr, nullptr, "Factor", 120, 2400, 615, 255, 12},
        {nullptr, nullptr, nullptr, &Text4, "50.50", 960, 2400, 615, 285, 13},
        {nullptr, nullptr, &Command1, nullptr, "Add", 3000, 2400, 1215, 375, 14},
        {nullptr, nullptr, &Command2, nullptr, "Exit", 4560, 2400, 1335, 375, 15},
    };
    // std::map iterates keys in ascending order, which gives the tab chain its order regardless of
    // the row order.
    std::map<int, QWidget*> tabOrder;
    for (const Placed& p : placed) {
        const QString caption = QString::fromLatin1(p.caption);
        forms::Control* control = nullptr;
        if (p.label) {
            p.label->setCaption(caption);
            p.label->widget()->setFont(tahoma(true));
            control = p.label;
        } else if (p.combo) {
            p.combo->setText(caption);
            control = p.combo;
        } else if (p.button) {
            p.button->setCaption(caption);
            // Only the three ">>" buttons get a set font; Add and Exit keep the default.
            if (caption == QLatin1String(">>"))
                p.button->widget()->setFont(tahoma(false));
            control = p.button;
        } else {
            p.text->setText(caption);
            control = p.text;
        }
        control->Move(p.left, p.top, p.width, p.height);
        tabOrder[p.tabIndex] = control->widget();
    }
    QWidget* previous = nullptr;
    // Links each widget to the next by tab index, e.g. Combo1 (0) then Label1 (1) then Text1 (2);
    // labels are included in the chain.
    for (const auto& [index, widget] : tabOrder) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // Runs after every control is placed, as the last step of construction.
    Form_Load();
}

void frmBackGroundPackage::Form_Load()
{
    RemoveSystemMenuItem(this, 2);
}
