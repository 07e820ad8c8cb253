// CoolList: creation, properties, their persistence, the current item and
// the top index.
#include "spare_ui/cool_list/cool_list.h"

#include "platform/forms/system_colors.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"
#include "spare_ui/cool_list/cool_list_surface.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <cmath>

namespace spare {

namespace {

// These are the default colour values of the list. The colour members in the header are
// initialised with the same literals, so a change to one must be made to both.
constexpr forms::ColorRef WindowBackground = 0x80000005L;
constexpr forms::ColorRef WindowText = 0x80000008L;
constexpr forms::ColorRef Highlight = 0x8000000DL;
constexpr forms::ColorRef HighlightText = 0x8000000EL;

// Colours are stored in the property bag as signed 32-bit integers. The cast through quint32 keeps
// the bit pattern, so a value with the top bit set becomes negative, and colorOf gives the same
// value back.
QVariant colorValue(forms::ColorRef color)
{
    return QVariant(static_cast<qint32>(static_cast<quint32>(color)));
}

forms::ColorRef colorOf(const QVariant& value)
{
    return static_cast<forms::ColorRef>(static_cast<quint32>(value.toInt()));
}

} // namespace

// The children are created before anything that uses them: adoptFont sets the surface's font, so
// iScr_ must already exist. The scroll bar starts hidden with an empty range.
CoolList::CoolList(QWidget* parent) : QWidget(parent)
{
    iScr_ = new Surface(*this);
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->setRange(0, 0);
    bar_->hide();
    txtEdit_ = new QPlainTextEdit(iScr_);
    txtEdit_->setFrameShape(QFrame::NoFrame);
    txtEdit_->document()->setDocumentMargin(0);
    txtEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtEdit_->hide();
    txtEdit_->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    // The surface hands focus to the list, so key and focus events arrive at CoolList itself.
    iScr_->setFocusProxy(this);

    // One signal serves both cases. While the thumb is held down, a value change is treated as a
    // scroll (Bar_Scroll); otherwise it is treated as a change (Bar_Change).
    connect(bar_, &QScrollBar::valueChanged, this, [this] {
        if (bar_->isSliderDown())
            Bar_Scroll();
        else
            Bar_Change();
    });
    // A precise 5 ms timer; each timeout calls autoScrollTick.
    autoScrollTimer_.setTimerType(Qt::PreciseTimer);
    autoScrollTimer_.setInterval(5);
    connect(&autoScrollTimer_, &QTimer::timeout, this, [this] { autoScrollTick(); });

    // Creation: empty store, no current item, a font with default attributes.
    adoptFont(std::make_shared<forms::StdFont>(QApplication::font()));
    applyFrame();
    ResolveColors();
}

CoolList::~CoolList()
{
    // The editor's focus-out would otherwise reach a list that is going.
    txtEdit_->removeEventFilter(this);
    mouseDown_ = false;
}

QFont CoolList::ambientFont() const
{
    // The ambient font is the parent widget's, or the application's when the list has no parent.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

int CoolList::lineHeight() const
{
    // The row height in whole pixels, rounded from the font's line height; for example, 15.6 gives
    // 16.
    return qRound(QFontMetricsF(font_->font()).height());
}

void CoolList::adoptFont(std::shared_ptr<forms::StdFont> font)
{
    // The callback is detached from the old font first, so a font object still held elsewhere no
    // longer lays this list out again when it changes.
    if (font_)
        font_->FontChanged = nullptr;
    font_ = std::move(font);
    font_->FontChanged = [this](const QString& name) { m_Font_FontChanged(name); };
    iScr_->setFont(font_->font());
}

void CoolList::m_Font_FontChanged(const QString&)
{
    iScr_->setFont(font_->font());
    UserControl_Resize();
}

void CoolList::setAmbientUserMode(bool running)
{
    userMode_ = running;
}

// ---- Persistence ----------------------------------------------------------

void CoolList::UserControl_InitProperties()
{
    // These are the defaults for a newly placed control. applyFrame runs right after the border
    // values so that the margins match them.
    appearance_ = Appearance3D;
    borderStyle_ = BorderFixedSingle;
    applyFrame();
    scrollBarWidth_ = 13;
    adoptFont(std::make_shared<forms::StdFont>(ambientFont()));
    backNormal_ = backSelectedG2_ = WindowBackground;
    backSelected_ = backSelectedG1_ = Highlight;
    boxBorder_ = fontSelected_ = HighlightText;
    fontNormal_ = WindowText;
    boxOffset_ = 1;
    boxRadius_ = 0;
    focus_ = true;
    wordWrap_ = true;
    alignment_ = AlignLeft;
    hoverSelection_ = false;
    // One text line of the ambient font adopted above, so adoptFont must come before this line.
    itemHeight_ = static_cast<vb::Integer>(lineHeight());
    itemHeightAuto_ = true;
    itemOffset_ = 0;
    itemTextLeft_ = 2;
    orderType_ = OrderAscending;
    selectionPicture_ = QPixmap();
    listIndex_ = -1;
    selectMode_ = SelectSingle;
    selectModeStyle_ = StyleSolid;
    // Turns the colour values just set into the resolved colours that drawing reads.
    ResolveColors();
}

void CoolList::UserControl_ReadProperties(const forms::PropertyBag& bag)
{
    // A key missing from the bag yields the fallback given. Each fallback equals the default that
    // WriteProperties passes for the same key.
    const auto read = [&bag](const char* key, const QVariant& fallback) {
        return bag.ReadProperty(QString::fromLatin1(key), fallback);
    };
    appearance_ = static_cast<vb::Integer>(read("Appearance", 1).toInt());
    borderStyle_ = static_cast<vb::Integer>(read("BorderStyle", 1).toInt());
    applyFrame();
    // QWidget::setEnabled is called directly, so the scroll bar's enabled state is not set here,
    // unlike in CoolList::setEnabled.
    QWidget::setEnabled(read("Enabled", true).toBool());
    // The width is stored as read, without the floor of 9 and the half-width cap that
    // setScrollBarWidth applies.
    scrollBarWidth_ = static_cast<vb::Integer>(read("ScrollBarWidth", 13).toInt());
    setBarWidth(read("ScrollBarWidth", 13).toInt());
    const QFont stored = read("Font", ambientFont()).value<QFont>();
    adoptFont(std::make_shared<forms::StdFont>(stored));
    fontNormal_ = colorOf(read("FontNormal", colorValue(WindowText)));
    fontSelected_ = colorOf(read("FontSelected", colorValue(HighlightText)));
    backNormal_ = colorOf(read("BackNormal", colorValue(WindowBackground)));
    backSelected_ = colorOf(read("BackSelected", colorValue(Highlight)));
    backSelectedG1_ = colorOf(read("BackSelectedG1", colorValue(Highlight)));
    backSelectedG2_ = colorOf(read("BackSelectedG2", colorValue(WindowBackground)));
    boxBorder_ = colorOf(read("BoxBorder", colorValue(HighlightText)));
    boxOffset_ = static_cast<vb::Integer>(read("BoxOffset", 1).toInt());
    boxRadius_ = static_cast<vb::Integer>(read("BoxRadius", 0).toInt());
    // Alignment, OrderType, SelectMode and SelectModeStyle are taken as read, with no range check.
    alignment_ = read("Alignment", 0).toInt();
    focus_ = read("Focus", true).toBool();
    hoverSelection_ = read("HoverSelection", false).toBool();
    wordWrap_ = read("WordWrap", true).toBool();
    itemOffset_ = static_cast<vb::Integer>(read("ItemOffset", 0).toInt());
    itemHeightAuto_ = read("ItemHeightAuto", true).toBool();
    itemTextLeft_ = static_cast<vb::Integer>(read("ItemTextLeft", 2).toInt());
    orderType_ = read("OrderType", 0).toInt();
    selectionPicture_ = read("SelectionPicture", QPixmap()).value<QPixmap>();
    selectMode_ = read("SelectMode", 0).toInt();
    selectModeStyle_ = read("SelectModeStyle", 0).toInt();
    setMousePointer(read("MousePointer", 0).toInt());
    setMouseIcon(read("MouseIcon", QPixmap()).value<QPixmap>());
    // A stored height below one text line becomes the line height.
    const double storedHeight = vb::Val(read("ItemHeight", 0).toString());
    itemHeight_ = storedHeight < QFontMetricsF(font_->font()).height()
        ? static_cast<vb::Integer>(lineHeight())
        : vb::toInteger(storedHeight);
    // The current item is cleared on load. Items are not among the persisted properties.
    listIndex_ = -1;
    ResolveColors();
}

void CoolList::UserControl_WriteProperties(forms::PropertyBag& bag) const
{
    const auto write = [&bag](const char* key, const QVariant& value, const QVariant& fallback) {
        bag.WriteProperty(QString::fromLatin1(key), value, fallback);
    };
    // A null picture is written as an empty QVariant, which equals the empty default.
    const auto picture = [](const QPixmap& p) { return p.isNull() ? QVariant() : QVariant(p); };
    write("Appearance", appearance_, 1);
    write("BorderStyle", borderStyle_, 1);
    write("Enabled", isEnabled(), true);
    write("ScrollBarWidth", scrollBarWidth_, 13);
    write("Font", font_->font(), ambientFont());
    write("FontNormal", colorValue(fontNormal_), colorValue(WindowText));
    write("FontSelected", colorValue(fontSelected_), colorValue(HighlightText));
    write("BackNormal", colorValue(backNormal_), colorValue(WindowBackground));
    write("BackSelected", colorValue(backSelected_), colorValue(Highlight));
    write("BackSelectedG1", colorValue(backSelectedG1_), colorValue(Highlight));
    write("BackSelectedG2", colorValue(backSelectedG2_), colorValue(WindowBackground));
    write("BoxBorder", colorValue(boxBorder_), colorValue(HighlightText));
    write("BoxOffset", boxOffset_, 1);
    write("BoxRadius", boxRadius_, 0);
    write("Alignment", alignment_, 0);
    write("Focus", focus_, true);
    write("HoverSelection", hoverSelection_, false);
    write("WordWrap", wordWrap_, true);
    // The current height in pixels is written. When it is read back, a value below one text line
    // is raised to the line height.
    write("ItemHeight", itemHeight_, 0);
    write("ItemHeightAuto", itemHeightAuto_, true);
    write("ItemOffset", itemOffset_, 0);
    write("ItemTextLeft", itemTextLeft_, 2);
    write("OrderType", orderType_, 0);
    write("SelectionPicture", picture(selectionPicture_), QVariant());
    write("SelectMode", selectMode_, 0);
    write("SelectModeStyle", selectModeStyle_, 0);
    write("MousePointer", mousePointer_, 0);
    write("MouseIcon", picture(mouseIcon_), QVariant());
}

// ---- Plain and visual properties -------------------------------------------

void CoolList::applyFrame()
{
    // The frame width in pixels is 0 without a border, 2 for a 3D border and 1 for a flat one. The
    // same value is used on all four sides.
    const int frame = borderStyle_ == BorderNone ? 0 : (appearance_ == Appearance3D ? 2 : 1);
    setContentsMargins(frame, frame, frame, frame);
    update();
}

void CoolList::setAlignment(int value)
{
    alignment_ = value;
    iScr_Paint();
}

void CoolList::setAppearance(int value)
{
    appearance_ = static_cast<vb::Integer>(value);
    applyFrame();
}

void CoolList::setBorderStyle(int value)
{
    borderStyle_ = static_cast<vb::Integer>(value);
    applyFrame();
}

void CoolList::setBackNormal(forms::ColorRef value)
{
    backNormal_ = value;
    // Drawing uses the resolved value, so each colour setter updates it together with the stored
    // value.
    backNormalRGB_ = forms::resolveColor(value);
    clearSurface(); // a new background colour covers the whole surface
    iScr_Paint();
}

void CoolList::setBackSelected(forms::ColorRef value)
{
    backSelected_ = value;
    backSelectedRGB_ = forms::resolveColor(value);
    iScr_Paint();
}

void CoolList::setBackSelectedG1(forms::ColorRef value)
{
    backSelectedG1_ = value;
    // The gradient ends are kept as channels from ColorToVertex, not as a resolved RGB value.
    gradientStart_ = ColorToVertex(forms::resolveColor(value));
    iScr_Paint();
}

void CoolList::setBackSelectedG2(forms::ColorRef value)
{
    backSelectedG2_ = value;
    gradientEnd_ = ColorToVertex(forms::resolveColor(value));
    iScr_Paint();
}

void CoolList::setBoxBorder(forms::ColorRef value)
{
    boxBorder_ = value;
    boxBorderRGB_ = forms::resolveColor(value);
    iScr_Paint();
}

void CoolList::setFontNormal(forms::ColorRef value)
{
    fontNormal_ = value;
    fontNormalRGB_ = forms::resolveColor(value);
    iScr_Paint();
}

void CoolList::setFontSelected(forms::ColorRef value)
{
    fontSelected_ = value;
    fontSelectedRGB_ = forms::resolveColor(value);
    iScr_Paint();
}

void CoolList::setBoxOffset(vb::Integer value)
{
    // An offset above half a row is ignored without error. For example, with a 16-pixel row, 8 is
    // kept and 9 leaves the old offset. The list is repainted either way.
    if (value <= rowHeight_ * 0.5)
        boxOffset_ = value;
    iScr_Paint();
}

void CoolList::setBoxRadius(vb::Integer value)
{
    boxRadius_ = value;
    iScr_Paint();
}

void CoolList::setEnabled(bool value)
{
    QWidget::setEnabled(value);
    bar_->setEnabled(value);
}

void CoolList::setFocus(bool value)
{
    focus_ = value;
    // Turning the focus mark off redraws the current item, which paints over the mark.
    if (value)
        DrawFocus(listIndex_);
    else
        DrawItem(listIndex_);
}

void CoolList::setFont(const forms::StdFont& font)
{
    // Attribute by attribute into the list's own font object: each change lays out again.
    font_->setName(font.Name());
    font_->setSize(font.Size());
    font_->setBold(font.Bold());
    font_->setItalic(font.Italic());
    font_->setUnderline(font.Underline());
    font_->setStrikethrough(font.Strikethrough());
    iScr_Paint();
}

void CoolList::setHoverSelection(bool value)
{
    hoverSelection_ = value;
    DrawItem(listIndex_);
    DrawFocus(listIndex_);
}

void CoolList::setItemHeight(vb::Integer value)
{
    itemHeight_ = value;
    UserControl_Resize();
    iScr_Paint();
}

void CoolList::setItemHeightAuto(bool value)
{
    itemHeightAuto_ = value;
    UserControl_Resize();
    iScr_Paint();
}

void CoolList::setItemOffset(vb::Integer value)
{
    // A value above one row height is ignored without error. The rectangles are still
    // recalculated, and while the bar shows, the row right edges are set again from its width.
    if (value <= rowHeight_)
        itemOffset_ = value;
    CalculateRects();
    if (barShown_)
        SetRowRightEdges(vb::toInteger(barWidth_));
    iScr_Paint();
}

void CoolList::setItemTextLeft(vb::Integer value)
{
    itemTextLeft_ = value;
    CalculateRects();
    if (barShown_)
        SetRowRightEdges(vb::toInteger(barWidth_));
    iScr_Paint();
}

void CoolList::setMouseIcon(const QPixmap& icon)
{
    mouseIcon_ = icon;
    // A custom icon takes effect only when the pointer is already 99; otherwise it is kept for a
    // later setMousePointer(99).
    if (mousePointer_ == 99 && !icon.isNull())
        iScr_->setCursor(QCursor(icon));
}

void CoolList::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    // Indexed by pointer number. A number outside the table other than 99 leaves the cursor
    // unchanged, and so does 99 without an icon.
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor, Qt::ArrowCursor, Qt::CrossCursor, Qt::IBeamCursor, Qt::ArrowCursor,
        Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor,
        Qt::SizeHorCursor, Qt::UpArrowCursor, Qt::WaitCursor, Qt::ForbiddenCursor,
        Qt::BusyCursor, Qt::WhatsThisCursor, Qt::SizeAllCursor,
    };
    if (pointer == 99 && !mouseIcon_.isNull())
        iScr_->setCursor(QCursor(mouseIcon_));
    else if (pointer >= 0 && pointer < static_cast<int>(std::size(shapes)))
        iScr_->setCursor(shapes[pointer]);
}

