// CoolList: adding, inserting, changing, removing, finding, clearing and
// sorting items, and the per-item properties.
#include "spare_ui/cool_list/cool_list.h"

#include "platform/vb/vb_error.h"
#include "spare_ui/cool_list/cool_list_surface.h"

#include <QScrollBar>

namespace spare {

namespace {

// AddItem and InsertItem raise error 6 once the count reaches this, so the list never holds more
// than 32767 items.
constexpr int MaxItems = 32767;
constexpr int InvalidIndex = 381;
constexpr int SubscriptOutOfRange = 9;

} // namespace

// Fails with 381 for an empty list or an index past the last item, 9 below 0.
void CoolList::checkItemIndex(vb::Integer index) const
{
    if (items_.empty())
        throw vb::VbError(InvalidIndex);
    if (index < 0)
        throw vb::VbError(SubscriptOutOfRange);
    if (index > ListCount() - 1)
        throw vb::VbError(InvalidIndex);
}

// A null list raises 424 and leaves the old list in place. The list's scale mode is copied only
// when it is set; otherwise imageScaleMode_ keeps its previous value. The whole surface is then
// repainted.
void CoolList::SetImageList(std::shared_ptr<ListImageList> imageList)
{
    if (!imageList)
        throw vb::VbError(424);
    imageList_ = std::move(imageList);
    if (imageList_->ParentScaleMode)
        imageScaleMode_ = static_cast<vb::Integer>(*imageList_->ParentScaleMode);
    iScr_Paint();
}

// Appends an unselected item and keeps selected_ the same length as items_. Only an item that
// lands within the visible rows is drawn at once: with 10 visible rows the 10th item (index 9) is
// drawn, while the 11th only changes the scroll bar.
void CoolList::AddItem(const vb::Variant& text, vb::Integer icon, vb::Integer iconSelected)
{
    if (ListCount() >= MaxItems)
        throw vb::VbError(6);
    items_.push_back({text.toString(), icon, iconSelected});
    selected_.push_back(false);
    UpdateScrollBar();
    if (ListCount() <= visibleRows_)
        DrawItem(ListCount() - 1);
}

// The index may equal the count, which appends. An empty list always raises 381, so the first item
// must come from AddItem. The checks run in this order: empty or past the end gives 381, negative
// gives 9, full gives 6.
void CoolList::InsertItem(vb::Integer index, const vb::Variant& text, vb::Integer icon,
                          vb::Integer iconSelected)
{
    if (items_.empty() || index > ListCount())
        throw vb::VbError(InvalidIndex);
    if (index < 0)
        throw vb::VbError(SubscriptOutOfRange);
    if (ListCount() >= MaxItems)
        throw vb::VbError(6);
    ListItem item{text.toString(), icon, iconSelected};
    items_.insert(items_.begin() + index, std::move(item));
    selected_.insert(selected_.begin() + index, false);
    UpdateScrollBar();
    scrollIntoView_ = false;
    if (listIndex_ >= 0 && index <= listIndex_) {
        // The current item moved up: the same item stays current (and selected).
        setListIndex(listIndex_ + 1);
    }
    iScr_Paint();
}

void CoolList::ModifyItem(vb::Integer index, const vb::Variant& text, vb::Integer icon,
                          vb::Integer iconSelected)
{
    // Empty text or the number 0 means the text is left alone, and an icon of -1 or below means
    // that icon is left alone.
    const bool keepsText = text.isEmpty() || (text.isNumber() && text.toDouble() == 0);
    // A negative index that changes nothing returns quietly. A negative index with any change goes
    // on and fails in checkItemIndex.
    if (index < 0 && keepsText && icon <= -1 && iconSelected <= -1)
        return;
    checkItemIndex(index);
    ListItem& item = items_[static_cast<size_t>(index)];
    if (!keepsText)
        item.Text = text.toString();
    if (icon > -1)
        item.Icon = icon;
    if (iconSelected > -1)
        item.IconSelected = iconSelected;
    DrawItem(index);
    DrawFocus(listIndex_);
}

void CoolList::RemoveItem(vb::Integer index)
{
    checkItemIndex(index);
    items_.erase(items_.begin() + index);
    selected_.erase(selected_.begin() + index);
    UpdateScrollBar();
    scrollIntoView_ = false;
    // Keeps listIndex_ on the same item. Removing the current item leaves none current, and
    // removing one above it shifts it down, e.g. current 5, remove 2, current becomes 4.
    if (index == listIndex_) {
        setListIndex(-1);
    } else if (index < listIndex_) {
        setListIndex(listIndex_ - 1);
    }
    // With fewer items than visible rows, the surface is wiped first so the rows below the last
    // item come out blank after the repaint.
    if (ListCount() < visibleRows_)
        clearSurface();
    iScr_Paint();
}

// Searches without regard to case from startIndex onward, by prefix when startWith is set and
// anywhere in the text otherwise. Returns the first matching index or -1; a start past the last
// item returns -1 rather than raising.
vb::Integer CoolList::FindFirst(const QString& findString, vb::Integer startIndex, bool startWith) const
{
    if (items_.empty())
        throw vb::VbError(InvalidIndex);
    if (startIndex < 0)
        throw vb::VbError(SubscriptOutOfRange);
    const QString wanted = findString.toLower();
    for (int i = startIndex; i < ListCount(); ++i) {
        const QString text = items_[static_cast<size_t>(i)].Text.toLower();
        if (startWith ? text.startsWith(wanted) : text.contains(wanted))
            return static_cast<vb::Integer>(i);
    }
    return -1;
}

// Hides the scroll bar and zeroes its range before placing the surface over the full client area,
// then empties both vectors and forgets the current and last index. Unlike RemoveItem, it does not
// call iScr_Paint.
void CoolList::Clear()
{
    bar_->hide();
    barShown_ = false;
    bar_->setRange(0, 0);
    placeSurface(clientWidth(), clientHeight());
    clearSurface();
    items_.clear();
    selected_.clear();
    lastIndex_ = -1;
    listIndex_ = -1;
}

void CoolList::Order()
{
    const int count = ListCount();
    if (count < 2)
        return;
    const bool descending = orderType_ == OrderDescending;
    if (selectMode_ == SelectSingle && listIndex_ > -1)
        selected_[static_cast<size_t>(listIndex_)] = false;
    // Shell sort by character codes; gaps 1, 4, 13, 40 ... below the count.
    int h = 0;
    // Grows h through 1, 4, 13 ... to the first value past the count. The loop below divides by 3
    // before each pass, so for 5 items h reaches 13 and the passes use gaps 4 and then 1.
    while (h <= count)
        h = 3 * h + 1;
    do {
        h /= 3;
        for (int i = h; i < count; ++i) {
            ListItem taken = items_[static_cast<size_t>(i)];
            int j = i;
            while (j >= h) {
                const QString& before = items_[static_cast<size_t>(j - h)].Text;
                // QString compares by UTF-16 code units, so case matters: "Zeta" sorts before
                // "apple" in ascending order. In descending order, equal texts also move.
                const bool moves = descending ? before <= taken.Text : before > taken.Text;
                if (!moves)
                    break;
                items_[static_cast<size_t>(j)] = items_[static_cast<size_t>(j - h)];
                j -= h;
            }
            items_[static_cast<size_t>(j)] = std::move(taken);
        }
    } while (h > 1);
    // Items are moved without their selection flags, so the current item, the scroll position and
    // every flag are reset after sorting.
    setListIndex(-1);
    bar_->setValue(0);
    std::fill(selected_.begin(), selected_.end(), false);
    iScr_Paint();
}

// Each per-item getter and setter below validates the index with checkItemIndex before touching
// items_ or selected_. Each setter redraws the row and then the focus of the current item.
QString CoolList::ItemText(vb::Integer index) const
{
    checkItemIndex(index);
    return items_[static_cast<size_t>(index)].Text;
}

void CoolList::setItemText(vb::Integer index, const QString& data)
{
    checkItemIndex(index);
    items_[static_cast<size_t>(index)].Text = data;
    DrawItem(index);
    DrawFocus(listIndex_);
}

vb::Integer CoolList::ItemIcon(vb::Integer index) const
{
    checkItemIndex(index);
    return items_[static_cast<size_t>(index)].Icon;
}

void CoolList::setItemIcon(vb::Integer index, vb::Integer data)
{
    checkItemIndex(index);
    items_[static_cast<size_t>(index)].Icon = data;
    DrawItem(index);
    DrawFocus(listIndex_);
}

vb::Integer CoolList::ItemIconSelected(vb::Integer index) const
{
    checkItemIndex(index);
    return items_[static_cast<size_t>(index)].IconSelected;
}

void CoolList::setItemIconSelected(vb::Integer index, vb::Integer data)
{
    checkItemIndex(index);
    items_[static_cast<size_t>(index)].IconSelected = data;
    DrawItem(index);
    DrawFocus(listIndex_);
}

bool CoolList::ItemSelected(vb::Integer index) const
{
    checkItemIndex(index);
    return selected_[static_cast<size_t>(index)];
}

void CoolList::setItemSelected(vb::Integer index, bool data)
{
    checkItemIndex(index);
    if (selectMode_ == SelectSingle) {
        // Only moving the current item deselects in single selection.
        if (data)
            setListIndex(index);
        return;
    }
    // In multiple selection the flag is stored directly, and the focus is redrawn only when the
    // changed row is the current one.
    selected_[static_cast<size_t>(index)] = data;
    DrawItem(index);
    if (index == listIndex_)
        DrawFocus(listIndex_);
}

} // namespace spare
