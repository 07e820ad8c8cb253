#pragma once
// An image list for CoolList: pictures numbered from 1, drawn in pixels. Draw
// raises error 35600 for a number that has no picture.
#include <QPixmap>
#include <vector>

class QPainter;

namespace spare {

class ListImageList {
public:
    void Add(const QPixmap& picture) { images_.push_back(picture); }
    int Count() const { return static_cast<int>(images_.size()); }
    // The height of the first picture; 0 for an empty list.
    int ImageHeight() const { return images_.empty() ? 0 : images_.front().height(); }
    void Draw(int index, QPainter& painter, int x, int y) const;

private:
    std::vector<QPixmap> images_;
};

} // namespace spare
