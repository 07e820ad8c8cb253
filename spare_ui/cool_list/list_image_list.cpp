/*
 * Converts between a window's scale units and pixels at 96 dots per inch through one factor per
 * mode, and draws a numbered picture at a position given in those units. Each position is divided
 * by the factor and rounded to whole pixels before drawing.
 */
#include "spare_ui/cool_list/list_image_list.h"

#include "platform/vb/vb_error.h"

#include <QPainter>
#include <cmath>

namespace spare {

namespace {

// Units of a scale mode in one pixel at 96 dots per inch.
double unitsPerPixel(int scaleMode, bool vertical)
{
    switch (scaleMode) {
    case 1: return 15.0;
    case 2: return 0.75;
    case 4: return vertical ? 1.0 / 16 : 1.0 / 8; // a character is 120 by 240 twips
    case 5: return 1.0 / 96;
    case 6: return 25.4 / 96;
    case 7: return 2.54 / 96;
    default: return 1.0;
    }
}

} // namespace

double pixelsToScale(double pixels, int scaleMode, bool vertical)
{
    return pixels * unitsPerPixel(scaleMode, vertical);
}

double scaleToPixels(double units, int scaleMode, bool vertical)
{
    return units / unitsPerPixel(scaleMode, vertical);
}

void ListImageList::Draw(int index, QPainter& painter, double x, double y) const
{
    // Pictures are numbered from 1, so index 1 reads images_[0].
    if (index < 1 || index > Count())
        throw vb::VbError(35600, QStringLiteral("Index out of bounds"));
    // With no holding window, mode 3 is used; as an unlisted mode it has a factor of 1, so
    // positions are taken as pixels. In twips, x = 1440 becomes 1440 / 15 = 96 pixels.
    const int mode = ParentScaleMode.value_or(3);
    painter.drawPixmap(static_cast<int>(std::lround(scaleToPixels(x, mode, false))),
                       static_cast<int>(std::lround(scaleToPixels(y, mode, true))),
                       images_[static_cast<size_t>(index - 1)]);
}

} // namespace spare