void CoolList::setSelectionPicture(const QPixmap& picture)
{
    selectionPicture_ = picture;
    iScr_Paint();
}

void CoolList::setSelectModeStyle(int style)
{
    selectModeStyle_ = style;
    iScr_Paint();
}

void CoolList::setWordWrap(bool value)
{
    wordWrap_ = value;
    iScr_Paint();
}

vb::Integer CoolList::SelectedCount() const
{
    vb::Integer count = 0;
    for (bool flag : selected_)
        count += flag ? 1 : 0;
    return count;
}

void CoolList::setBarWidth(double width)
{
    barWidth_ = width;
    bar_->resize(vb::toInteger(width), bar_->height());
}

void CoolList::setScrollBarWidth(vb::Integer value)
{
    // The width is clamped between 9 and half the client width. For example, with a 100-pixel
    // client, 5 becomes 9, 40 stays 40 and 70 becomes 50. The bar is then hidden, and
    // UpdateScrollBar decides again whether it shows.
    const double half = clientWidth() * 0.5;
    if (value < 9) {
        scrollBarWidth_ = 9;
        setBarWidth(9);
    } else if (value <= half) {
        scrollBarWidth_ = value;
        setBarWidth(value);
    } else {
        scrollBarWidth_ = vb::toInteger(half);
        setBarWidth(half);
    }
    bar_->hide();
    barShown_ = false;
    UpdateScrollBar();
    UserControl_Resize();
}

