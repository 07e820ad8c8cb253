#include "designer/spells/caster_window_parts.h"

#include "designer/spells/caster_window.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/label.h"
#include "startup/main_window/qx_main.h"

namespace {

// The text of element index of a list of the loaded window; empty without one.
QString listText(const char* name, int index)
{
    QXMain* window = QXMain::instance();
    const auto* list = window ? window->findControl<forms::ComboBox>(QString::fromLatin1(name), index) : nullptr;
    return list ? list->Text() : QString();
}

} // namespace

void registerCasterWindowParts()
{
    CasterWindow& window = casterWindow();
    window.ShowQualityText = [](const QString& text) {
        QXMain* window = QXMain::instance();
        if (auto* label = window ? window->findControl<forms::Label>(QStringLiteral("QualityLabel")) : nullptr) {
            label->setVisible(true);
            label->setCaption(text);
        }
    };
    window.ClassChoice = [](int index) { return listText("cboClassSelection", index); };
    window.ClassLevelChoice = [](int index) { return listText("cboClassLevel", index); };
}
