#include "startup/main_window/notice_area.h"

#include "platform/forms/forms.h"
#include "startup/main_window/qx_main.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace {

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
        return false;
    }

private:
    void fit()
    {
        const int textHeight = notice_.label()->heightForWidth(notice_.label()->width()) * forms::TwipsPerPixel;
        const int height = std::max(rowHeight_, textHeight);
        notice_.setHeight(height);
        // The room the label has above the list caption, and what it needs past that.
        const int room = listCaptionTop_ - notice_.Top();
        const int extra = notice_.Visible() ? std::clamp(height - room, 0, listHeight_ / 2) : 0;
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
};

} // namespace

void KeepNoticeReadable(QXMain& window)
{
    new NoticeArea(*window.findControl<forms::Label>(QStringLiteral("QualityLabel")),
                   *window.findControl<forms::Label>(QStringLiteral("lblGeneratedNPCs")),
                   *window.findControl<forms::ListBox>(QStringLiteral("StatBlockList")));
}
