#include "generation/option_panel/ability_tab.h"

#include "core/colon_lists.h"
#include "core/dice.h"
#include "generation/option_panel/box_number.h"
#include "generation/option_panel/pass_over.h"
#include "platform/forms/forms.h"
#include "startup/main_window/option_panel.h"

#include <algorithm>
#include <array>

namespace {

const std::array<const char*, 6> AbilityCaptions = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};

forms::TextBox* statBox(forms::Form& window, const char* ability, int row)
{
    return window.findControl<forms::TextBox>(QStringLiteral("s") + QString::fromLatin1(ability), row);
}

template <class T>
T* control(forms::Form& window, const char* name, int index = -1)
{
    return window.findControl<T>(QString::fromLatin1(name), index);
}

int fourDiceDropLowest()
{
    std::array<vb::Long, 4> dice{};
    for (vb::Long& die : dice)
        die = RollDiceString(QStringLiteral("1d6"));
    std::sort(dice.begin(), dice.end());
    return static_cast<int>(dice[1] + dice[2] + dice[3]);
}

void setButton(forms::CommandButton* button, int left, int width, const char* caption)
{
    if (!button)
        return;
    button->setLeft(left);
    button->setWidth(width);
    button->setCaption(QString::fromLatin1(caption));
}

} // namespace

vb::Integer PointBuy(vb::Integer score)
{
    static const std::array<vb::Integer, 11> costs = {0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 16};
    if (score < 8 || score > 18)
        return 0;
    return costs[static_cast<size_t>(score - 8)];
}

void ReCalcPoints(forms::Form& window)
{
    int total = 0;
    for (const char* ability : AbilityCaptions) {
        if (forms::TextBox* box = statBox(window, ability, 0)) {
            // A number beyond 16 bits costs nothing, like text.
            if (const auto score = FittingBoxNumber(box->Text()))
                total += PointBuy(*score);
        }
    }
    if (auto* points = control<forms::Label>(window, "lblPoints"))
        points->setCaption(QString::number(total));
}

void RandomStats_Click(forms::Form& window, int row)
{
    if (row != 0 && row != 1)
        return;
    for (const char* ability : AbilityCaptions) {
        const int total = fourDiceDropLowest();
        forms::TextBox* box = statBox(window, ability, row);
        if (box && box->Text() == u"0")
            box->setText(QString::number(total));
    }
}

void ClearStats_Click(forms::Form& window, int row)
{
    for (const char* ability : AbilityCaptions) {
        if (forms::TextBox* box = statBox(window, ability, row))
            box->setText(QStringLiteral("0"));
    }
}

void StatBox_LostFocus(forms::Form& window, const char* ability, int row)
{
    forms::TextBox* box = statBox(window, ability, row);
    if (box && !vb::IsNumeric(box->Text()))
        box->setText(QStringLiteral("0"));
    ReCalcPoints(window);
}

void pRandomizeStats_Click(forms::Form& window, bool& armed)
{
    auto* randomize = control<forms::CheckBox>(window, "pRandomizeStats");
    if (!randomize || randomize->Value() != forms::CheckBox::Checked)
        return;
    armed = false;
    QString work = QStringLiteral(":Str:Dex:Con:Int:Wis:Cha:");
    for (int i = 0; i < 6; ++i) {
        passOver([&] {
            auto* order = control<forms::ComboBox>(window, "cboStatOrder", i);
            const QString picked = RandomPick(work);
            if (order)
                order->setText(picked);
            work.remove(picked + u':');
        });
    }
    passOver([&] { randomize->setValue(forms::CheckBox::Unchecked); });
    armed = true;
}

void RandomStats_MouseMove(forms::Form& window, int row)
{
    auto* button = control<forms::CommandButton>(window, "RandomStats", row);
    if (button && IsMouseOver(*button))
        setButton(button, 120, 615, "Roll");
}

void SSTab2_MouseMove(forms::Form& window)
{
    auto* tabs = control<forms::TabStrip>(window, "SSTab2");
    if (!tabs || !IsMouseOver(*tabs))
        return;
    const int tab = tabs->Tab();
    if (tab > 2)
        return;
    setButton(control<forms::CommandButton>(window, "ClearStats", tab), 240, 255, "C");
    if (tab < 2)
        setButton(control<forms::CommandButton>(window, "RandomStats", tab), 240, 255, "R");
}
