/*
 * Handles the smaller controls of the option panel. Each handler looks its controls up by name and
 * returns quietly when one is absent. The stat-order swap relies on the caller's armed flag, and
 * the other handlers keep no state of their own.
 */
#include "generation/option_panel/remaining_controls.h"

#include "generation/option_panel/pass_over.h"
#include "platform/forms/forms.h"
#include "platform/vb/vb_rules.h"
#include "startup/main_window/option_panel.h"

namespace {

// Compared against the lowercased, trimmed list text, so it is kept in lower case.
const QString DMGenieFormat = QStringLiteral("dm genie import format");

template <class T>
T* controlOrNull(forms::Form& window, const char* name, int index = -1)
{
    return window.findControl<T>(QString::fromLatin1(name), index);
}

void tick(forms::Form& window, const char* name, int value)
{
    if (auto* box = controlOrNull<forms::CheckBox>(window, name))
        box->setValue(value);
}

// Moves the selected entry of the NPC option list by step places.
void moveScriptOption(forms::Form& window, int step)
{
    // Example: with five rows and row 2 selected, step -1 removes row 2, reinserts its text at row
    // 1 and selects it. A move before row 0 or past the last row does nothing.
    auto* list = controlOrNull<forms::ListBox>(window, "sScriptOptions");
    if (!list)
        return;
    const int i = list->ListIndex();
    if (i < 0 || i + step < 0 || i + step >= list->ListCount())
        return;
    const QString text = list->List(i);
    list->RemoveItem(i);
    list->AddItem(text, i + step);
    list->setListIndex(i + step);
}

} // namespace

void cboStatBlockFormat_Click(forms::Form& window)
{
    auto* format = controlOrNull<forms::ComboBox>(window, "cboStatBlockFormat");
    if (!format)
        return;
    const QString chosen = vb::lowerTrim(format->Text());
    // Only an exact DM Genie choice ticks the box. Any other format containing "enhanced" unticks
    // the physical aspects box, and other formats change nothing.
    if (chosen == DMGenieFormat)
        tick(window, "CheckDMG", forms::CheckBox::Checked);
    else if (chosen.contains(QStringLiteral("enhanced")))
        tick(window, "CheckPhysicalAspects", forms::CheckBox::Unchecked);
}

void CheckDMG_Click(forms::Form& window)
{
    auto* box = controlOrNull<forms::CheckBox>(window, "CheckDMG");
    if (!box || box->Value() != forms::CheckBox::Checked)
        return;
    tick(window, "checkSpellDC", forms::CheckBox::Checked);
    tick(window, "CompleteSpellBook", forms::CheckBox::Checked);
    auto* format = controlOrNull<forms::ComboBox>(window, "cboStatBlockFormat");
    if (!format || vb::lowerTrim(format->Text()) == DMGenieFormat)
        return;
    // Every row matching the DM Genie text is selected in turn, so with duplicates the last match
    // stays selected.
    for (int i = 0; i < format->ListCount(); ++i) {
        if (vb::lowerTrim(format->List(i)) == DMGenieFormat)
            format->setListIndex(i);
    }
}

void cboStatOrder_Click(forms::Form& window, bool& armed, int index)
{
    if (!armed)
        return;
    // Cleared while this call changes another list, so a nested call through the same flag returns
    // at once. It is set again at the end.
    armed = false;
    QString picked;
    passOver([&] { picked = controlOrNull<forms::ComboBox>(window, "cboStatOrder", index)->Text(); });
    // Example: list 0 has just picked Dex, so the lists show Dex, Dex, Con, Int, Wis, Cha. List 1
    // becomes the other holder. Each shown name is removed from work, leaving ":Str:" and then
    // "Str", which list 1 receives.
    QString work = QStringLiteral(":Str:Dex:Con:Int:Wis:Cha:");
    int other = 0;
    for (int i = 0; i < 6; ++i) {
        passOver([&] {
            const QString text = controlOrNull<forms::ComboBox>(window, "cboStatOrder", i)->Text();
            if (i != index && text == picked)
                other = i;
            work.remove(text + u':');
        });
    }
    work.remove(u':');
    // With no other list holding the pick, nothing is left and no list changes.
    if (!work.isEmpty())
        passOver([&] { controlOrNull<forms::ComboBox>(window, "cboStatOrder", other)->setText(work); });
    armed = true;
}

void ScriptOptionUp_Click(forms::Form& window) { moveScriptOption(window, -1); }
void ScriptOptionDown_Click(forms::Form& window) { moveScriptOption(window, 1); }

void FGNode_LostFocus(forms::Form& window)
{
    auto* node = controlOrNull<forms::TextBox>(window, "FGNode");
    if (!node)
        return;
    QString text = node->Text();
    // Numeric text is left-padded with zeros to five characters, so "42" becomes "00042". Longer
    // numbers stay as they are, and any non-numeric text becomes "00001".
    if (vb::IsNumeric(text)) {
        while (text.size() < 5)
            text.prepend(u'0');
    } else {
        text = QStringLiteral("00001");
    }
    node->setText(text);
}

void cmdClearCount_Click(forms::Form& window)
{
    auto* button = controlOrNull<forms::CommandButton>(window, "cmdClearCount");
    auto* counter = controlOrNull<forms::TextBox>(window, "tNameCounter");
    if (!button || !counter)
        return;
    // Any caption other than "S" is treated as "C": the counter drops to 0, the caption becomes
    // "S", and the NPC name box, when present, is set to "Random".
    if (button->Caption() == u"S") {
        counter->setText(QStringLiteral("1"));
        button->setCaption(QStringLiteral("C"));
    } else {
        counter->setText(QStringLiteral("0"));
        button->setCaption(QStringLiteral("S"));
        if (auto* name = controlOrNull<forms::TextBox>(window, "txtNPCName"))
            name->setText(QStringLiteral("Random"));
    }
}

void ClearStats_MouseMove(forms::Form& window, int row)
{
    auto* button = controlOrNull<forms::CommandButton>(window, "ClearStats", row);
    // Acts only while the mouse is over the indexed button. It then gets a fixed position, a fixed
    // width and the caption "Clear".
    if (!button || !IsMouseOver(*button))
        return;
    button->setLeft(120);
    button->setWidth(615);
    button->setCaption(QStringLiteral("Clear"));
}
