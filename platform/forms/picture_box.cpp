/*
 * Shows a pixmap scaled to fit in a QLabel subclass that fires the PictureBox's Click on a
 * left-button release. The label also serves as the parent for any controls placed inside.
 */
#include "platform/forms/picture_box.h"

#include <QLabel>
#include <QMouseEvent>

namespace forms {

namespace {
class ClickableLabel : public QLabel {
public:
    // Holds a reference to the owner's Click member, so a handler assigned later is still the one
    // called.
    ClickableLabel(QWidget* parent, std::function<void()>& click) : QLabel(parent), click_(click) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release dragged outside the label does not count as a click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            fire(click_);
    }

private:
    std::function<void()>& click_;
};
} // namespace

PictureBox::PictureBox(Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    label_ = new ClickableLabel(containerFor(container), Click);
    label_->setScaledContents(true);
    attach(label_);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    // Keeps the pixmap as given; only its display is scaled.
    picture_ = picture;
    label_->setPixmap(picture);
}

QWidget* PictureBox::container() const { return label_; }

} // namespace forms
