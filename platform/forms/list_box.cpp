#include "platform/forms/list_box.h"

#include "platform/forms/sorted_position.h"
#include "platform/vb/vb_error.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

namespace forms {

namespace {
// A list whose arrow, page and letter keys that move the selection report it.
class KeyedList : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> rowKeyed;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before)
            fire(rowKeyed);
    }
};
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
    list_->item(index)->setText(text);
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
    list_->insertItem(index >= 0 ? index : sorted_ ? sortedPosition(*this, item) : ListCount(), item);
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
