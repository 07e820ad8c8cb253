#include "platform/forms/combo_box.h"

#include "platform/forms/sorted_position.h"
#include "platform/vb/vb_error.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

namespace forms {

namespace {
// A list whose closed box ends an entry too long for it with "..." and shows
// the whole entry as its tooltip.
class ElidingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (!isEditable())
            option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, textRoom(option));
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !isEditable()) {
            QStyleOptionComboBox option;
            initStyleOption(&option);
            if (fontMetrics().horizontalAdvance(currentText()) > textRoom(option))
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), currentText(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QComboBox::event(event);
    }

private:
    // The width the style leaves the text beside the drop-down button.
    int textRoom(const QStyleOptionComboBox& option) const
    {
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    }
};
} // namespace

ComboBox::ComboBox(Form& form, const QString& name, QWidget* container, int index, Style style)
    : Control(form, name, index), style_(style)
{
    combo_ = new ElidingComboBox(containerFor(container));
    combo_->setEditable(style == DropdownCombo);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    attach(combo_);
    QObject::connect(combo_, &QComboBox::activated, guard(), [this] { fire(Click); });
    if (combo_->lineEdit())
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, guard(), [this] { fire(Change); });
}

int ComboBox::ListIndex() const
{
    if (style_ == DropdownCombo && combo_->currentIndex() >= 0
        && combo_->lineEdit()->text() != combo_->itemText(combo_->currentIndex()))
        return -1; // the user typed over the selection
    return combo_->currentIndex();
}

void ComboBox::select(int index)
{
    const QSignalBlocker block(combo_);
    combo_->setCurrentIndex(index);
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        throw vb::VbError(380);
    if (index == ListIndex())
        return;
    select(index);
    if (index < 0 && combo_->lineEdit())
        combo_->lineEdit()->clear();
    fire(Click);
}

QString ComboBox::Text() const { return combo_->currentText(); }

int ComboBox::findText(const QString& text) const
{
    for (int i = 0; i < ListCount(); ++i) {
        if (combo_->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void ComboBox::setText(const QString& text)
{
    const int found = findText(text);
    if (style_ == DropdownList) {
        if (found < 0)
            throw vb::VbError(383, QStringLiteral("'Text' property is read-only"));
        setListIndex(found);
        return;
    }
    if (text == Text())
        return;
    select(found);
    {
        const QSignalBlocker block(combo_->lineEdit());
        combo_->lineEdit()->setText(text);
    }
    fire(Change);
}

int ComboBox::ListCount() const { return combo_->count(); }

QString ComboBox::List(int index) const
{
    return index >= 0 && index < ListCount() ? combo_->itemText(index) : QString();
}

void ComboBox::setList(int index, const QString& text)
{
    if (index < 0 || index >= ListCount())
        throw vb::VbError(381);
    const QSignalBlocker block(combo_);
    combo_->setItemText(index, text);
}

long ComboBox::ItemData(int index) const
{
    if (index < 0 || index >= ListCount())
        throw vb::VbError(381);
    return combo_->itemData(index).toLongLong();
}

void ComboBox::setItemData(int index, long value)
{
    if (index < 0 || index >= ListCount())
        throw vb::VbError(381);
    combo_->setItemData(index, QVariant::fromValue<qlonglong>(value));
}

void ComboBox::AddItem(const QString& item, int index)
{
    if (index < -1 || index > ListCount())
        throw vb::VbError(5);
    const int selected = ListIndex();
    const QString edit = Text();
    const int position = index >= 0 ? index : sorted_ ? sortedPosition(*this, item) : ListCount();
    const QSignalBlocker block(combo_);
    combo_->insertItem(position, item);
    // Qt selects the first entry added to an empty box; VB keeps no selection.
    const int keep = selected < 0 ? -1 : (position <= selected ? selected + 1 : selected);
    combo_->setCurrentIndex(keep);
    if (combo_->lineEdit())
        combo_->lineEdit()->setText(edit);
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        throw vb::VbError(5);
    const int selected = ListIndex();
    const QSignalBlocker block(combo_);
    combo_->removeItem(index);
    const int keep = selected == index ? -1 : (selected > index ? selected - 1 : selected);
    combo_->setCurrentIndex(keep);
}

void ComboBox::Clear()
{
    const QSignalBlocker block(combo_);
    combo_->clear();
    if (combo_->lineEdit())
        combo_->lineEdit()->clear();
}

void ComboBox::setDropItems(int count) { combo_->setMaxVisibleItems(count); }

} // namespace forms
