#include "platform/forms/window_keys.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace forms {

QString withAccessKey(const QString& caption)
{
    if (caption.isEmpty())
        return caption;
    QString text = caption;
    text.replace(u'&', QStringLiteral("&&"));
    return u'&' + text;
}

void addAccessKeys(QMenu& menu)
{
    menu.setTitle(withAccessKey(menu.title()));
    for (QAction* item : menu.actions()) {
        if (item->isSeparator())
            continue;
        if (QMenu* submenu = item->menu())
            addAccessKeys(*submenu);
        else
            item->setText(withAccessKey(item->text()));
    }
}

void closeOnEscape(QWidget& window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

} // namespace forms
