#pragma once
// Rich-text box: formatted text with a selection; Copy puts the selection on
// the clipboard as rich and as plain text (in which a superscript marker reads
// " (D)"). The selection's character attributes read as nothing when they
// differ within it.
#include "platform/forms/control.h"

#include <QFont>

#include <functional>
#include <optional>

class QTextCharFormat;
class QTextEdit;

namespace forms {

class RichTextBox : public Control {
public:
    RichTextBox(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::RichTextBox; }

    QString Text() const;
    void setText(const QString& text);
    // Replaces the content with formatted text (HTML).
    void setFormattedText(const QString& html);
    // The content as RTF; text that is not RTF is shown as plain text.
    // Setting the RTF that the unchanged content was read from, or the RTF it
    // reads back as, reads nothing again: the box only returns the caret and
    // the scroll bars to where the reading left them.
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);

    int SelStart() const;
    void setSelStart(int start); // also empties the selection
    int SelLength() const;
    void setSelLength(int length);
    void Copy();

    QString SelText() const;
    void setSelText(const QString& text); // replaces the selection

    std::optional<bool> SelBold() const;
    void setSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void setSelUnderline(bool on);
    std::optional<bool> SelStrikeThru() const;
    void setSelStrikeThru(bool on);
    std::optional<ColorRef> SelColor() const;
    void setSelColor(ColorRef color);
    std::optional<QString> SelFontName() const;
    void setSelFontName(const QString& name);
    std::optional<double> SelFontSize() const;
    void setSelFontSize(double points);
    // 0 left, 1 right, 2 centre; nothing when the paragraphs differ.
    std::optional<int> SelAlignment() const;
    void setSelAlignment(int alignment);
    // Left indent of the selected paragraphs in twips; nothing when they differ.
    std::optional<int> SelIndent() const;
    void setSelIndent(int twips);

    // 0 no limit.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    int BorderStyle() const;
    void setBorderStyle(int style); // 0 none, 1 single; others raise error 380

    // Takes an RTF document, or plain text, as the whole content.
    void LoadDocument(const QString& text);
    // Writes the content as RTF; a failure raises a VbError.
    void SaveFile(const QString& path) const;

    // Change fires once per change of the content, by the user or by code.
    std::function<void()> Change;
    std::function<void()> SelChange;
    std::function<void()> KeyUp;
    std::function<void()> MouseUp;

    QTextEdit* textEdit() const { return edit_; }

private:
    // The caret, the scroll bars and the default font as an RTF text left them.
    struct AfterRead {
        int anchor = 0;
        int position = 0;
        int vertical = 0;
        int horizontal = 0;
        QFont font;
    };

    template <class F>
    void changing(F&& edit);
    void mergeFormat(const QTextCharFormat& format);
    void readRtf(const QString& rtf);
    bool showsReadOf(const QString& rtf) const;
    void returnToAfterRead();
    void forgetContent();

    QTextEdit* edit_;
    int maxLength_ = 0;
    int quiet_ = 0; // changes made by code fire Change once, at their end
    // Kept while the content stays as it was made; any change forgets them.
    QString readFrom_;            // the RTF the content was read from; null otherwise
    AfterRead afterRead_;
    mutable QString writtenRtf_;  // the content as RTF, once asked for; null otherwise
    mutable QFont writtenFont_;   // the document's default font it was written with
};

} // namespace forms
