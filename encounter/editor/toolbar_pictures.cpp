/*
 * Draws the editor's toolbar pictures in code rather than loading images: a table maps each
 * toolbar key to a drawing function, and ToolbarPicture paints the matching one onto a fresh
 * transparent 16 by 16 pixmap and wraps it as an icon. Small factories build the repeated kinds of
 * drawing (a centred letter, aligned lines, an indent arrow), and a helper draws a page with a cut
 * corner; all draw in the pixmap's 0 to 16 coordinates with one shared ink colour.
 */
#include "encounter/editor/toolbar_pictures.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

// The shared outline and text colour, and the fill for pages.
const QColor Ink(40, 40, 40);
const QColor Paper(Qt::white);

// A letter in the middle of the picture, in the given style.
Draw letter(const char* text, std::function<void(QFont&)> style = {})
{
    // The text pointer is captured, so it must outlive the drawing; every caller here passes a
    // string literal.
    return [text, style](QPainter& p) {
        QFont font = p.font();
        // The base style is 13-pixel bold; the style function runs after it, so it can undo bold
        // or shrink the size, as Font and StrikeThru do.
        font.setPixelSize(13);
        font.setBold(true);
        if (style)
            style(font);
        p.setFont(font);
        p.setPen(Ink);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(text));
    };
}

// Four lines of text set left, centred or right.
Draw lines(Qt::Alignment alignment)
{
    return [alignment](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        const int widths[] = {12, 8, 12, 6};
        for (int i = 0; i < 4; ++i) {
            const int w = widths[i];
            // Example: the 8-wide second line spans 2 to 10 when left, 6 to 14 when right, and 4
            // to 12 when centred on 8.
            const int left = alignment == Qt::AlignLeft ? 2 : alignment == Qt::AlignRight ? 14 - w : 8 - w / 2;
            // Lines sit 3 apart, from y 3.5 to 12.5.
            p.drawLine(QPointF(left, 3.5 + 3 * i), QPointF(left + w, 3.5 + 3 * i));
        }
    };
}

// Lines pushed right with an arrow pointing in or out.
Draw indent(bool increase)
{
    return [increase](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(i == 0 || i == 3 ? 2 : 8, 3.5 + 3 * i), QPointF(14, 3.5 + 3 * i));
        QPainterPath arrow;
        // Increase points the arrow right with its tip at x 6; decrease points it left with its
        // tip at x 2.
        if (increase) {
            arrow.moveTo(2, 5.5);
            arrow.lineTo(6, 8);
            arrow.lineTo(2, 10.5);
        } else {
            arrow.moveTo(6, 5.5);
            arrow.lineTo(2, 8);
            arrow.lineTo(6, 10.5);
        }
        p.setBrush(Ink);
        p.drawPath(arrow);
    };
}

void page(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    QPainterPath sheet;
    // The outline cuts the top-right corner 3 units in, like a folded page.
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right() - 3, r.top());
    sheet.lineTo(r.right(), r.top() + 3);
    sheet.lineTo(r.right(), r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    p.drawPath(sheet);
}

const QHash<QString, Draw>& drawings()
{
    // Built once on the first call and shared after; keys are matched exactly, letter case
    // included.
    static const QHash<QString, Draw> table = {
        {QStringLiteral("New"), [](QPainter& p) { page(p, QRectF(3.5, 1.5, 9, 13)); }},
        {QStringLiteral("Save"),
         [](QPainter& p) { // a diskette
             p.setPen(QPen(Ink, 1));
             p.setBrush(QColor(70, 110, 170));
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.drawRect(QRectF(3.5, 9.5, 9, 5));
         }},
        {QStringLiteral("Open"),
         [](QPainter& p) { // a folder
             p.setPen(QPen(Ink, 1));
             p.setBrush(QColor(230, 190, 80));
             QPainterPath folder;
             folder.moveTo(1.5, 3.5);
             folder.lineTo(6.5, 3.5);
             folder.lineTo(7.5, 5.5);
             folder.lineTo(14.5, 5.5);
             folder.lineTo(14.5, 13.5);
             folder.lineTo(1.5, 13.5);
             folder.closeSubpath();
             p.drawPath(folder);
         }},
        {QStringLiteral("Cut"),
         [](QPainter& p) { // scissors
             p.setPen(QPen(Ink, 1.2));
             p.drawLine(QPointF(4, 2), QPointF(11, 10));
             p.drawLine(QPointF(12, 2), QPointF(5, 10));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
             p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
         }},
        {QStringLiteral("Copy"),
         [](QPainter& p) {
             // The second page is drawn after the first, so it covers the first's lower right.
             page(p, QRectF(1.5, 1.5, 8, 10));
             page(p, QRectF(6.5, 4.5, 8, 10));
         }},
        {QStringLiteral("Paste"),
         [](QPainter& p) { // a clipboard
             p.setPen(QPen(Ink, 1));
             p.setBrush(QColor(190, 140, 80));
             p.drawRect(QRectF(2.5, 2.5, 11, 12));
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 5.5, 7, 7));
             p.setBrush(Ink);
             p.drawRect(QRectF(5.5, 1.5, 5, 2));
         }},
        {QStringLiteral("Undo"), letter("\u21b6")},
        {QStringLiteral("Redo"), letter("\u21b7")},
        {QStringLiteral("Bold"), letter("B")},
        {QStringLiteral("Italic"), letter("I", [](QFont& f) { f.setItalic(true); })},
        {QStringLiteral("Underline"), letter("U", [](QFont& f) { f.setUnderline(true); })},
        {QStringLiteral("StrikeThru"), letter("ab", [](QFont& f) {
             f.setStrikeOut(true);
             f.setPixelSize(11);
         })},
        {QStringLiteral("Color"),
         [](QPainter& p) { // a letter over a red bar
             // The red bar is filled after the letter, so it lies on top where they meet.
             letter("A")(p);
             p.fillRect(QRectF(2, 13, 12, 3), QColor(210, 30, 30));
         }},
        {QStringLiteral("Font"), letter("Aa", [](QFont& f) {
             f.setBold(false);
             f.setPixelSize(11);
         })},
        {QStringLiteral("Left"), lines(Qt::AlignLeft)},
        {QStringLiteral("Center"), lines(Qt::AlignHCenter)},
        {QStringLiteral("Right"), lines(Qt::AlignRight)},
        {QStringLiteral("DecreaseIndent"), indent(false)},
        {QStringLiteral("IncreaseIndent"), indent(true)},
    };
    return table;
}

} // namespace

QIcon ToolbarPicture(const QString& key)
{
    const auto draw = drawings().constFind(key);
    // An unknown key gives a null icon.
    if (draw == drawings().constEnd())
        return {};
    QPixmap pixmap(16, 16);
    // Filled transparent so only the drawn strokes show on the toolbar.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    (*draw)(painter);
    // The painter is ended before the pixmap is turned into the icon.
    painter.end();
    return QIcon(pixmap);
}
