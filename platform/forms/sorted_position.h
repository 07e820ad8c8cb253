#pragma once
// Where a sorted combo or list box puts a new entry: before the first entry
// that sorts after it, letter case ignored, so equal entries keep their order.
#include <QString>

namespace forms {

template <class List>
int sortedPosition(const List& list, const QString& item)
{
    int position = 0;
    while (position < list.ListCount() && list.List(position).compare(item, Qt::CaseInsensitive) <= 0)
        ++position;
    return position;
}

} // namespace forms
