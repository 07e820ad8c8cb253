/*
 * Gives every control its Qt widget, its registration with the form, and its position and colours,
 * with twips on the outside and pixels on the widget. A subclass constructor builds its widget
 * under containerFor's parent and then calls attach, which names the widget, marks it and adds the
 * control to the form's lists. The getters multiply pixels by TwipsPerPixel, and the setters round
 * twips to the nearest pixel, so a value read back can differ from the one set.
 */
#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/system_colors.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QScrollBar>
#include <QWidget>
#include <cmath>

namespace forms {

namespace {

// A scroll bar's holder fills its own background, so a scroll bar that
// changes repaints alone instead of with every widget under it.
void backScrollBars(QWidget* widget)
{
    // Only scroll areas have scroll bars; any other widget is left untouched.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->verticalScrollBar()->parentWidget()->setAutoFillBackground(true);
        area->horizontalScrollBar()->parentWidget()->setAutoFillBackground(true);
    }
}

} // namespace

// Rounds to the nearest pixel: 100 twips is 6.67 pixels, so 7, and Left then reads back 105; 1440
// twips gives exactly 96.
int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(TwipsPerPixel))); }

Control::Control(Form& form, const QString& name, int index)
    : form_(form), name_(name), index_(index)
{
}

Control::~Control() = default;

void Control::attach(QWidget* widget)
{
    widget_ = widget;
    // A control-array element is named with its index, such as "cboRace(2)"; a single control
    // (index -1) keeps its plain name.
    widget_->setObjectName(index_ < 0 ? name_ : name_ + QStringLiteral("(%1)").arg(index_));
    widget_->setProperty(ControlWidgetProperty, true);
    backScrollBars(widget_);
    // Must come last, once the name and index are final, because the form files the control under
    // its name and index.
    form_.registerControl(this);
}

// A null container puts the control straight on the form's client area.
QWidget* Control::containerFor(QWidget* container) const { return container ? container : form_.client(); }

void Control::setVisible(bool visible)
{
    // Kept separately because the widget's own visibility also turns false while an ancestor is
    // hidden.
    visible_ = visible;
    widget_->setVisible(visible);
}

// Unlike Visible, this reads the widget, so a control inside a disabled container reports False.
bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

int Control::Left() const { return widget_->x() * TwipsPerPixel; }
int Control::Top() const { return widget_->y() * TwipsPerPixel; }
int Control::Width() const { return widget_->width() * TwipsPerPixel; }
int Control::Height() const { return widget_->height() * TwipsPerPixel; }

// Each setter changes one coordinate and keeps the other pixel value as it is.
void Control::setLeft(int twips) { widget_->move(twipsToPixels(twips), widget_->y()); }
void Control::setTop(int twips) { widget_->move(widget_->x(), twipsToPixels(twips)); }
void Control::setWidth(int twips) { widget_->resize(twipsToPixels(twips), widget_->height()); }
void Control::setHeight(int twips) { widget_->resize(widget_->width(), twipsToPixels(twips)); }

void Control::Move(int left, int top, int width, int height)
{
    widget_->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void Control::setBackColor(ColorRef color)
{
    // The ColorRef is stored as given, and only the palette gets the resolved colour.
    backColor_ = color;
    QPalette palette = widget_->palette();
    const QColor qt = toQColor(resolveColor(color));
    // Window, Base and Button are all set so that plain widgets, text fields and buttons each show
    // the colour.
    palette.setColor(QPalette::Window, qt);
    palette.setColor(QPalette::Base, qt);
    palette.setColor(QPalette::Button, qt);
    widget_->setPalette(palette);
    // Without this, a widget that paints no background of its own would ignore the Window colour.
    widget_->setAutoFillBackground(true);
}

void Control::setForeColor(ColorRef color)
{
    foreColor_ = color;
    QPalette palette = widget_->palette();
    const QColor qt = toQColor(resolveColor(color));
    // Line draws its pen in WindowText, so ForeColor is also a line's colour.
    palette.setColor(QPalette::WindowText, qt);
    palette.setColor(QPalette::Text, qt);
    palette.setColor(QPalette::ButtonText, qt);
    widget_->setPalette(palette);
}

} // namespace forms
