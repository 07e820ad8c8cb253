// CoolList: layout, row geometry, scroll range, colours and row painting.
#include "spare_ui/cool_list/cool_list.h"

#include "platform/forms/system_colors.h"
#include "platform/vb/vb_rules.h"
#include "spare_ui/cool_list/cool_list_surface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace spare {

namespace {

QRect toQRect(const ListRect& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QColor channelsToColor(const std::array<quint16, 3>& channels)
{
    return QColor(channels[0] >> 8, channels[1] >> 8, channels[2] >> 8);
}

void FillSolidRect(QPainter& dc, const ListRect& r, forms::ColorRef color)
{
    dc.fillRect(toQRect(r), forms::toQColor(color));
}

// Every pixel ANDed with the colour.
void TintRect(QPainter& dc, const ListRect& r, forms::ColorRef color)
{
    dc.save();
    // With this raster op a white source leaves a pixel as it is and any darker channel darkens
    // it; save and restore keep the mode from reaching the fills and text drawn later with the
    // same painter.
    dc.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    dc.fillRect(toQRect(r), forms::toQColor(color));
    dc.restore();
}

// mode 0: start colour at the left edge; 1: along the top edge.
void FillGradientRect(QPainter& dc, const ListRect& r, const std::array<quint16, 3>& start,
                      const std::array<quint16, 3>& end, int mode)
{
    // Mode 0 ends the gradient at the top-right corner, so the colour runs from the left edge to
    // the right edge; any other value ends it at the bottom-left corner, running from top to
    // bottom, which is how DrawItem gets its vertical style with 1.
    QLinearGradient gradient(r.left, r.top, mode == 0 ? r.right : r.left, mode == 0 ? r.top : r.bottom);
    gradient.setColorAt(0, channelsToColor(start));
    gradient.setColorAt(1, channelsToColor(end));
    dc.fillRect(toQRect(r), gradient);
}

// For r = {0,0,100,20} and inset 2 the box is QRect(2, 2, 95, 15), so the one-pixel outline spans
// x 2..97 and y 2..17.
void DrawRoundBox(QPainter& dc, const ListRect& r, int inset, int radius, forms::ColorRef fill,
                  forms::ColorRef pen)
{
    dc.save();
    // Without antialiasing the one-pixel outline stays on whole pixels instead of blurring across
    // two.
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setPen(QPen(forms::toQColor(pen), 1));
    dc.setBrush(forms::toQColor(fill));
    // The outline covers left..right-1 and top..bottom-1 of the shrunk rectangle.
    const QRect box(r.left + inset, r.top + inset, r.right - r.left - 2 * inset - 1,
                    r.bottom - r.top - 2 * inset - 1);
    // A radius of 0 or less gives square corners; otherwise both corner radii are half the value,
    // so 8 gives 4-pixel corners.
    if (radius > 0)
        dc.drawRoundedRect(box, radius * 0.5, radius * 0.5);
    else
        dc.drawRect(box);
    dc.restore();
}

// The dotted focus frame inverts every other pixel of the rectangle's edge,
// so drawing it twice removes it.
void DrawFocusRect(QImage& image, const ListRect& r)
{
    // Clipping keeps setPixel inside the image; a rectangle reaching past the image is framed
    // along the image border instead.
    const QRect area = toQRect(r).intersected(image.rect());
    if (area.isEmpty())
        return;
    auto invert = [&image](int x, int y) {
        // The (x + y) parity picks the same checkerboard pixels on every call, and the XOR flips
        // the red, green and blue bits while keeping the top byte, so a second call restores them.
        if ((x + y) % 2 == 0)
            image.setPixel(x, y, image.pixel(x, y) ^ 0x00FFFFFF);
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        invert(x, area.top());
        // A one-pixel-high area has the same top and bottom row; inverting it twice would cancel
        // the frame.
        if (area.bottom() != area.top())
            invert(x, area.bottom());
    }
    // The side loops skip the top and bottom rows, whose corner pixels the first loop already
    // inverted.
    for (int y = area.top() + 1; y < area.bottom(); ++y) {
        invert(area.left(), y);
        if (area.right() != area.left())
            invert(area.right(), y);
    }
}

} // namespace

// The hex string of a ColorRef reads blue, green, red, with red in the low byte; for 0x0000FF it
// is "0000ff", so red becomes "ff00" = 65280 and green and blue 0.
std::array<quint16, 3> ColorToVertex(forms::ColorRef rgbColor)
{
    // Six hex digits blue, green, red; each two digits followed by "00".
    const QString hex = QString::number(rgbColor & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0'));
    const auto channel = [&hex](int from) {
        return static_cast<quint16>((hex.mid(from, 2) + QStringLiteral("00")).toUInt(nullptr, 16));
    };
    // Returned in red, green, blue order, the order channelsToColor reads back.
    return {channel(4), channel(2), channel(0)};
}

// DrawItem and StartEdit paint from these resolved copies; the gradient ends are kept as 16-bit
// channels for FillGradientRect.
void CoolList::ResolveColors()
{
    backNormalRGB_ = forms::resolveColor(backNormal_);
    backSelectedRGB_ = forms::resolveColor(backSelected_);
    gradientStart_ = ColorToVertex(forms::resolveColor(backSelectedG1_));
    gradientEnd_ = ColorToVertex(forms::resolveColor(backSelectedG2_));
    boxBorderRGB_ = forms::resolveColor(boxBorder_);
    fontNormalRGB_ = forms::resolveColor(fontNormal_);
    fontSelectedRGB_ = forms::resolveColor(fontSelected_);
}

// Both sizes exclude the frame margins of contentsRect, the area the surface and the scroll bar
// share.
int CoolList::clientWidth() const
{
    return contentsRect().width();
}

int CoolList::clientHeight() const
{
    return contentsRect().height();
}

void CoolList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

// The surface sits at the client origin; its geometry may be 0 wide, but the image is kept at
// least 1x1, since a QImage of zero size is null.
void CoolList::placeSurface(int width, int height)
{
    const QRect client = contentsRect();
    iScr_->setGeometry(client.left(), client.top(), std::max(width, 0), std::max(height, 0));
    const QSize size(std::max(width, 1), std::max(height, 1));
    // The image is only reallocated when its size changes, and a new one is cleared to the normal
    // background so no uninitialised pixels show.
    if (image_.size() != size) {
        image_ = QImage(size, QImage::Format_RGB32);
        clearSurface();
    }
}

void CoolList::clearSurface()
{
    image_.fill(forms::toQColor(forms::resolveColor(backNormal_)));
    iScr_->update();
}

void CoolList::UserControl_Resize()
{
    // An automatic height uses the font's line height; a fixed itemHeight_ is never allowed below
    // it, and the max with 1 keeps the divisions by rowHeight_ valid.
    rowHeight_ = itemHeightAuto_ ? lineHeight() : std::max<int>(itemHeight_, lineHeight());
    rowHeight_ = std::max(rowHeight_, 1);
    // A list lower than one row keeps one row.
    visibleRows_ = std::max(1, clientHeight() / rowHeight_);
    // With a 105-pixel client, 20-pixel rows and a 4-pixel frame, visibleRows_ is 5 and the widget
    // is resized from 109 to 104, so no part row shows.
    const int snapped = height() - clientHeight() + visibleRows_ * rowHeight_;
    if (snapped != height())
        resize(width(), snapped); // lays out again when the widget is shown
    const QSize before = image_.size();
    // While resizing_ is set, iScr_Paint (reached through UpdateScrollBar) skips RedrawItems,
    // because the row rectangles are being rebuilt.
    resizing_ = true;
    const QRect client = contentsRect();
    // The surface leaves room for the bar only if the bar was shown before this call; barShown_ is
    // reset just below.
    placeSurface(client.width() - (barShown_ ? vb::toInteger(barWidth_) : 0), client.height());
    bar_->setGeometry(client.left() + client.width() - vb::toInteger(barWidth_), client.top(),
                      vb::toInteger(barWidth_), client.height());
    // Hiding the bar and clearing barShown_ lets UpdateScrollBar decide afresh and set the row
    // right edges to match.
    bar_->hide();
    barShown_ = false;
    // One rectangle per visible row; the vectors must be sized before CalculateRects fills them.
    rowRects_.assign(static_cast<size_t>(visibleRows_), ListRect());
    textRects_.assign(static_cast<size_t>(visibleRows_), ListRect());
    CalculateRects();
    UpdateScrollBar();
    resizing_ = false;
    // The surface asks to be painted again after it changed its size.
    if (image_.size() != before)
        iScr_Paint();
}

// With h = 20, o = 2, itemTextLeft_ = 18 and w = 200, row 1 is {0,20,200,40} and its text rect
// {20,22,198,38}; the right edges are later cut for the bar.
void CoolList::CalculateRects()
{
    const int h = rowHeight_;
    const int o = itemOffset_;
    const int w = clientWidth();
    for (int i = 0; i < static_cast<int>(rowRects_.size()); ++i) {
        rowRects_[i] = {0, h * i, w, h * i + h};
        textRects_[i] = {itemTextLeft_ + o, h * i + o, w - o, h * (i + 1) - o};
    }
}

// A bar width of 0 gives the rows the full client width again.
void CoolList::SetRowRightEdges(int barWidth)
{
    for (size_t i = 0; i < rowRects_.size(); ++i) {
        rowRects_[i].right = clientWidth() - barWidth;
        textRects_[i].right = clientWidth() - itemOffset_ - barWidth;
    }
}

void CoolList::UpdateScrollBar()
{
    // With 12 items and 5 visible rows the range is 0..7; top index 7 shows items 7 to 11.
    if (ListCount() <= visibleRows_) {
        bar_->hide();
        barShown_ = false;
        SetRowRightEdges(0);
    } else if (!barShown_) {
        bar_->raise();
        bar_->show();
        barShown_ = true;
        bar_->setPageStep(visibleRows_);
        SetRowRightEdges(vb::toInteger(barWidth_));
        iScr_Paint();
    }
    // Minimum 0: the value runs over the valid top indices (a shrinking range
    // brings the value back and reports the change).
    bar_->setRange(0, std::max(0, ListCount() - visibleRows_));
}

void CoolList::iScr_Paint()
{
    // Outside user mode the surface shows a design-time placeholder instead of the items.
    if (!userMode_) {
        // The placeholder a form designer shows: the control's name and a focus frame.
        clearSurface();
        QPainter dc(&image_);
        dc.setFont(font_->font());
        const QString caption = objectName();
        const int textWidth = dc.fontMetrics().horizontalAdvance(caption);
        int x = itemTextLeft_ + itemOffset_;
        // Centred text starts at half the free width: a 200-pixel client and 60-pixel caption give
        // x = 70.
        if (alignment_ == AlignCenter)
            x = static_cast<int>((clientWidth() - textWidth) * 0.5);
        else if (alignment_ == AlignRight)
            x = clientWidth() - textWidth - itemOffset_;
        dc.setPen(forms::toQColor(fontNormalRGB_));
        dc.drawText(x, itemOffset_ + dc.fontMetrics().ascent(), caption);
        dc.end();
        // The focus frame outlines the first row.
        DrawFocusRect(image_, {0, 0, clientWidth(), rowHeight_});
        iScr_->update();
        return;
    }
    // During a resize UserControl_Resize repaints on its own once the rectangles are ready.
    if (!resizing_)
        RedrawItems();
}

void CoolList::DrawItem(vb::Integer index)
{
    // Indices outside the visible window or past the last item are ignored; pos is the row within
    // the view, e.g. index 7 with top 5 paints row 2.
    const int top = bar_->value();
    if (index < top || index > top + visibleRows_ - 1 || index > ListCount() - 1 || index < 0)
        return;
    const size_t pos = static_cast<size_t>(index - top);
    if (pos >= rowRects_.size())
        return;
    const ListRect& r = rowRects_[pos];
    const ListRect& t = textRects_[pos];
    const ListItem& item = items_[static_cast<size_t>(index)];
    const bool selected = selected_[static_cast<size_t>(index)];
    QFont font = font_->font();
    // Underline is cleared each time, so only the underline style turns it on.
    font.setUnderline(false);
    QPainter dc(&image_);
    forms::ColorRef textColor = fontNormalRGB_;
    if (selected) {
        switch (selectModeStyle_) {
        // The tint style starts from the normal background; the tint is applied after the icon
        // further down.
        case StyleTint: FillSolidRect(dc, r, backNormalRGB_); break;
        case StyleGradientVertical: FillGradientRect(dc, r, gradientStart_, gradientEnd_, 1); break;
        case StyleGradientHorizontal: FillGradientRect(dc, r, gradientStart_, gradientEnd_, 0); break;
        case StyleRoundBox:
            FillSolidRect(dc, r, backNormalRGB_);
            DrawRoundBox(dc, r, boxOffset_, boxRadius_, backSelectedRGB_, boxBorderRGB_);
            break;
        case StyleUnderline:
            FillSolidRect(dc, r, backNormalRGB_);
            font.setUnderline(true);
            break;
        case StylePicture:
            if (selectionPicture_.isNull())
                FillSolidRect(dc, r, backSelectedRGB_);
            else
                dc.drawPixmap(QRect(0, r.top, r.right, rowHeight_), selectionPicture_);
            break;
        default: FillSolidRect(dc, r, backSelectedRGB_); break;
        }
        textColor = fontSelectedRGB_;
    } else {
        FillSolidRect(dc, r, backNormalRGB_);
    }
    if (imageList_) {
        try {
            // Without word wrap the icon is centred vertically: a 30-pixel row and 16-pixel image
            // give y = top + 7; with word wrap it sits itemOffset_ below the top.
            const int y = wordWrap_ ? r.top + itemOffset_
                                    : static_cast<int>(r.top + (rowHeight_ - imageList_->ImageHeight()) * 0.5);
            imageList_->Draw(selected ? item.IconSelected : item.Icon, dc,
                             pixelsToScale(itemOffset_, imageScaleMode_, false),
                             pixelsToScale(y, imageScaleMode_, true));
        } catch (...) {
            // A missing picture leaves the row without an icon.
        }
    }
    // Tinting after the icon darkens the icon along with the background.
    if (selected && selectModeStyle_ == StyleTint)
        TintRect(dc, r, backSelectedRGB_);
    dc.setFont(font);
    dc.setPen(forms::toQColor(textColor));
    int flags = 0;
    // Only word-wrapped text follows alignment_; single-line text is always left aligned and
    // centred vertically.
    if (wordWrap_) {
        const int horizontal = alignment_ == AlignCenter ? Qt::AlignHCenter
            : alignment_ == AlignRight                   ? Qt::AlignRight
                                                         : Qt::AlignLeft;
        flags = horizontal | Qt::AlignTop | Qt::TextWordWrap;
    } else {
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    }
    // The clip keeps long text inside the text rectangle and off the row's padding.
    dc.setClipRect(toQRect(t));
    dc.drawText(toQRect(t), flags, item.Text);
    dc.end();
    // Changes reach the screen only through this repaint of the surface from image_.
    iScr_->update();
}

void CoolList::DrawFocus(vb::Integer index)
{
    // Because the frame inverts pixels, a second call on an unchanged row removes it again; a
    // DrawItem of the row also paints over it.
    if (!focus_ || !hasFocus_)
        return;
    const int top = bar_->value();
    // Rows outside the visible window are skipped.
    if (index < top || index > top + visibleRows_ - 1 || index < 0)
        return;
    const size_t pos = static_cast<size_t>(index - top);
    if (pos >= rowRects_.size())
        return;
    DrawFocusRect(image_, rowRects_[pos]);
    iScr_->update();
}

// ---- The surface widget ------------------------------------------------------

QWidget* CoolList::surface() const
{
    return iScr_;
}

CoolList::Surface::Surface(CoolList& list) : QWidget(&list), list_(list)
{
    // Mouse tracking delivers moves with no button held, which hover selection needs; the opaque
    // flag holds because paintEvent covers the widget with image_.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CoolList::Surface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The image is drawn unscaled at the origin; placeSurface keeps it the same size as the
    // surface.
    painter.drawImage(0, 0, list_.image_);
}

} // namespace spare