void CoolList::setSelectMode(int mode)
{
    selectMode_ = mode;
    // The change to single selection keeps only the current item selected. This is done only at
    // run time and only when there is a current item.
    if (userMode_ && mode == SelectSingle && listIndex_ > -1) {
        for (size_t i = 0; i < selected_.size(); ++i)
            selected_[i] = static_cast<vb::Integer>(i) == listIndex_;
        DrawItem(listIndex_);
        DrawFocus(listIndex_);
    }
    UpdateScrollBar();
    iScr_Paint();
}

// ---- Current item and top index ------------------------------------------

void CoolList::setListIndex(vb::Integer index)
{
    // Valid indexes run from -1 (no item) to ListCount - 1. Any other value raises an error before
    // any state changes.
    if (index > ListCount() - 1 || index < -1)
        throw vb::VbError(380);
    // An open editor is closed first, as if it had lost focus, before the current item changes.
    if (editorOpen())
        txtEdit_LostFocus();
    listIndex_ = index;
    if (index == -1)
        lastMoveY_ = -1;
    // In single selection the flag follows the current item: the previous item's flag is cleared
    // if it is still in range, and the new item's flag is set.
    if (selectMode_ == SelectSingle) {
        if (lastIndex_ > -1 && lastIndex_ < ListCount())
            selected_[static_cast<size_t>(lastIndex_)] = false;
        if (listIndex_ > -1)
            selected_[static_cast<size_t>(listIndex_)] = true;
    }
    // The previous item is redrawn before lastIndex_ moves on, so its highlight is removed.
    DrawItem(lastIndex_);
    lastIndex_ = listIndex_;
    DrawItem(listIndex_);
    DrawFocus(listIndex_);
    // The list scrolls the least amount needed. For example, with 5 visible rows and top 10, index
    // 3 sets top 3 and index 17 sets top 13. A false scrollIntoView_ skips this once and is then
    // set back to true.
    if (scrollIntoView_) {
        const int top = bar_->value();
        if (listIndex_ >= 0 && listIndex_ < top)
            bar_->setValue(listIndex_);
        else if (listIndex_ > top + visibleRows_ - 1)
            bar_->setValue(listIndex_ - visibleRows_ + 1);
    } else {
        scrollIntoView_ = true;
    }
    if (ListIndexChange)
        ListIndexChange();
}

