// CoolList: keys, mouse, drag and hover selection, drag scrolling, the scroll
// bar and in-place editing.
#include "spare_ui/cool_list/cool_list.h"

#include "platform/forms/system_colors.h"
#include "platform/vb/vb_rules.h"
#include "spare_ui/cool_list/cool_list_surface.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

namespace spare {

namespace {

// Lower bound, in milliseconds, for the interval between drag-scrolling steps.
constexpr int MinimumStepMs = 40;

} // namespace

// Maps the single button of a press or release to 1, 2 or 4, any other button to 0.
vb::Integer vbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Combines the held buttons into a mask, so left and right together give 3.
vb::Integer vbButtons(Qt::MouseButtons buttons)
{
    return static_cast<vb::Integer>(((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0)
                                    | ((buttons & Qt::MiddleButton) ? 4 : 0));
}

// Shift adds 1, Ctrl 2 and Alt 4, combined as a mask.
vb::Integer vbShift(Qt::KeyboardModifiers modifiers)
{
    return static_cast<vb::Integer>(((modifiers & Qt::ShiftModifier) ? 1 : 0)
                                    | ((modifiers & Qt::ControlModifier) ? 2 : 0)
                                    | ((modifiers & Qt::AltModifier) ? 4 : 0));
}

// Produces the key codes UserControl_KeyDown and KeyUp receive; keys not listed give 0.
vb::Integer vbKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    // Qt's values for digits and capital letters equal their ASCII codes, so they pass unchanged.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<vb::Integer>(qtKey);
    // Function keys count up from 112, so F5 gives 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16)
        return static_cast<vb::Integer>(112 + (qtKey - Qt::Key_F1));
    return 0;
}

// ---- Keys -----------------------------------------------------------------

void CoolList::UserControl_KeyDown(vb::Integer keyCode, vb::Integer shift)
{
    // Navigation needs items and a current item; the KeyDown event fires in every case.
    if (ListCount() > 0 && listIndex_ != -1) {
        const int count = ListCount();
        switch (keyCode) {
        // Code 32 is what vbKeyCode gives Space: outside single selection it toggles the current
        // item, and Click fires in every mode.
        case 32:
            if (selectMode_ != SelectSingle) {
                selected_[static_cast<size_t>(listIndex_)] = !selected_[static_cast<size_t>(listIndex_)];
                DrawItem(listIndex_);
                DrawFocus(listIndex_);
            }
            if (Click)
                Click();
            break;
        case 33:
            // PageUp moves back one page but not below 0: index 7 with 5 rows goes to 2, index 5
            // to 0.
            setListIndex(listIndex_ > visibleRows_ ? listIndex_ - visibleRows_ : 0);
            break;
        case 34:
            // PageDown with 20 items and 5 rows moves index 10 to 15, but index 14 straight to the
            // last item, 19.
            setListIndex(listIndex_ < count - visibleRows_ - 1 ? listIndex_ + visibleRows_ : count - 1);
            break;
        case 35: setListIndex(count - 1); break;
        case 36: setListIndex(0); break;
        // Up and Down stop at the ends; codes 37 and 39 (Left and Right) have no case.
        case 38:
            if (listIndex_ > 0)
                setListIndex(listIndex_ - 1);
            break;
        case 40:
            if (listIndex_ < count - 1)
                setListIndex(listIndex_ + 1);
            break;
        default: break;
        }
    }
    if (KeyDown)
        KeyDown(keyCode, shift);
}

void CoolList::keyPressEvent(QKeyEvent* event)
{
    // An ignored event goes on to the parent; keys are passed on while the editor is open or
    // keyPreview_ is off.
    if (editorOpen() || !keyPreview_) {
        event->ignore();
        return;
    }
    UserControl_KeyDown(vbKeyCode(event->key()), vbShift(event->modifiers()));
    const QString text = event->text();
    if (!text.isEmpty() && KeyPress) {
        // KeyPress gets the first UTF-16 unit of the typed text; keys with no text raise no
        // KeyPress.
        vb::Integer ascii = static_cast<vb::Integer>(text.at(0).unicode());
        KeyPress(ascii);
    }
}

void CoolList::keyReleaseEvent(QKeyEvent* event)
{
    if (editorOpen() || !keyPreview_) {
        event->ignore();
        return;
    }
    vb::Integer code = vbKeyCode(event->key());
    vb::Integer shift = vbShift(event->modifiers());
    if (KeyUp)
        KeyUp(code, shift);
}

// ---- Mouse ----------------------------------------------------------------

void CoolList::iScr_MouseDown(vb::Integer button, vb::Integer shift, float x, float y)
{
    // The right button neither selects nor sets mouseDown_, so it cannot start drag scrolling.
    if (button != 2) {
        // With y = 45, 20-pixel rows and top index 3 the row is 2 and the item 5.
        const int item = static_cast<int>(y / rowHeight_) + bar_->value();
        // The cast truncates toward zero, so y = -5 would give row 0; the y >= 0 test rules that
        // out.
        if (y >= 0 && item >= 0 && item <= ListCount() - 1) {
            const size_t at = static_cast<size_t>(item);
            if (selectMode_ == SelectSingle) {
                selected_[at] = true;
            } else {
                // The new state goes into dragValue_, and rows passed while dragging receive the
                // same state.
                selected_[at] = !selected_[at];
                dragValue_ = selected_[at];
            }
            // Recording y marks this row as handled, so moves within it do not apply dragValue_
            // again.
            lastMoveY_ = y;
            setListIndex(static_cast<vb::Integer>(item));
        }
        // mouseDown_ is set even when the press misses every item, so drag scrolling can still
        // start.
        mouseDown_ = true;
    }
    if (MouseDown)
        MouseDown(button, shift, x, y);
}

void CoolList::iScr_MouseMove(vb::Integer button, vb::Integer shift, float x, float y)
{
    // mouseY_ feeds the scroll intervals and autoScrollTick's test whether the pointer is still
    // outside.
    mouseY_ = vb::toLong(y);
    if (y < 0) {
        AutoScrollUp();
    } else if (y <= clientHeight()) {
        // Back inside the list, any drag scrolling stops.
        autoScrollTimer_.stop();
        autoScroll_ = AutoScroll::None;
        const int row = mouseY_ / rowHeight_;
        const int lastRow = vb::toLong(lastMoveY_) / rowHeight_;
        // hoverSelection_ makes the mask nonzero, so rows follow the pointer even with no button
        // held.
        if (row != lastRow && ((hoverSelection_ ? -1 : 0) | button) != 0) {
            const int item = row + bar_->value();
            if (item >= 0 && item <= ListCount() - 1) {
                // The item under the pointer takes dragValue_, so a drag begun by deselecting an
                // item deselects the rows it passes.
                selected_[static_cast<size_t>(item)] = dragValue_;
                setListIndex(static_cast<vb::Integer>(item));
                lastMoveY_ = y;
            }
        }
    } else {
        AutoScrollDown();
    }
    if (MouseMove)
        MouseMove(button, shift, x, y);
}

void CoolList::iScr_MouseUp(vb::Integer button, vb::Integer shift, float x, float y)
{
    mouseDown_ = false;
    // dragValue_ returns to true, the value that single-selection and hover moves apply, since
    // only a multi-selection press changes it.
    dragValue_ = true;
    autoScrollTimer_.stop();
    autoScroll_ = AutoScroll::None;
    if (MouseUp)
        MouseUp(button, shift, x, y);
}

void CoolList::iScr_Click()
{
    if (listIndex_ > -1 && Click)
        Click();
}

void CoolList::iScr_DblClick()
{
    if (listIndex_ > -1 && DblClick)
        DblClick();
}

void CoolList::Surface::mousePressEvent(QMouseEvent* event)
{
    // Taking focus first lets the keys that follow reach the list.
    list_.setFocus(Qt::MouseFocusReason);
    const QPointF p = event->position();
    list_.iScr_MouseDown(vbButton(event->button()), vbShift(event->modifiers()), static_cast<float>(p.x()),
                         static_cast<float>(p.y()));
}

void CoolList::Surface::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    list_.iScr_MouseMove(vbButtons(event->buttons()), vbShift(event->modifiers()), static_cast<float>(p.x()),
                         static_cast<float>(p.y()));
}

