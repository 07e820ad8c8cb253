/*
 * Declares the CoolList widget and the plain types it uses: items, rectangles and the enumerations
 * of its property values. Items and their selection flags live in two vectors with the same
 * positions. listIndex_ is the current item, and lastIndex_ is the item last drawn as current.
 * Properties are stored as set; colours are also kept resolved, and layout values such as row
 * height, visible rows and rectangles are kept for drawing. The host calls the UserControl_
 * methods for creation and persistence, and it receives events through the std::function members.
 */
#pragma once
// CoolList: an owner-drawn list user control. Items are lines (or wrapped
// blocks) of text with an optional icon, a selection flag each, single or
// multiple selection shown in one of seven styles, sorting and in-place
// editing. Misuse raises numbered errors (vb::VbError) and changes nothing.
//
// Children: iScr, the drawing surface (rows are painted into its image, which
// keeps what was painted until it is painted over); Bar, the scroll bar whose
// value is the top index; txtEdit, the in-place editor.
#include "platform/forms/control.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/std_font.h"
#include "platform/vb/variant.h"
#include "spare_ui/cool_list/list_image_list.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QScrollBar;

namespace spare {

// One item of the list. Its selection flag is kept apart, in selected_ at the same position.
struct ListItem {
    QString Text;
    vb::Integer Icon = 0;
    vb::Integer IconSelected = 0;
};

// A rectangle with right and bottom exclusive.
struct ListRect {
    // right and bottom lie one past the last pixel, so the width is right - left; for example,
    // left 2 and right 10 give 8 pixels.
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The values of the Alignment, Appearance, BorderStyle, SelectMode and OrderType properties,
// stored and persisted as plain integers.
enum ListAlignment { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };
enum ListAppearance { AppearanceFlat = 0, Appearance3D = 1 };
enum ListBorderStyle { BorderNone = 0, BorderFixedSingle = 1 };
enum ListSelectMode { SelectSingle = 0, SelectMulti = 1 };
// The values of SelectModeStyle, persisted as integers 0 to 6.
enum SelectionStyles {
    StyleSolid = 0, StyleTint = 1, StyleGradientVertical = 2, StyleGradientHorizontal = 3,
    StyleRoundBox = 4, StyleUnderline = 5, StylePicture = 6,
};
enum ListOrderType { OrderAscending = 0, OrderDescending = 1 };

class CoolList : public QWidget {
    Q_OBJECT
public:
    explicit CoolList(QWidget* parent = nullptr);
    ~CoolList() override;
    using QWidget::setFocus;
    using QWidget::setFont;

    // Host side of a user control.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(const forms::PropertyBag& bag);
    void UserControl_WriteProperties(forms::PropertyBag& bag) const;
    // The container's user-mode flag: false while a form designer shows the control.
    bool AmbientUserMode() const { return userMode_; }
    // Only stores the flag. setSelectMode reads it to decide whether to trim the selection to the
    // current item.
    void setAmbientUserMode(bool running);

    // Item operations.
    void SetImageList(std::shared_ptr<ListImageList> imageList);
    void AddItem(const vb::Variant& text, vb::Integer icon = 0, vb::Integer iconSelected = 0);
    void InsertItem(vb::Integer index, const vb::Variant& text, vb::Integer icon = 0,
                    vb::Integer iconSelected = 0);
    void ModifyItem(vb::Integer index, const vb::Variant& text = vb::Variant(vb::Integer(0)),
                    vb::Integer icon = -1, vb::Integer iconSelected = -1);
    void RemoveItem(vb::Integer index);
    vb::Integer FindFirst(const QString& findString, vb::Integer startIndex = 0, bool startWith = false) const;
    void Clear();
    void Order();

    QString ItemText(vb::Integer index) const;
    void setItemText(vb::Integer index, const QString& data);
    vb::Integer ItemIcon(vb::Integer index) const;
    void setItemIcon(vb::Integer index, vb::Integer data);
    vb::Integer ItemIconSelected(vb::Integer index) const;
    void setItemIconSelected(vb::Integer index, vb::Integer data);
    bool ItemSelected(vb::Integer index) const;
    void setItemSelected(vb::Integer index, bool data);

