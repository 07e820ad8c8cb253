// The toolbar's commands: documents, clipboard, undo and redo, character and
// paragraph formatting, and the buttons' states.
#include "encounter/editor/ms_editor.h"

#include "core/message_box.h"
#include "platform/forms/rich_text_box.h"
#include "platform/vb/vb_error.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <algorithm>

namespace {
// The highest index of UndoHistory, whose 1001 slots run from 0 to 1000.
constexpr short LastEntry = 1000;
} // namespace

void msEditor::setEnabledButtons(std::initializer_list<const char*> keys, bool enabled)
{
    // Each key must be one of the toolbar keys, since buttons_.value gives null for any other.
    for (const char* key : keys)
        buttons_.value(QString::fromLatin1(key))->setEnabled(enabled);
}

void msEditor::press(const char* key, bool pressed) { buttons_.value(QString::fromLatin1(key))->setChecked(pressed); }

void msEditor::tlbar_ButtonClick(const QString& key)
{
    // The table is rebuilt on each click; a key not in it, including one in another letter case,
    // does nothing.
    const QHash<QString, std::function<void()>> commands = {
        {QStringLiteral("New"), [this] { newDocument(); }},
        {QStringLiteral("Save"), [this] { SaveNow(); }},
        {QStringLiteral("Open"), [this] { msOpen(); }},
        {QStringLiteral("Cut"), [this] { cut(true); }},
        {QStringLiteral("Copy"), [this] { cut(false); }},
        {QStringLiteral("Paste"), [this] { paste(); }},
        {QStringLiteral("Undo"),
         [this] {
             // After an Undo there is something to redo, so Redo is enabled; the Redo command
             // below enables Undo the same way.
             Undo();
             setEnabledButtons({"Redo"}, true);
         }},
        {QStringLiteral("Redo"),
         [this] {
             Redo();
             setEnabledButtons({"Undo"}, true);
         }},
        {QStringLiteral("Bold"), [this] { toggle(BoldOn, "Bold", &forms::RichTextBox::setSelBold); }},
        {QStringLiteral("Italic"), [this] { toggle(ItalicOn, "Italic", &forms::RichTextBox::setSelItalic); }},
        {QStringLiteral("Underline"), [this] { toggle(UnderlineOn, "Underline", &forms::RichTextBox::setSelUnderline); }},
        {QStringLiteral("StrikeThru"),
         [this] { toggle(StrikeThruOn, "StrikeThru", &forms::RichTextBox::setSelStrikeThru); }},
        {QStringLiteral("Color"), [this] { chooseColor(); }},
        {QStringLiteral("Font"), [this] { chooseFont(); }},
        {QStringLiteral("Left"), [this] { align(0, "Left"); }},
        {QStringLiteral("Center"), [this] { align(2, "Center"); }},
        {QStringLiteral("Right"), [this] { align(1, "Right"); }},
        {QStringLiteral("DecreaseIndent"), [this] { edit_->setSelIndent(edit_->SelIndent().value_or(0) - IndentStep); }},
        {QStringLiteral("IncreaseIndent"), [this] { edit_->setSelIndent(edit_->SelIndent().value_or(0) + IndentStep); }},
    };
    const auto command = commands.constFind(key);
    if (command != commands.constEnd())
        command.value()();
}

void msEditor::SetButtons()
{
    // The selection's four style attributes are copied into the state flags, so the next toggle
    // flips from what the buttons show; a mixed selection, with no value, counts as off.
    const struct {
        std::optional<bool> attribute;
        bool& state;
        const char* key;
    } styles[] = {{edit_->SelBold(), BoldOn, "Bold"},
                  {edit_->SelItalic(), ItalicOn, "Italic"},
                  {edit_->SelUnderline(), UnderlineOn, "Underline"},
                  {edit_->SelStrikeThru(), StrikeThruOn, "StrikeThru"}};
    for (const auto& style : styles) {
        style.state = style.attribute.value_or(false);
        press(style.key, style.state);
    }
    const std::optional<int> alignment = edit_->SelAlignment();
    press("Left", alignment == 0);
    press("Right", alignment == 1);
    // Any other code, and a mixed selection with no alignment, presses Center.
    press("Center", alignment != 0 && alignment != 1);
}

void msEditor::toggle(bool& state, const char* key, void (forms::RichTextBox::*set)(bool))
{
    // Flips the remembered flag rather than reading the selection, then applies it to the whole
    // selection and to the button.
    state = !state;
    (edit_->*set)(state);
    press(key, state);
}

void msEditor::align(int alignment, const char* key)
{
    edit_->setSelAlignment(alignment);
    for (const char* button : {"Left", "Center", "Right"})
        press(button, qstrcmp(button, key) == 0);
}

// A cancelled dialog changes nothing.
void msEditor::chooseColor()
{
    if (CommonDialog1.ShowColor(container_))
        edit_->setSelColor(CommonDialog1.Color);
}

