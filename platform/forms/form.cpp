#include "platform/forms/form.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace {
// The form window that was last active; switching to another program leaves it set.
QPointer<QWidget>& lastActiveForm()
{
    static QPointer<QWidget> last;
    return last;
}

class ActivationWatch : public QObject {
public:
    explicit ActivationWatch(Form& form) : form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Showing a form activates it, as does the window system giving it the
        // focus. A form inside another window (a control's parts) is never active.
        const bool activating = event->type() == QEvent::WindowActivate || event->type() == QEvent::Show;
        if (activating && watched == form_.formWindow() && form_.formWindow()->isWindow()) {
            const bool cameBack = lastActiveForm() == form_.formWindow();
            lastActiveForm() = form_.formWindow();
            if (!cameBack)
                form_.Form_Activate();
        }
        return false;
    }

private:
    Form& form_;
};
} // namespace

Form::Form(QWidget* window, QWidget* client)
    : window_(window), client_(client ? client : window), activationWatch_(std::make_unique<ActivationWatch>(*this))
{
    window_->installEventFilter(activationWatch_.get());
}

Form::~Form()
{
    window_->removeEventFilter(activationWatch_.get());
    owned_.clear();
}

QString Form::Caption() const { return window_->windowTitle(); }
void Form::setCaption(const QString& caption) { window_->setWindowTitle(caption); }

void Form::registerControl(Control* control)
{
    order_.push_back(control);
    byName_[control->Name().toCaseFolded()].push_back(control);
}

Control* Form::control(const QString& name, int index) const
{
    const auto named = byName_.constFind(name.toCaseFolded());
    if (named == byName_.constEnd())
        return nullptr;
    for (Control* c : *named) {
        if (c->Index() == index)
            return c;
    }
    return nullptr;
}

} // namespace forms
