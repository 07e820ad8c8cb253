#include "startup/main_window/frm_system_debug.h"

#include "platform/forms/window_keys.h"
#include "startup/chooser/app_utilities.h"
#include "startup/main_window/debug_console.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace {
std::unique_ptr<frmSystemDebug>& debugWindowInstance()
{
    static std::unique_ptr<frmSystemDebug> window;
    return window;
}

constexpr int VbKeyReturn = 13;

// Passes Enter in the command line to Text2_KeyDown.
class CommandLineKeys : public QObject {
public:
    explicit CommandLineKeys(frmSystemDebug& window) : window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                window_.Text2_KeyDown(VbKeyReturn, 0);
                return true;
            }
        }
        return false;
    }

private:
    frmSystemDebug& window_;
};

QFont boldFont(const QString& family)
{
    QFont font(family);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
} // namespace

frmSystemDebug& frmSystemDebug::instance()
{
    if (!debugWindowInstance())
        debugWindowInstance().reset(new frmSystemDebug);
    return *debugWindowInstance();
}

bool frmSystemDebug::loaded() { return debugWindowInstance() != nullptr; }
void frmSystemDebug::unload() { debugWindowInstance().reset(); }

frmSystemDebug::frmSystemDebug()
    : forms::Form(this),
      Text1(add<forms::TextBox>(QStringLiteral("Text1"), nullptr, -1, forms::TextBox::MultiLine)),
      Text2(add<forms::TextBox>(QStringLiteral("Text2")))
{
    setCaption(QStringLiteral("System Debug Information"));
    Text1.Move(0, 0, 10695, 5295);
    Text1.widget()->setFont(boldFont(QStringLiteral("Sans Serif")));
    Text1.textEdit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1.textEdit()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2.Move(0, 5280, 10695, 285);
    Text2.widget()->setFont(boldFont(QStringLiteral("Tahoma")));
    auto* keys = new CommandLineKeys(*this);
    keys->setParent(this);
    Text2.widget()->installEventFilter(keys);
    resize(Text1.widget()->width(), Text2.widget()->geometry().bottom() + 1);
    forms::closeOnEscape(*this);
    Form_Load();
}

void frmSystemDebug::Form_Load() { RemoveSystemMenuItem(this, 2); }

void frmSystemDebug::showModeless()
{
    if (!testAttribute(Qt::WA_Moved)) // first showing: in the middle of the screen, not where it happens to fall
        CenterForm(this);
    show();
    raise();
    activateWindow();
}

void frmSystemDebug::Form_Activate() { Text2.widget()->setFocus(); }

void frmSystemDebug::Text2_KeyDown(int keyCode, int)
{
    if (keyCode != VbKeyReturn)
        return;
    for (const QString& line : DebugConsoleLines(Text2.Text()))
        Text1.AppendText(line + QStringLiteral("\r\n"));
    Text2.setText(QString());
}
