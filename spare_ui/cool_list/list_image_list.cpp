#include "spare_ui/cool_list/list_image_list.h"

#include "platform/vb/vb_error.h"

#include <QPainter>

namespace spare {

void ListImageList::Draw(int index, QPainter& painter, int x, int y) const
{
    if (index < 1 || index > Count())
        throw vb::VbError(35600, QStringLiteral("Index out of bounds"));
    painter.drawPixmap(x, y, images_[static_cast<size_t>(index - 1)]);
}

} // namespace spare
