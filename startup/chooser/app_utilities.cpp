#include "startup/chooser/app_utilities.h"

#include "core/config_record.h"
#include "core/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/vb/vb_rules.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QScreen>
#include <QWidget>
#include <utility>

QIcon ProgramIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The die's outline, its upper face and the edges that run to its corners.
    const QPolygonF outline({{8, 0.5}, {14.5, 4.25}, {14.5, 11.75}, {8, 15.5}, {1.5, 11.75}, {1.5, 4.25}});
    const QPolygonF face({{8, 4}, {12, 10.5}, {4, 10.5}});
    painter.setPen(QPen(QColor(90, 10, 10), 1));
    painter.setBrush(QColor(170, 30, 30));
    painter.drawPolygon(outline);
    painter.setPen(QPen(QColor(250, 235, 215), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(face);
    const std::pair<int, int> edges[] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {4, 2}, {5, 2}, {5, 0}};
    for (const auto& [outer, inner] : edges)
        painter.drawLine(outline[outer], face[inner]);
    return QIcon(picture);
}

QString GetAppPath()
{
    QString folder = paths::installFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

void CenterForm(QWidget* window, QWidget* owner)
{
    if (owner) {
        window->move((owner->width() - window->width()) / 2, (owner->height() - window->height()) / 2);
        return;
    }
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - window->frameGeometry().width()) / 2,
                 area.y() + (area.height() - window->frameGeometry().height()) / 2);
}

void SetComboDropHeight(int items, forms::ComboBox& combo) { combo.setDropItems(items); }

void RemoveSystemMenuItem(QWidget* window, int position)
{
    if (window && position == 2)
        window->setFixedSize(window->size());
}

namespace {
template <class T>
void withControl(forms::Form& form, const char* name, int index, void (*change)(T&))
{
    if (T* control = form.findControl<T>(QString::fromLatin1(name), index))
        change(*control);
}
} // namespace

void SetGameMode(forms::Form& mainWindow)
{
    if (vb::lowerTrim(Config.GameMode) != QStringLiteral("-m")) {
        Config.GameSystem = QStringLiteral("Fantasy");
        return;
    }
    Config.GameSystem = QStringLiteral("Modern");
    withControl<forms::Label>(mainWindow, "Label12", 1, [](forms::Label& l) { l.setCaption(QStringLiteral("Occupations")); });
    withControl<forms::TabStrip>(mainWindow, "SSTab4", -1, [](forms::TabStrip& t) {
        if (t.Tabs() > 1)
            t.setTabCaption(1, QStringLiteral("Advanced"));
    });
    withControl<forms::Label>(mainWindow, "Label13", -1, [](forms::Label& l) { l.setCaption(QStringLiteral("Affiliations")); });
    for (const char* hidden : {"Label20", "cboBloodline", "cboParagonDetail", "cboParagon", "Label22", "cboDeity",
                               "Label24", "cboAdvanced", "CompleteSpellBook", "checkSpellDC", "CheckDMG"}) {
        withControl<forms::Control>(mainWindow, hidden, -1, [](forms::Control& c) { c.setVisible(false); });
    }
}
