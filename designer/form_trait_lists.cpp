#include "designer/form_trait_lists.h"

#include "platform/forms/combo_box.h"
#include "platform/forms/list_box.h"

namespace {

template <class T>
T* listControl(const forms::Form& form, const QString& name, int index = TraitListTargets::NoIndex)
{
    return dynamic_cast<T*>(form.control(name, index));
}

} // namespace

void FormTraitLists::clearList(const QString& list, int index)
{
    if (auto* combo = listControl<forms::ComboBox>(form_, list, index))
        combo->Clear();
    else if (auto* box = listControl<forms::ListBox>(form_, list, index))
        box->Clear();
}

void FormTraitLists::addToList(const QString& list, int index, const QString& item)
{
    if (auto* combo = listControl<forms::ComboBox>(form_, list, index))
        combo->AddItem(item);
    else if (auto* box = listControl<forms::ListBox>(form_, list, index))
        box->AddItem(item);
}

void FormTraitLists::selectFirst(const QString& list, int index)
{
    if (auto* combo = listControl<forms::ComboBox>(form_, list, index))
        combo->setListIndex(0);
}

bool FormTraitLists::listVisible(const QString& list) const
{
    const forms::Control* control = form_.control(list);
    return !control || control->Visible();
}

QString FormTraitLists::listText(const QString& list) const
{
    const auto* combo = listControl<forms::ComboBox>(form_, list);
    return combo ? combo->Text() : QString();
}
