/*
 * Draws a line between two points given in twips, using a mouse-transparent widget that covers
 * just the line's bounding box. setPoints converts each end to pixels relative to the top-left of
 * that box.
 */
#include "platform/forms/line.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace forms {

namespace {

// Covers the line's box and draws the line across it; clicks pass through.
class LineWidget : public QWidget {
public:
    // Clicks fall through to whatever lies under the line's box.
    explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    QPointF from, to; // in the widget's pixels

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.drawLine(from, to);
    }
};

} // namespace

Line::Line(Form& form, const QString& name, QWidget* container, int index) : Control(form, name, index)
{
    attach(new LineWidget(containerFor(container)));
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const int left = twipsToPixels(std::min(x1, x2));
    const int top = twipsToPixels(std::min(y1, y2));
    auto* line = static_cast<LineWidget*>(widget());
    // The +1 keeps a horizontal or vertical line one pixel thick: (0,0) to (150,75) twips gives a
    // box at 0,0 of 11 by 6 pixels.
    line->setGeometry(left, top, twipsToPixels(std::max(x1, x2)) - left + 1, twipsToPixels(std::max(y1, y2)) - top + 1);
    // Adding 0.5 puts the end on a pixel's centre, so a one-pixel pen fills whole pixels; the
    // example above draws from (0.5,0.5) to (10.5,5.5).
    line->from = QPointF(twipsToPixels(x1) - left + 0.5, twipsToPixels(y1) - top + 0.5);
    line->to = QPointF(twipsToPixels(x2) - left + 0.5, twipsToPixels(y2) - top + 0.5);
    line->update();
}

} // namespace forms
