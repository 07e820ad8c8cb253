#include "platform/forms/text_box.h"

#include "platform/forms/control_events.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

namespace forms {

namespace {
QString toQt(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString withCrLf(QString text) { return text.replace(u'\n', QStringLiteral("\r\n")); }

// Text as the document gives it back once inserted: paragraph, line and frame
// marks read as line ends, a no-break space as a space.
QString asStored(QString text)
{
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // frame start
        case 0xFDD1: // frame end
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace

TextBox::TextBox(Form& form, const QString& name, QWidget* container, int index, Lines lines)
    : Control(form, name, index)
{
    if (lines == MultiLine) {
        multi_ = new QPlainTextEdit(containerFor(container));
        multi_->setLineWrapMode(QPlainTextEdit::NoWrap);
        attach(multi_);
        onEvent(multi_, QEvent::Show, [this] { showAppended(); }, guard());
        QObject::connect(multi_, &QPlainTextEdit::textChanged, guard(), [this] {
            if (!quiet_)
                fire(Change);
        });
    } else {
        line_ = new QLineEdit(containerFor(container));
        attach(line_);
        QObject::connect(line_, &QLineEdit::textChanged, guard(), [this] {
            if (!quiet_)
                fire(Change);
        });
    }
}

QString TextBox::Text() const
{
    if (line_)
        return line_->text();
    showAppended();
    return withCrLf(multi_->toPlainText());
}

// Whether Text() is the given text, held-back text counted without putting it
// into the document.
bool TextBox::holds(const QString& text) const
{
    if (line_)
        return text == line_->text();
    if (text.isEmpty())
        return appended_.isEmpty() && multi_->document()->isEmpty();
    return text == withCrLf(multi_->toPlainText() + asStored(appended_));
}

QPlainTextEdit* TextBox::textEdit() const
{
    if (multi_)
        showAppended();
    return multi_;
}

void TextBox::showAppended() const
{
    if (appended_.isEmpty())
        return;
    const QString text = std::exchange(appended_, QString());
    const bool wasQuiet = std::exchange(quiet_, true); // Change fired when it was appended
    QTextCursor end(multi_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    multi_->verticalScrollBar()->setValue(multi_->verticalScrollBar()->maximum());
    quiet_ = wasQuiet;
}

void TextBox::setText(const QString& text)
{
    if (holds(text))
        return;
    quiet_ = true;
    if (line_) {
        line_->setText(text);
    } else {
        appended_.clear(); // replaced with the rest
        multi_->setPlainText(toQt(text));
    }
    quiet_ = false;
    fire(Change);
}

void TextBox::AppendText(const QString& text)
{
    if (text.isEmpty())
        return;
    if (line_) {
        setText(Text() + text);
        return;
    }
    quiet_ = true;
    appended_ += toQt(text);
    if (multi_->isVisible())
        showAppended();
    quiet_ = false;
    fire(Change);
}

} // namespace forms
