/*
 * Builds msEditor's widgets and wires them together: a container holds a toolbar laid out along
 * its top and a RichTextBox filling the rest, each toolbar action routes its key to
 * tlbar_ButtonClick, and the box's Change, SelChange, KeyUp and MouseUp events drive the undo
 * history and button states. It also maps the control's persisted properties to and from a
 * property bag, passing some to the box or the toolbar actions and keeping others only as stored
 * values.
 */
#include "encounter/editor/ms_editor.h"

#include "encounter/editor/toolbar_pictures.h"
#include "platform/forms/control_events.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/rich_text_box.h"

#include <QAction>
#include <QEvent>
#include <QTextEdit>
#include <QToolBar>

namespace {

struct ButtonPlace {
    const char* key; // null for a separator
    const char* tip;
};

// Toolbar order; each key is also the command key in tlbar_ButtonClick and the picture key in
// ToolbarPicture.
constexpr ButtonPlace Places[] = {
    {"New", "New"},
    {"Save", "Save"},
    {"Open", "Open a file"},
    {nullptr, nullptr},
    {"Cut", "Cut"},
    {"Copy", "Copy"},
    {"Paste", "Paste"},
    {nullptr, nullptr},
    {"Undo", "Undo"},
    {"Redo", "Redo"},
    {nullptr, nullptr},
    {"Bold", "Bold"},
    {"Italic", "Italic"},
    {"Underline", "Underline"},
    {"StrikeThru", "StrikeThru"},
    {nullptr, nullptr},
    {"Color", "Font Color"},
    {"Font", "Font type and Size"},
    {nullptr, nullptr},
    {"Left", "Align Left"},
    {"Center", "Center"},
    {"Right", "Align Right"},
    {nullptr, nullptr},
    {"DecreaseIndent", "Decrease Indent"},
    {"IncreaseIndent", "Increase Indent"},
};

// The BackColor default in ReadProperties and WriteProperties.
constexpr forms::ColorRef WindowBackground = 0x80000005;
// The box's starting background, set in the constructor.
constexpr forms::ColorRef LightYellow = 0xC0FFFF;

} // namespace

msEditor::msEditor(forms::Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    // The editor's widgets live in their own container under containerFor(container), and the box
    // belongs to the private form parts_ rather than to the holding form.
    container_ = new QWidget(containerFor(container));
    parts_ = std::make_unique<forms::Form>(container_);
    toolbar_ = new QToolBar(container_);
    toolbar_->setIconSize(QSize(16, 16));
    buildToolbar();
    edit_ = &parts_->add<forms::RichTextBox>(QStringLiteral("msEdit"));
    // The text edit's own undo is turned off because msEditor keeps its history in UndoHistory.
    edit_->textEdit()->setUndoRedoEnabled(false);
    attach(container_);
    // Resizing the container lays out the toolbar and box again.
    forms::onEvent(container_, QEvent::Resize, [this] { layoutParts(); });

    // The state starts at its initial values (the members' initialisers).
    setEnabledButtons({"Cut", "Copy", "Undo", "Redo", "Paste", "Save"}, false);
    // The starting selection format is 10-point Tahoma, colour 0 and no styles, matching the false
    // style flags.
    edit_->setSelFontSize(10);
    edit_->setSelFontName(QStringLiteral("Tahoma"));
    edit_->setSelColor(0);
    edit_->setBackColor(LightYellow);
    edit_->setSelBold(false);
    edit_->setSelItalic(false);
    edit_->setSelUnderline(false);
    edit_->setSelStrikeThru(false);

    // These handlers are set last, so the formatting calls above run before they are connected.
    edit_->Change = [this] { msEdit_Change(); };
    edit_->SelChange = [this] { SetButtons(); };
    edit_->KeyUp = [this] { afterRelease(); };
    edit_->MouseUp = [this] { afterRelease(); };
}

msEditor::~msEditor() = default;