void CoolList::Surface::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    list_.iScr_MouseUp(vbButton(event->button()), vbShift(event->modifiers()), static_cast<float>(p.x()),
                       static_cast<float>(p.y()));
    // Click needs a left release inside the surface; letting go outside cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(p.toPoint()))
        list_.iScr_Click();
}

void CoolList::Surface::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the double-click in place of the second press, so it is handled as a press first,
    // which toggles the item again in multi-selection, and then raises DblClick.
    mousePressEvent(event);
    list_.iScr_DblClick();
}

// ---- Drag scrolling -----------------------------------------------------------
// While a pressed button is held outside the list, a timer steps the current
// item one row at a time, measured on a monotonic clock: the first step at
// once, each further one when more than the interval has passed.

void CoolList::AutoScrollUp()
{
    if (!mouseDown_)
        return;
    // mouseY_ is negative above the list: y = -10 gives 300 ms, and from y = -23 on the interval
    // stays at 40 ms.
    startAutoScroll(AutoScroll::Up, std::max(MinimumStepMs, 500 + 20 * mouseY_));
}

void CoolList::AutoScrollDown()
{
    if (!mouseDown_)
        return;
    // With a 200-pixel client, y = 210 gives 500 - 20 * 9 = 320 ms; further below the steps come
    // faster down to 40 ms.
    const int interval = vb::toLong(500.0 - 20.0 * (mouseY_ - clientHeight() - 1));
    startAutoScroll(AutoScroll::Down, std::max(MinimumStepMs, interval));
}

