#pragma once
// msEditor: a small word processor, a rich-text box msEdit under a toolbar,
// with its own undo history of rich-text copies and its own common dialog.
// The encounter tab's editor "EDEdit" is one.
#include "encounter/editor/editor_dialog.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <array>
#include <memory>

class QAction;
class QToolBar;

namespace forms {
class PropertyBag;
class RichTextBox;
} // namespace forms

class msEditor : public forms::Control {
public:
    msEditor(forms::Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ~msEditor() override;
    forms::ControlKind kind() const override { return forms::ControlKind::UserControl; }

    // A new instance's stored values, or a saved instance's from its bag;
    // holdingFont is the holding window's font.
    void InitProperties();
    void ReadProperties(const forms::PropertyBag& bag, const QFont& holdingFont);
    void WriteProperties(forms::PropertyBag& bag, const QFont& holdingFont) const;

    void SaveNow();
    void SetButtons();
    void Undo();
    void Redo();
    void msOpen();
    void MSLoad(const QString& fileName);
    // Runs the command of a toolbar button's key (exact case).
    void tlbar_ButtonClick(const QString& key);

    forms::ColorRef BackColor() const;
    void setBackColor(forms::ColorRef color);
    int BorderStyle() const;
    void setBorderStyle(int style);
    QFont Font() const;
    void setFont(const QFont& font);
    QString Text() const;
    void setText(const QString& text);
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);
    QString mDataField() const;
    void setmDataField(const QString& name);
    int MaxLength() const;
    void setMaxLength(int length);
    bool Open_Visible() const;
    void setOpen_Visible(bool visible);
    bool Save_Visible() const;
    void setSave_Visible(bool visible);
    bool New_Visible() const;
    void setNew_Visible(bool visible);

    // Stored only; they change nothing in the box.
    forms::ColorRef ForeColor = 0;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    float FontSize = 0;
    QString FontName;
    bool FontItalic = false;
    bool FontBold = false;

    bool BoldOn = false;
    bool ItalicOn = false;
    bool UnderlineOn = false;
    bool StrikeThruOn = false;
    short IndentStep = 500;
    bool DocumentSaved = false;
    bool InUndo = false;
    short UndoPosition = 0;
    std::array<QString, 1001> UndoHistory;

    forms::RichTextBox& msEdit() const { return *edit_; }
    EditorDialog CommonDialog1;
    // The toolbar button of a key; null for a separator or an unknown key.
    QAction* button(const QString& key) const { return buttons_.value(key); }
    QToolBar* tlbar() const { return toolbar_; }

private:
    void buildToolbar();
    void layoutParts();
    void setEnabledButtons(std::initializer_list<const char*> keys, bool enabled);
    void press(const char* key, bool pressed);
    void toggle(bool& state, const char* key, void (forms::RichTextBox::*set)(bool));
    void align(int alignment, const char* key);
    void newDocument();
    void cut(bool remove);
    void paste();
    void chooseColor();
    void chooseFont();
    void msEdit_Change();
    void afterRelease();
    void report(const std::exception& failure) const;

    QWidget* container_;
    std::unique_ptr<forms::Form> parts_;
    forms::RichTextBox* edit_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QHash<QString, QAction*> buttons_;
    QString StoredDataField;
    QString StoredTextRTF;
    QString boundField_; // the box's data field
    short newest_ = 0; // the newest entry Redo may reach
};