void msEditor::buildToolbar()
{
    for (const ButtonPlace& place : Places) {
        // A null key draws a separator and makes no action or buttons_ entry.
        if (!place.key) {
            toolbar_->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(place.key);
        QAction* action = toolbar_->addAction(ToolbarPicture(key), QString());
        action->setToolTip(QString::fromLatin1(place.tip));
        action->setObjectName(key);
        // The key is captured by value, so each action reports its own key.
        QObject::connect(action, &QAction::triggered, guard(), [this, key] { tlbar_ButtonClick(key); });
        buttons_.insert(key, action);
    }
    // Only the style and alignment buttons are checkable, so press can show them held down.
    for (const char* key : {"Bold", "Italic", "Underline", "StrikeThru", "Left", "Center", "Right"})
        buttons_.value(QString::fromLatin1(key))->setCheckable(true);
}

void msEditor::layoutParts()
{
    toolbar_->setGeometry(0, 0, container_->width(), toolbar_->sizeHint().height());
    // When the container is shorter than the toolbar, the box keeps its previous geometry.
    const int boxHeight = container_->height() - toolbar_->height();
    if (boxHeight < 0)
        return;
    edit_->widget()->setGeometry(0, toolbar_->height(), container_->width(), boxHeight);
}

void msEditor::InitProperties()
{
    // These match the defaults ReadProperties and WriteProperties use, including "0" for the
    // stored rich text and data field.
    ForeColor = 0;
    FontUnderline = FontStrikethru = false;
    FontSize = 0;
    FontName.clear();
    FontItalic = FontBold = false;
    StoredTextRTF = QStringLiteral("0");
    StoredDataField = QStringLiteral("0");
}

void msEditor::ReadProperties(const forms::PropertyBag& bag, const QFont& holdingFont)
{
    setBackColor(forms::ColorRef(bag.ReadProperty(QStringLiteral("BackColor"), qlonglong(WindowBackground)).toLongLong()));
    try {
        // An invalid border style is ignored, here and in setBorderStyle.
        setBorderStyle(bag.ReadProperty(QStringLiteral("BorderStyle"), 1).toInt());
    } catch (const std::exception&) {
    }
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    ForeColor = forms::ColorRef(bag.ReadProperty(QStringLiteral("ForeColor"), 0).toLongLong());
    FontUnderline = bag.ReadProperty(QStringLiteral("FontUnderline"), false).toBool();
    FontStrikethru = bag.ReadProperty(QStringLiteral("FontStrikethru"), false).toBool();
    FontSize = bag.ReadProperty(QStringLiteral("FontSize"), 0.0f).toFloat();
    FontName = bag.ReadProperty(QStringLiteral("FontName"), QString()).toString();
    FontItalic = bag.ReadProperty(QStringLiteral("FontItalic"), false).toBool();
    FontBold = bag.ReadProperty(QStringLiteral("FontBold"), false).toBool();
    // Without a saved font the box takes the holding window's font.
    setFont(bag.ReadProperty(QStringLiteral("Font"), holdingFont).value<QFont>());
    setText(bag.ReadProperty(QStringLiteral("Text"), QString()).toString());
    // The stored rich text is only kept, not loaded into the box; Text is what fills it.
    StoredTextRTF = bag.ReadProperty(QStringLiteral("TextRTF"), QStringLiteral("0")).toString();
    (void)bag.ReadProperty(QStringLiteral("mDataSource"));
    // mDataSource above is read and discarded, and WriteProperties writes it as empty; only the
    // data field's stored name is kept.
    StoredDataField = bag.ReadProperty(QStringLiteral("mDataField"), QStringLiteral("0")).toString();
    setMaxLength(bag.ReadProperty(QStringLiteral("MaxLength"), 0).toInt());
    // These three settings show or hide the toolbar's Open, Save and New actions.
    setOpen_Visible(bag.ReadProperty(QStringLiteral("Open_Visible"), true).toBool());
    setSave_Visible(bag.ReadProperty(QStringLiteral("Save_Visible"), true).toBool());
    setNew_Visible(bag.ReadProperty(QStringLiteral("New_Visible"), true).toBool());
}

void msEditor::WriteProperties(forms::PropertyBag& bag, const QFont& holdingFont) const
{
    // Each property is written with its default, the same one ReadProperties falls back on.
    bag.WriteProperty(QStringLiteral("BackColor"), qlonglong(BackColor()), qlonglong(WindowBackground));
    bag.WriteProperty(QStringLiteral("BorderStyle"), BorderStyle(), 1);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("ForeColor"), qlonglong(ForeColor), qlonglong(0));
    bag.WriteProperty(QStringLiteral("FontUnderline"), FontUnderline, false);
    bag.WriteProperty(QStringLiteral("FontStrikethru"), FontStrikethru, false);
    bag.WriteProperty(QStringLiteral("FontSize"), FontSize, 0.0f);
    bag.WriteProperty(QStringLiteral("FontName"), FontName, QString());
    bag.WriteProperty(QStringLiteral("FontItalic"), FontItalic, false);
    bag.WriteProperty(QStringLiteral("FontBold"), FontBold, false);
    bag.WriteProperty(QStringLiteral("Font"), Font(), holdingFont);
    bag.WriteProperty(QStringLiteral("Text"), Text(), QString());
    bag.WriteProperty(QStringLiteral("TextRTF"), StoredTextRTF, QStringLiteral("0"));
    bag.WriteProperty(QStringLiteral("mDataSource"), QVariant(), QVariant());
    bag.WriteProperty(QStringLiteral("mDataField"), StoredDataField, QStringLiteral("0"));
    bag.WriteProperty(QStringLiteral("MaxLength"), MaxLength(), 0);
    bag.WriteProperty(QStringLiteral("Open_Visible"), Open_Visible(), true);
    bag.WriteProperty(QStringLiteral("Save_Visible"), Save_Visible(), true);
    bag.WriteProperty(QStringLiteral("New_Visible"), New_Visible(), true);
}