void CoolList::startAutoScroll(AutoScroll direction, int interval)
{
    autoScrollInterval_ = interval;
    // While scrolling already runs in the same direction, a new call only changes the interval.
    if (autoScroll_ == direction && autoScrollTimer_.isActive())
        return; // a further move outside only changes the interval
    autoScroll_ = direction;
    // The first step happens at once, and the clock starts after it, so the next step waits a full
    // interval.
    autoScrollStep();
    sinceLastStep_.start();
    autoScrollTimer_.start();
}

void CoolList::autoScrollTick()
{
    // Scrolling goes on only while a button is held and the pointer stays beyond the same edge.
    const bool goingOn = mouseDown_
        && ((autoScroll_ == AutoScroll::Up && mouseY_ < 0)
            || (autoScroll_ == AutoScroll::Down && mouseY_ > clientHeight() - 1));
    if (!goingOn) {
        autoScrollTimer_.stop();
        autoScroll_ = AutoScroll::None;
        return;
    }
    // A step needs strictly more than the interval to have passed since the last one.
    if (sinceLastStep_.elapsed() > autoScrollInterval_) {
        sinceLastStep_.start();
        autoScrollStep();
    }
}

void CoolList::autoScrollStep()
{
    if (autoScroll_ == AutoScroll::Up && listIndex_ > 0) {
        // In multi-selection the next item takes dragValue_ before becoming current, so scrolling
        // extends the dragged range; no step is taken past either end.
        if (selectMode_ == SelectMulti)
            selected_[static_cast<size_t>(listIndex_ - 1)] = dragValue_;
        setListIndex(listIndex_ - 1);
    } else if (autoScroll_ == AutoScroll::Down && listIndex_ < ListCount() - 1) {
        if (selectMode_ == SelectMulti)
            selected_[static_cast<size_t>(listIndex_ + 1)] = dragValue_;
        setListIndex(listIndex_ + 1);
    }
}

// ---- Scroll bar ---------------------------------------------------------------

void CoolList::Bar_Change()
{
    const vb::Integer value = static_cast<vb::Integer>(bar_->value());
    // Repeated reports of an unchanged top index are ignored.
    if (value == lastTop_)
        return;
    lastTop_ = value;
    // The rows under the pointer now hold other items, so the recorded move position is dropped.
    lastMoveY_ = -1;
    // The editor is closed without writing, since its row has moved.
    if (editorOpen())
        txtEdit_LostFocus();
    if (listIndex_ == lastIndex_)
        RedrawItems();
    if (Scroll)
        Scroll();
    if (TopIndexChange)
        TopIndexChange();
}

void CoolList::Bar_Scroll()
{
    Bar_Change();
    if (Scroll)
        Scroll();
}

// ---- In-place editing --------------------------------------------------------

bool CoolList::editorOpen() const
{
    // The editor's visibility is the only record of whether an edit is open.
    return !txtEdit_->isHidden();
}

