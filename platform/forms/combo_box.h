#pragma once
// Combo box: a drop-down list (style 2) or an editable drop-down (style 0).
// Click fires when the user picks an entry or code changes ListIndex; Change
// fires when the edit text of a style-0 box changes.
#include "platform/forms/control.h"

#include <functional>

class QComboBox;

namespace forms {

class ComboBox : public Control {
public:
    enum Style { DropdownCombo = 0, DropdownList = 2 };

    ComboBox(Form& form, const QString& name, QWidget* container = nullptr, int index = -1,
             Style style = DropdownList);
    ControlKind kind() const override { return ControlKind::ComboBox; }

    Style ComboStyle() const { return style_; }

    int ListIndex() const;
    void setListIndex(int index); // -1 clears the selection; others must be listed (error 380)
    QString Text() const;
    // Style 2: selects the entry with that text (case-insensitive), error 383 when
    // none; style 0: sets the edit text and selects a matching entry, if any.
    void setText(const QString& text);

    int ListCount() const;
    QString List(int index) const; // empty outside the list
    void setList(int index, const QString& text);
    long ItemData(int index) const;
    void setItemData(int index, long value);

    // Without an index the item goes to the end, or, in a sorted box, before
    // the first entry that sorts after it (letter case ignored).
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();

    bool Sorted() const { return sorted_; }
    void setSorted(bool sorted) { sorted_ = sorted; }
    // How many entries the drop-down shows at once.
    void setDropItems(int count);

    QComboBox* combo() const { return combo_; }

    std::function<void()> Click;
    std::function<void()> Change;

private:
    int findText(const QString& text) const;
    void select(int index);

    QComboBox* combo_;
    Style style_;
    bool sorted_ = false;
};

} // namespace forms