forms::ColorRef msEditor::BackColor() const { return edit_->BackColor(); }
void msEditor::setBackColor(forms::ColorRef color) { edit_->setBackColor(color); }
int msEditor::BorderStyle() const { return edit_->BorderStyle(); }

void msEditor::setBorderStyle(int style)
{
    try {
        edit_->setBorderStyle(style);
    } catch (const std::exception&) {
    }
}

QFont msEditor::Font() const { return edit_->textEdit()->font(); }
void msEditor::setFont(const QFont& font) { edit_->textEdit()->setFont(font); }
QString msEditor::Text() const { return edit_->Text(); }
void msEditor::setText(const QString& text) { edit_->setText(text); }
QString msEditor::TextRTF() const { return edit_->TextRTF(); }
void msEditor::setTextRTF(const QString& rtf) { edit_->setTextRTF(rtf); }
QString msEditor::mDataField() const { return boundField_; }

void msEditor::setmDataField(const QString& name)
{
    // Sets both the value WriteProperties writes and the one mDataField returns; ReadProperties
    // fills only the stored one.
    StoredDataField = name;
    boundField_ = name;
}

int msEditor::MaxLength() const { return edit_->MaxLength(); }
void msEditor::setMaxLength(int length) { edit_->setMaxLength(length); }
// Reads the action's own visible flag, so it holds even before the toolbar is shown.
bool msEditor::Open_Visible() const { return buttons_.value(QStringLiteral("Open"))->isVisible(); }
void msEditor::setOpen_Visible(bool visible) { buttons_.value(QStringLiteral("Open"))->setVisible(visible); }
bool msEditor::Save_Visible() const { return buttons_.value(QStringLiteral("Save"))->isVisible(); }
void msEditor::setSave_Visible(bool visible) { buttons_.value(QStringLiteral("Save"))->setVisible(visible); }
bool msEditor::New_Visible() const { return buttons_.value(QStringLiteral("New"))->isVisible(); }
void msEditor::setNew_Visible(bool visible) { buttons_.value(QStringLiteral("New"))->setVisible(visible); }