void CoolList::StartEdit()
{
    if (listIndex_ == -1)
        return;
    // An item out of view is scrolled in first: the editor needs its row.
    const int top = bar_->value();
    if (listIndex_ < top)
        bar_->setValue(listIndex_);
    else if (listIndex_ > top + visibleRows_ - 1)
        bar_->setValue(listIndex_ - visibleRows_ + 1);
    // With keyPreview_ off the list's key handlers pass keys on while editing; txtEdit_LostFocus
    // turns it back on.
    keyPreview_ = false;
    txtEdit_->setFont(font_->font());
    // The underline style paints selected rows on the normal background, so the editor uses normal
    // colours there too.
    const bool selectedLook = selected_[static_cast<size_t>(listIndex_)] && selectModeStyle_ != StyleUnderline;
    QPalette palette = txtEdit_->palette();
    palette.setColor(QPalette::Base, forms::toQColor(selectedLook ? backSelectedRGB_ : backNormalRGB_));
    palette.setColor(QPalette::Text, forms::toQColor(selectedLook ? fontSelectedRGB_ : fontNormalRGB_));
    txtEdit_->setPalette(palette);
    // r is read after any scrolling, so it names a visible row; e.g. index 9 with top 7 is row 2.
    const int r = listIndex_ - bar_->value();
    const ListRect& row = rowRects_[static_cast<size_t>(r)];
    const int o = itemOffset_;
    // The editor spans the text area: a 200-pixel row, itemTextLeft_ 18 and offset 2 give 178
    // pixels.
    const int width = row.right - itemTextLeft_ - 2 * o;
    if (wordWrap_) {
        const Qt::Alignment align = alignment_ == AlignCenter ? Qt::AlignHCenter
            : alignment_ == AlignRight                        ? Qt::AlignRight
                                                              : Qt::AlignLeft;
        txtEdit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        txtEdit_->document()->setDefaultTextOption(QTextOption(align));
        txtEdit_->setGeometry(itemTextLeft_ + o, r * rowHeight_ + o, width, rowHeight_ - 2 * o);
    } else {
        const int line = lineHeight();
        txtEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
        txtEdit_->document()->setDefaultTextOption(QTextOption(Qt::AlignLeft));
        // A single-line editor is one line high and centred in the row: row 2, 30-pixel rows and a
        // 16-pixel line give y = 67.
        txtEdit_->setGeometry(itemTextLeft_ + o, static_cast<int>(r * rowHeight_ + (rowHeight_ - line) * 0.5),
                              width, line);
    }
    txtEdit_->setPlainText(items_[static_cast<size_t>(listIndex_)].Text);
    // Selecting all the text lets typing replace it.
    txtEdit_->selectAll();
    txtEdit_->show();
    txtEdit_->setFocus(Qt::OtherFocusReason);
}

void CoolList::EndEdit(bool modify)
{
    // With the editor closed there is no edit to write.
    if (!editorOpen())
        return;
    // Committing goes through the Enter path; otherwise the editor closes and the text is dropped.
    if (modify)
        txtEdit_KeyPress(13);
    else
        txtEdit_LostFocus();
}

// Enter commits, and without word wrap Ctrl+Enter (line feed) too; Escape
// closes without writing. True when the key was taken.
bool CoolList::txtEdit_KeyPress(vb::Integer keyAscii)
{
    // Code 10 only comes from Ctrl+Enter in eventFilter; with word wrap it is not taken and the
    // key is left to the editor.
    if (keyAscii == 13 || (keyAscii == 10 && !wordWrap_)) {
        // The index is checked again because the list may have changed while the editor was open.
        if (listIndex_ > -1 && listIndex_ < ListCount()) {
            QString text = txtEdit_->toPlainText();
            // The editor's line feeds become CR LF pairs in the stored text.
            text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            items_[static_cast<size_t>(listIndex_)].Text = text;
        }
        txtEdit_LostFocus();
        return true;
    }
    if (keyAscii == 27) {
        txtEdit_LostFocus();
        return true;
    }
    return false;
}

void CoolList::txtEdit_LostFocus()
{
    if (!editorOpen())
        return;
    // Focus is read before hiding, because hiding the editor moves focus away from it.
    const bool hadFocus = txtEdit_->hasFocus();
    // Hiding first makes editorOpen false, so the FocusOut that the hide sets off returns early
    // when it re-enters here.
    txtEdit_->hide();
    keyPreview_ = true;
    // Focus comes back to the list only if the editor held it.
    if (hadFocus)
        QWidget::setFocus(Qt::OtherFocusReason);
    // The surface repaints what the editor covered.
    iScr_Paint();
}

bool CoolList::eventFilter(QObject* watched, QEvent* event)
{
    // Only the editor's events are handled; all others go to the base filter.
    if (watched != txtEdit_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        vb::Integer ascii = 0;
        // Ctrl+Enter is reported as 10 and plain Enter as 13.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            ascii = (key->modifiers() & Qt::ControlModifier) ? 10 : 13;
        else if (key->key() == Qt::Key_Escape)
            ascii = 27;
        // A key is consumed only when txtEdit_KeyPress takes it; all other keys reach the editor.
        if (ascii != 0 && txtEdit_KeyPress(ascii))
            return true;
    } else if (event->type() == QEvent::FocusOut) {
        // Losing focus closes the editor without writing the text.
        txtEdit_LostFocus();
        QWidget* now = QApplication::focusWidget();
        // ExitFocus fires only if the list had focus and focus went to a widget outside the list
        // and its children.
        if (hasFocus_ && !(now && (now == this || isAncestorOf(now))))
            UserControl_ExitFocus();
    }
    // The event is still passed on, so the editor handles its own FocusOut.
    return QWidget::eventFilter(watched, event);
}

} // namespace spare
