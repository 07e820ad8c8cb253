#include "startup/main_window/notice_area.h"

#include "platform/forms/forms.h"
#include "startup/main_window/qx_main.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace {

// How the label lays out and paints its text.
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr QChar Ellipsis(0x2026);

// Fits the label to its text and places the list caption and the list below it.
class NoticeArea : public QObject {
public:
    NoticeArea(forms::Label& notice, forms::Label& listCaption, forms::ListBox& list)
        : QObject(notice.label()), notice_(notice), listCaption_(listCaption), list_(list),
          rowHeight_(notice.Height()), listCaptionTop_(listCaption.Top()), listTop_(list.Top()),
          listHeight_(list.Height())
    {
        notice.setWordWrap(true);
        notice.label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        notice.label()->installEventFilter(this);
        notice.Change = [this] { fit(); };
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            fit();
        if (event->type() == QEvent::Paint && tooLong_) {
            // The label keeps its whole text (its caption); it paints the shortened one.
            QLabel& label = *notice_.label();
            if (shortened_.isEmpty())
                shortened_ = ShortenedToFit(label.text(), label.fontMetrics(), label.contentsRect().width(),
                                            label.contentsRect().height());
            QPainter painter(&label);
            label.style()->drawItemText(&painter, label.contentsRect(), TextFlags, label.palette(), label.isEnabled(),
                                        shortened_, label.foregroundRole());
            return true;
        }
        return false;
    }

private:
    int textHeight() const
    {
        return std::max(rowHeight_, notice_.label()->heightForWidth(notice_.label()->width()) * forms::TwipsPerPixel);
    }

    void fit()
    {
        QLabel& label = *notice_.label();
        // The room the label has above the list caption. Past it the label
        // runs beside the stat-block view, whose edge reaches under its left
        // side: its text then keeps to the list's column.
        const int room = listCaptionTop_ - notice_.Top();
        label.setContentsMargins(0, 0, 0, 0);
        int height = textHeight();
        if (height > room) {
            label.setContentsMargins((list_.Left() - notice_.Left()) / forms::TwipsPerPixel, 0, 0, 0);
            height = textHeight();
        }
        // The farthest the label reaches: the list keeps two rows.
        const int reach = room + listHeight_ - 2 * rowHeight_;
        // A longer text shows what fits; the tooltip holds all of it, as
        // rich text, whose lines wrap.
        tooLong_ = height > reach;
        shortened_.clear();
        label.setToolTip(tooLong_ ? Qt::convertFromPlainText(label.text(), Qt::WhiteSpaceNormal) : QString());
        notice_.setHeight(std::min(height, reach));
        const int extra = notice_.Visible() ? std::clamp(height - room, 0, reach - room) : 0;
        listCaption_.setTop(listCaptionTop_ + extra);
        list_.Move(list_.Left(), listTop_ + extra, list_.Width(), listHeight_ - extra);
    }

    forms::Label& notice_;
    forms::Label& listCaption_;
    forms::ListBox& list_;
    const int rowHeight_;
    const int listCaptionTop_;
    const int listTop_;
    const int listHeight_;
    bool tooLong_ = false; // for the label's room
    QString shortened_;    // what the label paints in place of a text too long, made when first painted
};

} // namespace

void KeepNoticeReadable(QXMain& window)
{
    new NoticeArea(*window.findControl<forms::Label>(QStringLiteral("QualityLabel")),
                   *window.findControl<forms::Label>(QStringLiteral("lblGeneratedNPCs")),
                   *window.findControl<forms::ListBox>(QStringLiteral("StatBlockList")));
}

QString ShortenedToFit(const QString& text, const QFontMetrics& metrics, int width, int height)
{
    // The first length characters, without the spaces before the cut, then "…".
    const auto shortened = [&text](qsizetype length) {
        while (length > 0 && text.at(length - 1).isSpace())
            --length;
        return text.left(length) + Ellipsis;
    };
    const auto fits = [&](const QString& shown) {
        return metrics.boundingRect(QRect(0, 0, width, height), TextFlags, shown).height() <= height;
    };
    qsizetype fitting = 0, tooLong = text.size() + 1;
    while (tooLong - fitting > 1) {
        const qsizetype middle = (fitting + tooLong) / 2;
        (fits(shortened(middle)) ? fitting : tooLong) = middle;
    }
    return shortened(fitting);
}
