/*
 * Adapts a form of the forms runtime to the ResizableForm interface that AutoResize uses. Sizes
 * are converted between the window's pixels and twips with forms::TwipsPerPixel. Outer sizes come
 * from the window's frame geometry and inner sizes from the client widget. Each control is wrapped
 * on first request in a ControlAdapter, kept in collection order, which maps positions, line end
 * points and font size onto the control and its widget. attach installs this object as an event
 * filter on the form window, and from then on each Resize event of that window calls
 * ParentForm_Resize.
 */
#include "spare_ui/auto_resize/form_resize_host.h"

#include "platform/forms/control.h"
#include "platform/forms/line.h"
#include "platform/vb/vb_error.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

namespace spare {

namespace {

// Maps a control kind to the name AutoResize tests. The scroll bar kind is reported as
// "VScrollBar" and the tab strip as "SSTab"; a kind not listed yields an empty string.
QString kindNameOf(forms::ControlKind kind)
{
    switch (kind) {
    case forms::ControlKind::Label: return QStringLiteral("Label");
    case forms::ControlKind::TextBox: return QStringLiteral("TextBox");
    case forms::ControlKind::ComboBox: return QStringLiteral("ComboBox");
    case forms::ControlKind::ListBox: return QStringLiteral("ListBox");
    case forms::ControlKind::CheckBox: return QStringLiteral("CheckBox");
    case forms::ControlKind::OptionButton: return QStringLiteral("OptionButton");
    case forms::ControlKind::CommandButton: return QStringLiteral("CommandButton");
    case forms::ControlKind::Frame: return QStringLiteral("Frame");
    case forms::ControlKind::PictureBox: return QStringLiteral("PictureBox");
    case forms::ControlKind::ScrollBar: return QStringLiteral("VScrollBar");
    case forms::ControlKind::TabStrip: return QStringLiteral("SSTab");
    case forms::ControlKind::ProgressBar: return QStringLiteral("ProgressBar");
    case forms::ControlKind::RichTextBox: return QStringLiteral("RichTextBox");
    case forms::ControlKind::UserControl: return QStringLiteral("UserControl");
    case forms::ControlKind::Line: return QStringLiteral("Line");
    }
    return QString();
}

// Rounds to the nearest whole twip, halves away from zero as std::lround does, so 1234.5 becomes
// 1235 and -0.5 becomes -1.
int twips(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

class FormResizeHost::ControlAdapter : public ResizableControl {
public:
    ControlAdapter(forms::Form& form, forms::Control& control) : form_(form), control_(control) {}

    QString kindName() const override { return kindNameOf(control_.kind()); }
    QString containerKindName() const override
    {
        // The nearest control of the form whose widget holds this one.
        for (QWidget* w = control_.widget()->parentWidget(); w; w = w->parentWidget()) {
            // Each ancestor widget is checked against every other control of the form, and the
            // innermost ancestor that belongs to a control decides the result.
            for (forms::Control* other : form_.Controls()) {
                if (other != &control_ && other->widget() == w)
                    return kindNameOf(other->kind());
            }
        }
        // No ancestor widget belongs to a control, so the container is taken to be the form
        // itself.
        return QStringLiteral("Form");
    }
    QString tag() const override { return control_.Tag(); }
    double left() const override { return control_.Left(); }
    double top() const override { return control_.Top(); }
    double width() const override { return control_.Width(); }
    double height() const override { return control_.Height(); }
    void setLeft(double value) override { control_.setLeft(twips(value)); }
    void setTop(double value) override { control_.setTop(twips(value)); }
    void setWidth(double value) override { control_.setWidth(twips(value)); }
    void setHeight(double value) override { control_.setHeight(twips(value)); }
    double x1() const override { return line().X1(); }
    double y1() const override { return line().Y1(); }
    double x2() const override { return line().X2(); }
    double y2() const override { return line().Y2(); }
    void setLine(double x1, double y1, double x2, double y2) override
    {
        line().setPoints(twips(x1), twips(y1), twips(x2), twips(y2));
    }
    // Qt's pointSizeF gives -1 for a font whose size was set in pixels.
    double fontSize() const override { return control_.widget()->font().pointSizeF(); }
    void setFontSize(double points) override
    {
        // A size of zero or less raises an error before the font is touched, so the widget keeps
        // its old font.
        if (points <= 0)
            throw vb::VbError(380);
        QFont font = control_.widget()->font();
        font.setPointSizeF(points);
        control_.widget()->setFont(font);
    }

private:
    // The end points belong to line controls only; others have no such member.
    forms::Line& line() const
    {
        // A control that is not a line raises an error here, and AutoResize passes over it.
        auto* line = dynamic_cast<forms::Line*>(&control_);
        if (!line)
            throw vb::VbError(438);
        return *line;
    }

    forms::Form& form_;
    forms::Control& control_;
};

FormResizeHost::FormResizeHost(forms::Form& form) : form_(form) {}

FormResizeHost::~FormResizeHost()
{
    // The filter is removed only while the form still returns a window.
    if (form_.formWindow())
        form_.formWindow()->removeEventFilter(this);
}

void FormResizeHost::attach(AutoResize& control)
{
    control_ = &control;
    // control_ is set before the filter is installed, so the first Resize event already finds the
    // control.
    form_.formWindow()->installEventFilter(this);
}

bool FormResizeHost::eventFilter(QObject* watched, QEvent* event)
{
    // Only Resize events of the form window are forwarded, and only after attach. The event is not
    // consumed, because the base eventFilter's result is returned.
    if (control_ && watched == form_.formWindow() && event->type() == QEvent::Resize)
        control_->ParentForm_Resize();
    return QObject::eventFilter(watched, event);
}

double FormResizeHost::width() const
{
    // The outer width includes the window frame. For example, at 15 twips per pixel a 640-pixel
    // frame is 9600 twips.
    return form_.formWindow()->frameGeometry().width() * forms::TwipsPerPixel;
}

double FormResizeHost::height() const
{
    return form_.formWindow()->frameGeometry().height() * forms::TwipsPerPixel;
}

void FormResizeHost::setWidth(double twipsWide)
{
    QWidget* window = form_.formWindow();
    // resize takes the size without the frame, so the frame's share (frame geometry minus widget
    // width) is taken off. For example, 9600 twips at 15 twips per pixel is 640 pixels, and with
    // an 8-pixel frame the widget is resized to 632.
    const int frame = window->frameGeometry().width() - window->width();
    window->resize(twips(twipsWide) / forms::TwipsPerPixel - frame, window->height());
}

void FormResizeHost::setHeight(double twipsHigh)
{
    QWidget* window = form_.formWindow();
    const int frame = window->frameGeometry().height() - window->height();
    window->resize(window->width(), twips(twipsHigh) / forms::TwipsPerPixel - frame);
}

double FormResizeHost::scaleWidth() const
{
    // The inner size is the client widget's, so the frame is not counted.
    return form_.client()->width() * forms::TwipsPerPixel;
}

double FormResizeHost::scaleHeight() const
{
    return form_.client()->height() * forms::TwipsPerPixel;
}

int FormResizeHost::windowState() const
{
    const QWidget* window = form_.formWindow();
    // Minimized is tested first, so a window that is both minimized and maximized reports
    // Minimized.
    if (window->isMinimized())
        return Minimized;
    return window->isMaximized() ? Maximized : Normal;
}

int FormResizeHost::controlCount() const
{
    return static_cast<int>(form_.Controls().size());
}

ResizableControl& FormResizeHost::control(int index)
{
    // Adapters are created lazily, one per control in collection order, up to the current count.
    // An index outside that range throws std::out_of_range from at().
    while (adapters_.size() < form_.Controls().size())
        adapters_.push_back(std::make_unique<ControlAdapter>(form_, *form_.Controls()[adapters_.size()]));
    return *adapters_.at(static_cast<size_t>(index));
}

} // namespace spare
