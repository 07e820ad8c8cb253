#include "platform/forms/list_box.h"

#include "platform/forms/sorted_position.h"
#include "platform/vb/vb_error.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>

namespace forms {

namespace {
// A list whose arrow, page and letter keys that move the selection report it.
// Each entry carries the size its delegate gives it, worked out once: the
// list lays out all its entries after every change, and asking the delegate
// (a text layout per entry) then would make each added entry dearer than the
// last. The list never wraps its entries, so the size needs no width.
class KeyedList : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> rowKeyed;

    void takeSize(QListWidgetItem& item) const
    {
        item.setData(Qt::SizeHintRole, QVariant()); // the delegate's own answer, not the one kept
        const QModelIndex index = indexFromItem(&item);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        item.setSizeHint(itemDelegateForIndex(index)->sizeHint(option, index));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before)
            fire(rowKeyed);
    }

    void changeEvent(QEvent* event) override
    {
        QListWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            for (int row = 0; row < count(); ++row)
                takeSize(*item(row));
        }
    }
};

const KeyedList& keyed(const QListWidget* list) { return *static_cast<const KeyedList*>(list); }
} // namespace

ListBox::ListBox(Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    auto* list = new KeyedList(containerFor(container));
    list->rowKeyed = [this] { fire(Click); };
    list_ = list;
    attach(list_);
    QObject::connect(list_, &QListWidget::itemClicked, guard(), [this] { fire(Click); });
}

int ListBox::ListIndex() const { return list_->currentRow(); }

void ListBox::select(int index)
{
    const QSignalBlocker block(list_);
    list_->setCurrentRow(index);
    if (index < 0)
        list_->clearSelection();
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        throw vb::VbError(380);
    if (index == ListIndex())
        return;
    select(index);
    fire(Click);
}

QString ListBox::Text() const { return List(ListIndex()); }

int ListBox::ListCount() const { return list_->count(); }

QString ListBox::List(int index) const
{
    return index >= 0 && index < ListCount() ? list_->item(index)->text() : QString();
}

void ListBox::setList(int index, const QString& text)
{
    if (index < 0 || index >= ListCount())
        throw vb::VbError(381);
    QListWidgetItem& item = *list_->item(index);
    item.setText(text);
    keyed(list_).takeSize(item);
}

long ListBox::ItemData(int index) const
{
    if (index < 0 || index >= ListCount())
        throw vb::VbError(381);
    return list_->item(index)->data(Qt::UserRole).toLongLong();
}

void ListBox::setItemData(int index, long value)
{
    if (index < 0 || index >= ListCount())
        throw vb::VbError(381);
    list_->item(index)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(value));
}

void ListBox::AddItem(const QString& item, int index)
{
    if (index < -1 || index > ListCount())
        throw vb::VbError(5);
    const QSignalBlocker block(list_);
    auto* added = new QListWidgetItem(item);
    list_->insertItem(index >= 0 ? index : sorted_ ? sortedPosition(*this, item) : ListCount(), added);
    keyed(list_).takeSize(*added);
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        throw vb::VbError(5);
    const int selected = ListIndex();
    const QSignalBlocker block(list_);
    delete list_->takeItem(index);
    select(selected == index ? -1 : (selected > index ? selected - 1 : selected));
}

void ListBox::Clear()
{
    const QSignalBlocker block(list_);
    list_->clear();
}

} // namespace forms
