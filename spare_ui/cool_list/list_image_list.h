#pragma once
// An image list for CoolList: pictures numbered from 1. Like the platform's
// image list it measures in the units of the window that holds it. Draw
// raises error 35600 for a number that has no picture.
#include <QPixmap>
#include <optional>
#include <vector>

class QPainter;

namespace spare {

// Window scale modes: 1 twips, 2 points, 3 pixels, 4 characters, 5 inches,
// 6 millimetres, 7 centimetres; 0 (user) and unknown modes count as pixels.
double pixelsToScale(double pixels, int scaleMode, bool vertical);
double scaleToPixels(double units, int scaleMode, bool vertical);

class ListImageList {
public:
    // The scale mode of the window holding the list; none without one.
    std::optional<int> ParentScaleMode;

    void Add(const QPixmap& picture) { images_.push_back(picture); }
    int Count() const { return static_cast<int>(images_.size()); }
    // The height of the first picture in pixels; 0 for an empty list.
    int ImageHeight() const { return images_.empty() ? 0 : images_.front().height(); }
    // Draws picture index with its top left corner at (x, y), in the holding window's units.
    void Draw(int index, QPainter& painter, double x, double y) const;

private:
    std::vector<QPixmap> images_;
};

} // namespace spare
