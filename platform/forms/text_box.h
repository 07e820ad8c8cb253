#pragma once
// Text box, one line or multi-line with scroll bars. Change fires whenever the
// text changes, by the user or by code. Multi-line text uses CR LF line ends.
// Text appended to a hidden multi-line box reaches its widget when the box is
// shown or its text is asked for, so a hidden trace costs no layout per line.
#include "platform/forms/control.h"

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace forms {

class TextBox : public Control {
public:
    enum Lines { SingleLine, MultiLine };

    TextBox(Form& form, const QString& name, QWidget* container = nullptr, int index = -1,
            Lines lines = SingleLine);
    ControlKind kind() const override { return ControlKind::TextBox; }

    QString Text() const;
    void setText(const QString& text);
    // Appends at the end without rewriting the whole text (SelStart = Len: SelText = text).
    void AppendText(const QString& text);

    QLineEdit* lineEdit() const { return line_; }
    QPlainTextEdit* textEdit() const;

    std::function<void()> Change;

private:
    bool holds(const QString& text) const;
    void showAppended() const;

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    mutable bool quiet_ = false;
    mutable QString appended_; // held back while hidden, in Qt line ends
};

} // namespace forms
