#include "designer/panels/duplicate_entries.h"

#include "platform/forms/list_box.h"

bool pSDDupCheck = false;

namespace {

int firstWithText(const forms::ListBox& list, const QString& text)
{
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

struct DupCheckScope {
    DupCheckScope() { pSDDupCheck = true; }
    ~DupCheckScope() { pSDDupCheck = false; }
};

} // namespace

void RemoveDuplicateListEntries(forms::ListBox& list)
{
    const DupCheckScope scope;
    int index = 0;
    while (index < list.ListCount()) {
        list.setListIndex(firstWithText(list, list.List(index)));
        if (list.ListIndex() == index)
            ++index;
        else
            list.RemoveItem(index);
    }
}