    // Properties.
    int Alignment() const { return alignment_; }
    void setAlignment(int value);
    int Appearance() const { return appearance_; }
    void setAppearance(int value);
    forms::ColorRef BackNormal() const { return backNormal_; }
    void setBackNormal(forms::ColorRef value);
    forms::ColorRef BackSelected() const { return backSelected_; }
    void setBackSelected(forms::ColorRef value);
    forms::ColorRef BackSelectedG1() const { return backSelectedG1_; }
    void setBackSelectedG1(forms::ColorRef value);
    forms::ColorRef BackSelectedG2() const { return backSelectedG2_; }
    void setBackSelectedG2(forms::ColorRef value);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int value);
    forms::ColorRef BoxBorder() const { return boxBorder_; }
    void setBoxBorder(forms::ColorRef value);
    vb::Integer BoxOffset() const { return boxOffset_; }
    void setBoxOffset(vb::Integer value);
    vb::Integer BoxRadius() const { return boxRadius_; }
    void setBoxRadius(vb::Integer value);
    // Enabled is the widget's own state. Its setter also enables or disables the scroll bar.
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool value);
    bool Focus() const { return focus_; }
    void setFocus(bool value);
    // The font object itself: changing one of its attributes lays the list out again.
    forms::StdFont& Font() const { return *font_; }
    void setFont(const forms::StdFont& font);
    forms::ColorRef FontNormal() const { return fontNormal_; }
    void setFontNormal(forms::ColorRef value);
    forms::ColorRef FontSelected() const { return fontSelected_; }
    void setFontSelected(forms::ColorRef value);
    bool HoverSelection() const { return hoverSelection_; }
    void setHoverSelection(bool value);
    vb::Integer ItemHeight() const { return itemHeight_; }
    void setItemHeight(vb::Integer value);
    bool ItemHeightAuto() const { return itemHeightAuto_; }
    void setItemHeightAuto(bool value);
    vb::Integer ItemOffset() const { return itemOffset_; }
    void setItemOffset(vb::Integer value);
    vb::Integer ItemTextLeft() const { return itemTextLeft_; }
    void setItemTextLeft(vb::Integer value);
    // The size of the item vector.
    vb::Integer ListCount() const { return static_cast<vb::Integer>(items_.size()); }
    vb::Integer ListIndex() const { return listIndex_; }
    // -1 means no current item.
    void setListIndex(vb::Integer index);
    QPixmap MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const QPixmap& icon);
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    int OrderType() const { return orderType_; }
    // Unlike the other setters, this one neither repaints nor reorders.
    void setOrderType(int value) { orderType_ = value; }
    vb::Integer ScrollBarWidth() const { return scrollBarWidth_; }
    void setScrollBarWidth(vb::Integer value);
    vb::Integer SelectedCount() const;
    QPixmap SelectionPicture() const { return selectionPicture_; }
    void setSelectionPicture(const QPixmap& picture);
    int SelectMode() const { return selectMode_; }
    void setSelectMode(int mode);
    int SelectModeStyle() const { return selectModeStyle_; }
    void setSelectModeStyle(int style);
    // The top index is the scroll bar's value, not a field of its own.
    vb::Integer TopIndex() const;
    void setTopIndex(vb::Integer value);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool value);

    // In-place editing.
    void StartEdit();
    void EndEdit(bool modify = false);

    // Events; arguments by reference, as the host's event model has them.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(vb::Integer& keyCode, vb::Integer& shift)> KeyDown;
    std::function<void(vb::Integer& keyAscii)> KeyPress;
    std::function<void(vb::Integer& keyCode, vb::Integer& shift)> KeyUp;
    // The setters shown call ListIndexChange and TopIndexChange only when they are assigned.
    std::function<void()> ListIndexChange;
    std::function<void(vb::Integer& button, vb::Integer& shift, float& x, float& y)> MouseDown;
    std::function<void(vb::Integer& button, vb::Integer& shift, float& x, float& y)> MouseMove;
    std::function<void(vb::Integer& button, vb::Integer& shift, float& x, float& y)> MouseUp;
    std::function<void()> Scroll;
    std::function<void()> TopIndexChange;

    // The drawing surface, its painted image, the scroll bar and the editor.
    QWidget* surface() const;
    const QImage& surfaceImage() const { return image_; }
    QScrollBar* scrollBar() const { return bar_; }
    QPlainTextEdit* editor() const { return txtEdit_; }
    bool scrollBarShown() const { return barShown_; }
    // A double, because setScrollBarWidth may set it to exactly half the client width.
    double scrollBarWidthExact() const { return barWidth_; }
    int rowHeight() const { return rowHeight_; }
    int visibleRows() const { return visibleRows_; }
    const std::vector<ListRect>& rowRects() const { return rowRects_; }
    const std::vector<ListRect>& textRects() const { return textRects_; }

    // Handlers of the surface's input (also reached by the surface's own events).
    void UserControl_KeyDown(vb::Integer keyCode, vb::Integer shift);
    void iScr_MouseDown(vb::Integer button, vb::Integer shift, float x, float y);
    void iScr_MouseMove(vb::Integer button, vb::Integer shift, float x, float y);
    void iScr_MouseUp(vb::Integer button, vb::Integer shift, float x, float y);
    void iScr_Click();
    void iScr_DblClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Surface;
    friend class Surface;
    enum class AutoScroll { None, Up, Down };

    // State and properties.
    void checkItemIndex(vb::Integer index) const;
    void RedrawItems();
    void UserControl_EnterFocus();
    void UserControl_ExitFocus();
    void m_Font_FontChanged(const QString& propertyName);
    void adoptFont(std::shared_ptr<forms::StdFont> font);
    QFont ambientFont() const;
    int lineHeight() const;
    void applyFrame();
    void setBarWidth(double width);

    // Drawing.
    void UserControl_Resize();
    void iScr_Paint();
    void DrawItem(vb::Integer index);
    void DrawFocus(vb::Integer index);
    void UpdateScrollBar();
    void CalculateRects();
    // Takes a whole number of pixels; the callers shown round barWidth_ with vb::toInteger.
    void SetRowRightEdges(int barWidth);
    void ResolveColors();
    void clearSurface();
    void placeSurface(int width, int height);
    int clientWidth() const;
    int clientHeight() const;

    // Input.
    void Bar_Change();
    void Bar_Scroll();
    void AutoScrollUp();
    void AutoScrollDown();
    void startAutoScroll(AutoScroll direction, int interval);
    void autoScrollTick();
    void autoScrollStep();
    bool txtEdit_KeyPress(vb::Integer keyAscii);
    void txtEdit_LostFocus();
    bool editorOpen() const;

    // Items and selection.
    std::vector<ListItem> items_;
    // One flag per item, in the same positions as items_.
    std::vector<bool> selected_;
    vb::Integer listIndex_ = -1;
    // The item last drawn as current. In single selection, setListIndex clears its flag and
    // redraws it.
    vb::Integer lastIndex_ = -1;
    // When false, the next setListIndex call does not scroll the current item into view; that call
    // then sets the flag back to true.
    bool scrollIntoView_ = true;
    bool hasFocus_ = false;
    std::shared_ptr<ListImageList> imageList_;
    vb::Integer imageScaleMode_ = 0; // the units the image list draws in
    std::shared_ptr<forms::StdFont> font_;
    // The ambient user mode, which is on (running) until the host sets it.
    bool userMode_ = true;

    // Properties.
    int alignment_ = AlignLeft;
    int appearance_ = Appearance3D;
    int borderStyle_ = BorderFixedSingle;
    // The same literals as the named colour constants in cool_list.cpp.
    forms::ColorRef backNormal_ = 0x80000005L;
    forms::ColorRef backSelected_ = 0x8000000DL;
    forms::ColorRef backSelectedG1_ = 0x8000000DL;
    forms::ColorRef backSelectedG2_ = 0x80000005L;
    forms::ColorRef boxBorder_ = 0x8000000EL;
    forms::ColorRef fontNormal_ = 0x80000008L;
    forms::ColorRef fontSelected_ = 0x8000000EL;
    vb::Integer boxOffset_ = 1;
    vb::Integer boxRadius_ = 0;
    bool focus_ = true;
    bool hoverSelection_ = false;
    // Stays 0 until UserControl_InitProperties or UserControl_ReadProperties sets it to at least
    // one text line.
    vb::Integer itemHeight_ = 0;
    bool itemHeightAuto_ = true;
    vb::Integer itemOffset_ = 0;
    vb::Integer itemTextLeft_ = 2;
    int mousePointer_ = 0;
    QPixmap mouseIcon_;
    int orderType_ = OrderAscending;
    vb::Integer scrollBarWidth_ = 13;
    QPixmap selectionPicture_;
    int selectMode_ = SelectSingle;
    int selectModeStyle_ = StyleSolid;
    bool wordWrap_ = true;

    // Resolved colours (0x00BBGGRR) and gradient channels (8-bit value << 8).
    forms::ColorRef backNormalRGB_ = 0;
    forms::ColorRef backSelectedRGB_ = 0;
    forms::ColorRef fontNormalRGB_ = 0;
    forms::ColorRef fontSelectedRGB_ = 0;
    forms::ColorRef boxBorderRGB_ = 0;
    // Filled by ColorToVertex when the gradient colours are set.
    std::array<quint16, 3> gradientStart_{};
    std::array<quint16, 3> gradientEnd_{};

    // Layout.
    int rowHeight_ = 1;
    // The number of rows shown at once, which setListIndex, setTopIndex and RedrawItems use.
    int visibleRows_ = 1;
    std::vector<ListRect> rowRects_;
    std::vector<ListRect> textRects_;
    bool resizing_ = false;
    double barWidth_ = 13;
    // While true, setItemOffset and setItemTextLeft set the row right edges again from barWidth_.
    bool barShown_ = false;

    // Mouse and scrolling.
    bool mouseDown_ = false;
    int mouseY_ = 0;
    bool dragValue_ = false;
    // -1 means no move has been recorded; setListIndex(-1) resets it.
    float lastMoveY_ = -1;
    vb::Integer lastTop_ = 0;
    AutoScroll autoScroll_ = AutoScroll::None;
    int autoScrollInterval_ = 500;
    QTimer autoScrollTimer_;
    QElapsedTimer sinceLastStep_;
    bool keyPreview_ = true;

    // bar_ and txtEdit_ are created with Qt parents (the list and the surface), so they are
    // deleted with them.
    Surface* iScr_ = nullptr;
    QScrollBar* bar_ = nullptr;
    QPlainTextEdit* txtEdit_ = nullptr;
    QImage image_;
};

// Colour helpers of the list's drawing, open for tests.
// The gradient channels of an RGB colour: each 8-bit channel followed by 00.
std::array<quint16, 3> ColorToVertex(forms::ColorRef rgbColor);

} // namespace spare
