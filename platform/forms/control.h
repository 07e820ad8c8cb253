#pragma once
// Base of the VB-like controls: a named Qt widget with Tag, Visible, Enabled,
// a position in twips and background and text colours. Controls belong to a Form.
#include <QObject>
#include <QString>

class QWidget;

namespace forms {

class Form;

constexpr int TwipsPerPixel = 15;

// Set on the widget of every control; the Qt widgets inside a control (a
// list's viewport, a tab strip's tab bar and pages) lack it.
constexpr const char* ControlWidgetProperty = "formsControl";
int twipsToPixels(int twips);

enum class ControlKind {
    Label, TextBox, ComboBox, ListBox, CheckBox, OptionButton, CommandButton,
    Frame, PictureBox, ScrollBar, TabStrip, ProgressBar, RichTextBox, UserControl, Line,
};

// A VB colour reference (&HBBGGRR).
using ColorRef = long;
constexpr ColorRef rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlKind kind() const = 0;

    const QString& Name() const { return name_; }
    // The element's index in a control array; -1 for a single control.
    int Index() const { return index_; }

    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // The control's own Visible setting, whatever its container shows.
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const;
    void setEnabled(bool enabled);

    // Position and size in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width, int height);

    ColorRef BackColor() const { return backColor_; }
    void setBackColor(ColorRef color);
    ColorRef ForeColor() const { return foreColor_; }
    void setForeColor(ColorRef color);

    QWidget* widget() const { return widget_; }

protected:
    // The widget is created by the subclass with container (or the form's client) as parent.
    Control(Form& form, const QString& name, int index);
    void attach(QWidget* widget);
    QWidget* containerFor(QWidget* container) const;
    // Context object of the control's signal connections: they end with the control.
    QObject* guard() { return &guard_; }

private:
    Form& form_;
    QString name_;
    int index_;
    QString tag_;
    bool visible_ = true;
    ColorRef backColor_ = rgb(255, 255, 255);
    ColorRef foreColor_ = rgb(0, 0, 0);
    QWidget* widget_ = nullptr;
    QObject guard_;
};

// Fires an event handler when one is set.
template <class Handler, class... Args>
void fire(const Handler& handler, Args&&... args)
{
    if (handler)
        handler(std::forward<Args>(args)...);
}

} // namespace forms
