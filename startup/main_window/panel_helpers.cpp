#include "startup/main_window/panel_helpers.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace panel {

void compactFont(QWidget* widget)
{
    static const QFont font = [] {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(11);
        return f;
    }();
    // A control inside a compact container has the font already; setting it
    // again costs a font change, and a combo box builds its drop-down list for it.
    if (widget->font() != font)
        widget->setFont(font);
}

forms::Label& label(forms::Form& w, const QString& name, int index, QWidget* parent, const QString& caption, int left,
                    int top, int width, int height)
{
    forms::Label& l = place<forms::Label>(w, name, parent, index, left, top, width, height);
    l.setCaption(caption);
    return l;
}

forms::CheckBox& checkBox(forms::Form& w, const QString& name, QWidget* parent, const QString& caption, int left, int top,
                          int width)
{
    forms::CheckBox& box = place<forms::CheckBox>(w, name, parent, -1, left, top, width, RowHeight);
    box.setCaption(caption);
    return box;
}

forms::CommandButton& button(forms::Form& w, const QString& name, int index, QWidget* parent, const QString& caption,
                             int left, int top, int width, int height)
{
    forms::CommandButton& b = place<forms::CommandButton>(w, name, parent, index, left, top, width, height);
    b.setCaption(caption);
    return b;
}

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    compactFont(l);
    l->setWordWrap(height > RowHeight);
    l->setAlignment(Qt::AlignLeft | (height > RowHeight ? Qt::AlignTop : Qt::AlignVCenter));
    l->setGeometry(forms::twipsToPixels(left), forms::twipsToPixels(top), forms::twipsToPixels(width),
                   forms::twipsToPixels(height));
    return l;
}

namespace {
class NarrowTabStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_TabBarTabHSpace ? 10 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};
} // namespace

void narrowTabs(QTabWidget* tabs)
{
    QTabBar* bar = tabs->findChild<QTabBar*>();
    auto* style = new NarrowTabStyle(QApplication::style()->name());
    style->setParent(bar);
    bar->setStyle(style);
}

QGroupBox* group(QWidget* parent, const QString& title, int left, int top, int width, int height)
{
    auto* box = new QGroupBox(title, parent);
    compactFont(box);
    box->setGeometry(forms::twipsToPixels(left), forms::twipsToPixels(top), forms::twipsToPixels(width),
                     forms::twipsToPixels(height));
    return box;
}

} // namespace panel
