#pragma once
// List box: Click fires when the user picks an entry (a click, or a key that
// moves the selection) or code changes ListIndex.
#include "platform/forms/control.h"

#include <functional>

class QListWidget;

namespace forms {

class ListBox : public Control {
public:
    ListBox(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::ListBox; }

    int ListIndex() const;
    void setListIndex(int index); // -1 clears the selection; others must be listed (error 380)
    QString Text() const;         // the selected entry, empty when none

    int ListCount() const;
    QString List(int index) const; // empty outside the list
    void setList(int index, const QString& text);
    long ItemData(int index) const;
    void setItemData(int index, long value);

    // Without an index the item goes to the end, or, in a sorted list, before
    // the first entry that sorts after it (letter case ignored).
    void AddItem(const QString& item, int index = -1);
    bool Sorted() const { return sorted_; }
    void setSorted(bool sorted) { sorted_ = sorted; }
    void RemoveItem(int index);
    void Clear();

    QListWidget* list() const { return list_; }

    std::function<void()> Click;

private:
    void select(int index);

    QListWidget* list_;
    bool sorted_ = false;
};

} // namespace forms
