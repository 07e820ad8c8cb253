#include "startup/chooser/app_utilities.h"

#include "core/config_record.h"
#include "core/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/vb/vb_rules.h"

#include <QScreen>
#include <QWidget>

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
