// The main window at its fixed size and the default font: every caption and
// button text, and every entry of the lists laid out for the bundled rules,
// can be read whole on each page of each tab control; the stat block has one
// scroll bar.
#include "tests/desktop/desktop_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabWidget>

namespace {
struct Layout : DesktopWindow {
    // Brings page to the front, together with every tab page that holds it.
    static void bringForward(QWidget* page)
    {
        for (QWidget* shown = page; shown; shown = shown->parentWidget()) {
            QWidget* stack = shown->parentWidget();
            if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
                tabs && qobject_cast<QStackedWidget*>(stack))
                tabs->setCurrentWidget(shown);
        }
    }

    // text with the pixels it needs and has, or empty when it fits.
    static QString shortfall(const QString& text, int needed, int room)
    {
        return needed <= room ? QString() : QStringLiteral("%1 (%2 of %3 px)").arg(text).arg(needed).arg(room);
    }

    // Every entry of a list must fit beside its drop-down button.
    static QString clippedEntries(QComboBox& list)
    {
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.editable = list.isEditable();
        option.frame = list.hasFrame();
        const int room =
            list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width() - 2;
        QStringList clipped;
        for (int i = 0; i < list.count(); ++i)
            clipped << shortfall(list.itemText(i), list.fontMetrics().horizontalAdvance(list.itemText(i)), room);
        clipped.removeAll(QString());
        return clipped.join(QStringLiteral(", "));
    }

    // What of widget's text cannot be read whole; empty when all of it can.
    // Lists of feats, skills, items and the like open wider than they stand.
    static QString clippedText(QWidget& widget)
    {
        static const QStringList fittedLists = {QStringLiteral("cboTemplate"), QStringLiteral("cboEDName"),
                                                QStringLiteral("cboStatOrder"), QStringLiteral("cboStatGain"),
                                                QStringLiteral("cboSex"),
                                                QStringLiteral("cboAlignment"), QStringLiteral("cboHPType"),
                                                QStringLiteral("cboStatType"), QStringLiteral("cboClassSelection")};
        if (auto* list = qobject_cast<QComboBox*>(&widget))
            return fittedLists.contains(widget.objectName().section(u'(', 0, 0)) ? clippedEntries(*list) : QString();
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            if (label->wordWrap())
                return shortfall(label->text(), label->heightForWidth(label->width()), label->height());
            // A caption ends a few pixels before the control beside it.
            return label->text().isEmpty() ? QString()
                                            : shortfall(label->text(), label->sizeHint().width() + 3, label->width());
        }
        if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget)) {
            auto& box = static_cast<QAbstractButton&>(widget);
            return shortfall(box.text(), box.sizeHint().width(), box.width());
        }
        if (auto* button = qobject_cast<QPushButton*>(&widget)) {
            const QString text = QString(button->text()).remove(u'&');
            return shortfall(text, button->fontMetrics().horizontalAdvance(text) + 6, button->width());
        }
        return {};
    }

    // "name: text" of every control of the window whose text is cut off.
    QStringList clippedControls() const
    {
        QStringList clipped;
        for (QTabWidget* tabs : main->findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                bringForward(tabs->widget(page));
                for (QWidget* widget : tabs->widget(page)->findChildren<QWidget*>()) {
                    const QString text = widget->isVisible() ? clippedText(*widget) : QString();
                    const QString entry = widget->objectName() + QStringLiteral(": ") + text;
                    if (!text.isEmpty() && !clipped.contains(entry))
                        clipped << entry;
                }
            }
        }
        return clipped;
    }
};
} // namespace

TEST_F(Layout, EveryTextFitsItsControlOnEveryTab)
{
    EXPECT_EQ(clippedControls().join(u'\n').toStdString(), "");
}

TEST_F(Layout, TheStatBlockHasOneScrollBar)
{
    generate(QStringLiteral("Human"), QStringLiteral("Wizard"), 12);
    QWidget* view = control<forms::TabStrip>("SSTab3").page(0);
    bringForward(view);
    int shown = 0;
    for (QScrollBar* bar : view->findChildren<QScrollBar*>())
        shown += bar->isVisible() && bar->orientation() == Qt::Vertical;
    EXPECT_EQ(shown, 1);
}
