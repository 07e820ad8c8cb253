// The main window at its fixed size and the default font: every caption,
// button text and tab caption, and every entry of the lists the bundled rules
// fill, can be read whole on each page of each tab control, the closed lists
// included; the stat block has one scroll bar.
#include "tests/desktop/desktop_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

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

    // The tab captions that lie past the bar's ends, reached only by its scroll buttons.
    static QString clippedTabs(QTabBar& bar)
    {
        QStringList clipped;
        for (int i = 0; i < bar.count(); ++i) {
            if (!bar.rect().contains(bar.tabRect(i)))
                clipped << bar.tabText(i);
        }
        return clipped.join(QStringLiteral(", "));
    }

    // What of widget's text cannot be read whole; empty when all of it can.
    static QString clippedText(QWidget& widget)
    {
        if (auto* list = qobject_cast<QComboBox*>(&widget))
            return clippedEntries(*list);
        if (auto* bar = qobject_cast<QTabBar*>(&widget))
            return clippedTabs(*bar);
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

    // Brings every page of every tab control to the front in turn; the
    // encounter page fills its lists when it opens.
    void showEveryPage(const std::function<void(QWidget& page)>& look = {}) const
    {
        for (QTabWidget* tabs : main->findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                bringForward(tabs->widget(page));
                if (look)
                    look(*tabs->widget(page));
            }
        }
    }

    // "name: text" of every control of the window whose text is cut off.
    QStringList clippedControls() const
    {
        QStringList clipped;
        showEveryPage([&](QWidget& page) {
            for (QWidget* widget : page.findChildren<QWidget*>()) {
                const QString text = widget->isVisible() ? clippedText(*widget) : QString();
                const QString entry = widget->objectName() + QStringLiteral(": ") + text;
                if (!text.isEmpty() && !clipped.contains(entry))
                    clipped << entry;
            }
        });
        return clipped;
    }

    // The list of that name: one element of a control array, or all of them.
    QList<QComboBox*> lists(const QString& name) const
    {
        QList<QComboBox*> found;
        for (QComboBox* list : main->findChildren<QComboBox*>())
            if (list->objectName() == name || list->objectName().section(u'(', 0, 0) == name)
                found << list;
        return found;
    }
};
} // namespace

TEST_F(Layout, EveryTextFitsItsControlOnEveryTab)
{
    EXPECT_EQ(clippedControls().join(u'\n').toStdString(), "");
}

// Shown or hidden, each list shows its longest entry whole while closed. A
// feat picked first fills the feat's detail list with the skills.
TEST_F(Layout, EveryRuleFilledListShowsItsLongestEntryClosed)
{
    const struct {
        const char* list;
        const char* feat;
    } cases[] = {
        {"cboRaceCat", nullptr},      {"cboRaceSelection", nullptr},   {"cboTemplate", nullptr},
        {"cboRegion", nullptr},       {"cboAlignment", nullptr},       {"cboDeity", nullptr},
        {"cboBloodline", nullptr},    {"cboAdvanced", nullptr},        {"cboParagonDetail", nullptr},
        {"cboParagon", nullptr},      {"cboProfession", nullptr},      {"cboStatBlockFormat", nullptr},
        {"cboClassSelection", nullptr}, {"cboClassLevel", nullptr},    {"cboDomainSelection", nullptr},
        {"cboOneHanded1", nullptr},   {"cboOneHanded2", nullptr},      {"cboTwoHanded", nullptr},
        {"cboRanged", nullptr},       {"cboArmor", nullptr},           {"cboShield", nullptr},
        {"cboWAMagic", nullptr},      {"cboFeatDesigner", nullptr},    {"cboFeatData", "Skill Focus"},
        {"cboSkill", nullptr},        {"cboSkillRanks", nullptr},      {"cboMagicEq", nullptr},
        {"cboEDName", nullptr},       {"cboEDEnv", nullptr},           {"cboEDCon", nullptr},
        {"cboEDAction", nullptr},     {"cboEDECL", nullptr},           {"cboEDECS", nullptr},
        {"e1Cbo(0)", nullptr},        {"e1Cbo(1)", nullptr},
    };
    showEveryPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        if (c.feat) {
            for (int slot = 0; slot < 7; ++slot)
                choose("cboFeatDesigner", slot, QLatin1String(c.feat));
        }
        const QList<QComboBox*> found = lists(QLatin1String(c.list));
        ASSERT_FALSE(found.isEmpty());
        for (QComboBox* list : found) {
            EXPECT_GT(list->count(), 0) << list->objectName().toStdString();
            EXPECT_EQ(clippedEntries(*list).toStdString(), "") << list->objectName().toStdString();
        }
    }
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
