#include "platform/forms/form.h"

#include "platform/vb/same_lower.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>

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

namespace {
bool isAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}
} // namespace

// An ASCII name folds to its lower case, which vb::lowerHash hashes without a copy.
std::size_t Form::FoldedHash::operator()(const QString& name) const
{
    if (isAscii(name))
        return vb::lowerHash(name);
    const std::uint64_t h = vb::unitsHash(name.toCaseFolded());
    return static_cast<std::size_t>(h ^ (h >> 32));
}

bool Form::SameFolded::operator()(const QString& a, const QString& b) const
{
    if (isAscii(a) && isAscii(b))
        return a.compare(b, Qt::CaseInsensitive) == 0;
    return a.toCaseFolded() == b.toCaseFolded();
}

void Form::registerControl(Control* control)
{
    order_.push_back(control);
    byName_[control->Name()].push_back(control);
}

Control* Form::control(const QString& name, int index) const
{
    const auto named = byName_.find(name);
    if (named == byName_.end())
        return nullptr;
    for (Control* c : named->second) {
        if (c->Index() == index)
            return c;
    }
    return nullptr;
}

} // namespace forms