void msEditor::chooseFont()
{
    QFont font;
    font.setFamily(edit_->SelFontName().value_or(QString()));
    // Only a positive size is copied into the dialog's font; otherwise the font keeps its default
    // size.
    if (const auto size = edit_->SelFontSize(); size && *size > 0)
        font.setPointSizeF(*size);
    font.setBold(edit_->SelBold().value_or(false));
    font.setStrikeOut(edit_->SelStrikeThru().value_or(false));
    font.setUnderline(edit_->SelUnderline().value_or(false));
    font.setItalic(edit_->SelItalic().value_or(false));
    CommonDialog1.Font = font;
    // With a mixed colour the dialog keeps the colour from its last use.
    CommonDialog1.Color = edit_->SelColor().value_or(CommonDialog1.Color);
    if (!CommonDialog1.ShowFont(container_))
        return;
    const QFont& chosen = CommonDialog1.Font;
    // On OK every attribute is applied to the selection, including those the user left unchanged.
    edit_->setSelFontName(chosen.family());
    edit_->setSelFontSize(chosen.pointSizeF());
    edit_->setSelBold(chosen.bold());
    edit_->setSelItalic(chosen.italic());
    edit_->setSelStrikeThru(chosen.strikeOut());
    edit_->setSelUnderline(chosen.underline());
    edit_->setSelColor(CommonDialog1.Color);
}

void msEditor::cut(bool remove)
{
    QClipboard* clipboard = QApplication::clipboard();
    // Only the selection's plain text reaches the clipboard; its formatting is not copied.
    clipboard->clear();
    clipboard->setText(edit_->SelText());
    if (remove)
        edit_->setSelText(QString());
    setEnabledButtons({"Paste"}, true);
}

void msEditor::paste()
{
    edit_->setSelText(QApplication::clipboard()->text());
    setEnabledButtons({"Save"}, true);
}

void msEditor::afterRelease()
{
    // Runs on key and mouse release: Copy and Cut are enabled only while some text is selected.
    const bool selected = !edit_->SelText().isEmpty();
    setEnabledButtons({"Copy", "Cut"}, selected);
    SetButtons();
}

void msEditor::msEdit_Change()
{
    // InUndo is set while Undo or Redo restore an entry, so the restored text is not recorded as a
    // new entry.
    if (!InUndo) {
        if (UndoPosition == LastEntry) // a full history drops its oldest entry
            std::rotate(UndoHistory.begin() + 1, UndoHistory.begin() + 2, UndoHistory.end());
        else
            ++UndoPosition;
        // Example: at position 1000 the rotate moves entries 2 to 1000 down one and entry 1 to
        // slot 1000, where it is overwritten; entry 0 is never moved.
        UndoHistory[UndoPosition] = edit_->TextRTF();
        // Recording after an Undo makes this the newest entry, so the entries that Redo could have
        // reached are abandoned.
        newest_ = UndoPosition;
    }
    DocumentSaved = false;
    setEnabledButtons({"Save"}, true);
}

void msEditor::Undo()
{
    // Entry 0 is the starting point and is never recorded into, so Undo stops there.
    if (UndoPosition == 0)
        return;
    InUndo = true;
    --UndoPosition;
    try {
        // A text that fails to load is skipped silently, but the position has still moved and
        // InUndo is still cleared.
        edit_->setTextRTF(UndoHistory[UndoPosition]);
    } catch (const std::exception&) {
    }
    InUndo = false;
}

// Redo stops at the newest entry recorded.
void msEditor::Redo()
{
    if (UndoPosition >= newest_)
        return;
    InUndo = true;
    ++UndoPosition;
    try {
        edit_->setTextRTF(UndoHistory[UndoPosition]);
    } catch (const std::exception&) {
    }
    InUndo = false;
}

void msEditor::newDocument()
{
    setEnabledButtons({"Cut", "Copy", "Undo", "Redo", "Paste", "Save"}, true);
    edit_->setText(QString());
}

void msEditor::report(const std::exception& failure) const
{
    const auto* vbFailure = dynamic_cast<const vb::VbError*>(&failure);
    msgbox::show(vbFailure ? vbFailure->description() : QString::fromUtf8(failure.what()), msgbox::OKOnly,
                 QApplication::applicationName());
}

void msEditor::SaveNow()
{
    // A saved document is not saved again until a change clears DocumentSaved.
    if (DocumentSaved)
        return;
    CommonDialog1.Filter = QStringLiteral("Editor Documents (*.rtf)|*.rtf");
    // Filter and flags are set on each use because the dialog keeps the settings of its last Open.
    CommonDialog1.Flags = EditorDialog::OverwritePrompt;
    if (!CommonDialog1.ShowSave(container_))
        return;
    try {
        edit_->SaveFile(CommonDialog1.FileName);
        DocumentSaved = true;
    } catch (const std::exception& failure) {
        // A failed save is shown in a message box and DocumentSaved stays false.
        report(failure);
    }
}

void msEditor::msOpen()
{
    CommonDialog1.Flags = EditorDialog::FileMustExist;
    CommonDialog1.Filter = QStringLiteral("Text Documents|*.txt;*.rtf");
    if (!CommonDialog1.ShowOpen(container_))
        return;
    try {
        edit_->LoadFile(CommonDialog1.FileName);
        // A loaded file disables these buttons; a change re-enables Save and a selection
        // re-enables Copy and Cut.
        setEnabledButtons({"Cut", "Copy", "Undo", "Redo", "Paste", "Save"}, false);
    } catch (const std::exception& failure) {
        report(failure);
    }
}

void msEditor::MSLoad(const QString& fileName)
{
    try {
        // Load errors are shown here and not raised, so a caller such as LoadReport does not see
        // them.
        edit_->LoadFile(fileName);
    } catch (const std::exception& failure) {
        report(failure);
    }
}
