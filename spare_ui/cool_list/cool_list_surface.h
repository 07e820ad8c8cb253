#pragma once
// The list's drawing surface: shows the image the list paints its rows into
// and hands its mouse to the list.
#include "spare_ui/cool_list/cool_list.h"

#include <QWidget>

namespace spare {

class CoolList::Surface : public QWidget {
public:
    explicit Surface(CoolList& list);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CoolList& list_;
};

// VB's mouse button and shift codes of a Qt mouse or key event.
vb::Integer vbButton(Qt::MouseButton button);
vb::Integer vbButtons(Qt::MouseButtons buttons);
vb::Integer vbShift(Qt::KeyboardModifiers modifiers);
// VB's key code of a Qt key (0 when it has none).
vb::Integer vbKeyCode(int qtKey);

} // namespace spare