vb::Integer CoolList::TopIndex() const
{
    return static_cast<vb::Integer>(bar_->value());
}

void CoolList::setTopIndex(vb::Integer value)
{
    // The top index ranges from 0 to ListCount minus the visible rows. For example, 20 items with
    // 5 visible rows allow 0 to 15.
    if (value > ListCount() - visibleRows_ || value < 0)
        throw vb::VbError(380);
    bar_->setValue(value);
    if (TopIndexChange)
        TopIndexChange();
}

void CoolList::RedrawItems()
{
    // Nothing is drawn while hidden or empty. Otherwise each row from the top index through the
    // last visible row is redrawn, then the focus mark.
    if (isHidden() || items_.empty())
        return;
    const int top = bar_->value();
    for (int i = top; i <= top + visibleRows_ - 1; ++i)
        DrawItem(static_cast<vb::Integer>(i));
    DrawFocus(listIndex_);
}

// ---- Focus ----------------------------------------------------------------

void CoolList::UserControl_EnterFocus()
{
    hasFocus_ = true;
    DrawFocus(listIndex_);
}

void CoolList::UserControl_ExitFocus()
{
    hasFocus_ = false;
    DrawItem(listIndex_);
}

void CoolList::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // hasFocus_ keeps the enter and exit handlers from running twice.
    if (!hasFocus_)
        UserControl_EnterFocus();
}

void CoolList::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Focus moving to the editor stays inside the control.
    QWidget* now = QApplication::focusWidget();
    if (now && isAncestorOf(now))
        return;
    // Reached only when focus has left the list and its children.
    if (hasFocus_)
        UserControl_ExitFocus();
}

} // namespace spare
