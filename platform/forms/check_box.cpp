#include "platform/forms/check_box.h"

#include "platform/vb/vb_error.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace forms {

namespace {
// A box the user toggles between clear and ticked, also from greyed.
class TwoWayCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};
} // namespace

CheckBox::CheckBox(Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    box_ = new TwoWayCheckBox(containerFor(container));
    attach(box_);
    QObject::connect(box_, &QCheckBox::clicked, guard(), [this] { fire(Click); });
}

int CheckBox::Value() const
{
    switch (box_->checkState()) {
    case Qt::Checked: return Checked;
    case Qt::PartiallyChecked: return Grayed;
    default: return Unchecked;
    }
}

void CheckBox::setValue(int value)
{
    if (value < Unchecked || value > Grayed)
        throw vb::VbError(380);
    if (value == Value())
        return;
    {
        const QSignalBlocker block(box_);
        box_->setCheckState(value == Checked ? Qt::Checked : value == Grayed ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    fire(Click);
}

QString CheckBox::Caption() const { return box_->text(); }
void CheckBox::setCaption(const QString& caption) { box_->setText(caption); }

} // namespace forms
