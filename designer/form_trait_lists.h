#pragma once
// The trait lists of a window that holds the main window's pick lists: the
// combo boxes by name (and control-array index) and the list box
// "iScriptOptions". A list the window lacks is passed over.
#include "platform/forms/form.h"
#include "scripting/trait_lists.h"

class FormTraitLists : public TraitListTargets {
public:
    explicit FormTraitLists(forms::Form& form) : form_(form) {}

    void clearList(const QString& list, int index) override;
    void addToList(const QString& list, int index, const QString& item) override;
    void selectFirst(const QString& list, int index) override;
    bool listVisible(const QString& list) const override;
    QString listText(const QString& list) const override;

private:
    forms::Form& form_;
};
