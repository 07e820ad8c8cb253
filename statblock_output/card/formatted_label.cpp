#include "statblock_output/card/formatted_label.h"

#include "platform/forms/system_colors.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

namespace {
constexpr int MinimumSize = 10; // pixels
constexpr forms::ColorRef ButtonFace = forms::SystemColorFlag | 15;
constexpr forms::ColorRef WindowText = forms::SystemColorFlag | 8;
} // namespace

ucFormattedLabel::ucFormattedLabel(QWidget* parent, const QString& displayName)
    : QWidget(parent), displayName_(displayName), backColor_(ButtonFace), foreColor_(WindowText)
{
    UserControl_InitProperties();
}

QFont ucFormattedLabel::containerFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void ucFormattedLabel::UserControl_InitProperties()
{
    QWidget::setFont(containerFont());
    caption_ = displayName_;
    redraw();
}

void ucFormattedLabel::UserControl_ReadProperties(const forms::PropertyBag& bag)
{
    backColor_ = bag.ReadProperty(QStringLiteral("BackColor"), qlonglong(ButtonFace)).toLongLong();
    foreColor_ = bag.ReadProperty(QStringLiteral("ForeColor"), qlonglong(WindowText)).toLongLong();
    caption_ = bag.ReadProperty(QStringLiteral("Caption"), displayName_).toString();
    autosize_ = bag.ReadProperty(QStringLiteral("Autosize"), true).toBool();
    wordWrap_ = bag.ReadProperty(QStringLiteral("WordWrap"), true).toBool();
    QWidget::setFont(bag.ReadProperty(QStringLiteral("Font"), containerFont()).value<QFont>());
    redraw();
}

void ucFormattedLabel::UserControl_WriteProperties(forms::PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("BackColor"), qlonglong(backColor_), qlonglong(ButtonFace));
    bag.WriteProperty(QStringLiteral("ForeColor"), qlonglong(foreColor_), qlonglong(WindowText));
    bag.WriteProperty(QStringLiteral("Caption"), caption_, displayName_);
    bag.WriteProperty(QStringLiteral("Autosize"), autosize_, true);
    bag.WriteProperty(QStringLiteral("WordWrap"), wordWrap_, true);
    bag.WriteProperty(QStringLiteral("Font"), font(), containerFont());
}

void ucFormattedLabel::setBackColor(forms::ColorRef color)
{
    backColor_ = color;
    redraw();
}

void ucFormattedLabel::setForeColor(forms::ColorRef color)
{
    foreColor_ = color;
    redraw();
}

void ucFormattedLabel::setCaption(const QString& caption)
{
    caption_ = vb::Trim(caption);
    redraw();
}

void ucFormattedLabel::setAutosize(bool on)
{
    autosize_ = on;
    redraw();
}

void ucFormattedLabel::setWordWrap(bool on)
{
    wordWrap_ = on;
    redraw();
}

void ucFormattedLabel::setFont(const QFont& font)
{
    QWidget::setFont(font);
    redraw();
}

QFont ucFormattedLabel::runFont(const FormattedRun& run) const
{
    QFont f = font();
    f.setBold(run.Bold);
    f.setItalic(run.Italic);
    f.setUnderline(run.Underline);
    f.setStrikeOut(run.Strikeout);
    return f;
}

void ucFormattedLabel::redraw()
{
    const QFont base = font();
    FormattedRun style;
    style.Bold = base.bold();
    style.Italic = base.italic();
    style.Underline = base.underline();
    style.Strikeout = base.strikeOut();
    style.Color = static_cast<vb::Long>(forms::resolveColor(foreColor_));
    runs_ = BuildRuns(caption_, style);
    if (wordWrap_) {
        const TextWidth measure = [this](const QString& text, bool bold, bool italic) {
            FormattedRun run;
            run.Bold = bold;
            run.Italic = italic;
            return QFontMetricsF(runFont(run)).horizontalAdvance(text);
        };
        WrapRuns(runs_, width(), measure);
    }
    if (autosize_) {
        const int height = static_cast<int>(vb::roundHalfEven(LineCount(runs_) * QFontMetricsF(base).height()));
        if (height != this->height())
            resize(width(), height);
    }
    update();
}

void ucFormattedLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() < MinimumSize || height() < MinimumSize) {
        resize(std::max(width(), MinimumSize), std::max(height(), MinimumSize));
        return;
    }
    if (event->oldSize().width() != width())
        redraw();
}

void ucFormattedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCaption(painter);
}

void ucFormattedLabel::paintCaption(QPainter& painter) const
{
    painter.fillRect(rect(), forms::toQColor(forms::resolveColor(backColor_)));
    double x = 0;
    double top = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const FormattedRun& run = runs_[i];
        const QFont f = runFont(run);
        const QFontMetricsF metrics(f);
        if (i > 0 && run.NewLine) {
            x = 0;
            top += QFontMetricsF(font()).height();
        }
        painter.setFont(f);
        painter.setPen(forms::toQColor(run.Color));
        painter.drawText(QPointF(x, top + metrics.ascent()), run.Text);
        x += metrics.horizontalAdvance(run.Text);
    }
}
