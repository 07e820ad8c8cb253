#include "designer/templates/designer_template.h"

#include "designer/templates/designer_options_string.h"
#include "platform/forms/forms.h"
#include "platform/vb/variant.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <functional>

namespace {

std::vector<TemplateKey> buildKeys()
{
    std::vector<TemplateKey> keys;
    const auto add = [&keys](const QString& key, const char* control, int index = -1,
                             TemplateValue value = TemplateValue::Entry, int enhancement = -1) {
        keys.push_back({key, QString::fromLatin1(control), index, value, enhancement});
    };
    const auto numbered = [](const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); };

    add(QStringLiteral("StatBlock"), "cboStatBlockFormat");
    add(QStringLiteral("Name"), "txtNPCName", -1, TemplateValue::Text);
    add(QStringLiteral("Sex"), "cboSex");
    add(QStringLiteral("Region"), "cboRegion");
    add(QStringLiteral("Profession"), "cboProfession");
    add(QStringLiteral("Race"), "cboRaceSelection");
    add(QStringLiteral("Template"), "cboTemplate");
    add(QStringLiteral("Paragon"), "cboParagon");
    add(QStringLiteral("Bloodline"), "cboBloodline");
    add(QStringLiteral("Advanced"), "cboAdvanced");
    add(QStringLiteral("Alignment"), "cboAlignment");
    add(QStringLiteral("Diety"), "cboDeity");
    for (int n = 1; n <= 4; ++n) {
        add(numbered("Class", n), "cboClassSelection", n - 1);
        add(numbered("ClassLevel", n), "cboClassLevel", n - 1);
    }
    for (int n = 1; n <= 4; ++n) {
        add(numbered("PrClass", n), "cboClassSelection", n + 3);
        add(numbered("PrClassLevel", n), "cboClassLevel", n + 3);
    }
    const char* abilities[] = {"Str", "Int", "Wis", "Dex", "Con", "Cha"};
    const char* rows[] = {"Set", "Min", "Bonus"};
    for (int row = 0; row < 3; ++row) {
        for (const char* ability : abilities) {
            const QByteArray box = QByteArray("s") + ability;
            add(QString::fromLatin1(rows[row]) + QString::fromLatin1(ability), box.constData(), row,
                TemplateValue::Text);
        }
    }
    const struct {
        const char* key;
        const char* list;
    } items[] = {{"Onehanded1", "cboOneHanded1"}, {"Onehanded2", "cboOneHanded2"}, {"Twohanded", "cboTwoHanded"},
                 {"Ranged", "cboRanged"},         {"Armor", "cboArmor"},           {"Shield", "cboShield"}};
    for (int k = 0; k < 6; ++k)
        add(QString::fromLatin1(items[k].key), items[k].list, -1, TemplateValue::ItemAndEnhancement, k);
    const char* bodySlots[] = {"RightRing", "LeftRing", "Belt", "Boots", "Glove", "Amulet", "Mantle",
                               "Vest",      "Cloak",    "Robe", "HeadGear", "Eyes", "Bracers"};
    for (int k = 0; k < 13; ++k)
        add(QString::fromLatin1(bodySlots[k]), "cboMagicEq", k);
    for (int n = 1; n <= 7; ++n) {
        add(numbered("Feat", n), "cboFeatDesigner", n - 1);
        add(numbered("FeatDetail", n), "cboFeatData", n - 1);
    }
    for (int n = 1; n <= 7; ++n) {
        add(numbered("Skill", n), "cboSkill", n - 1);
        add(numbered("SkillRank", n), "cboSkillRanks", n - 1);
    }
    add(QStringLiteral("SGSystem"), "SGSystem", -1, TemplateValue::Check);
    add(QStringLiteral("SGList"), "SGList", -1, TemplateValue::Option);
    add(QStringLiteral("SGOrder"), "SGOrder", -1, TemplateValue::Option);
    for (int n = 1; n <= 6; ++n)
        add(numbered("Stat", n), "cboStatGain", n - 1);
    add(QStringLiteral("DesignerOptions"), "", -1, TemplateValue::OptionsString);
    return keys;
}

template <class T>
T* control(const forms::Form& window, const QString& name, int index)
{
    return window.findControl<T>(name, index);
}

QString entryText(const forms::Form& window, const QString& name, int index)
{
    const auto* list = control<forms::ComboBox>(window, name, index);
    return list ? list->Text() : QString();
}

QString valueOf(const forms::Form& window, const TemplateKey& key)
{
    switch (key.value) {
    case TemplateValue::Entry:
        return entryText(window, key.control, key.index);
    case TemplateValue::Text: {
        const auto* box = control<forms::TextBox>(window, key.control, key.index);
        return box ? box->Text() : QString();
    }
    case TemplateValue::ItemAndEnhancement:
        return entryText(window, key.control, key.index) + u'='
               + entryText(window, QStringLiteral("cboWAMagic"), key.enhancement);
    case TemplateValue::Check: {
        const auto* box = control<forms::CheckBox>(window, key.control, key.index);
        return QString::number(box ? box->Value() : 0);
    }
    case TemplateValue::Option: {
        const auto* button = control<forms::OptionButton>(window, key.control, key.index);
        return vb::CStr(button && button->Value());
    }
    case TemplateValue::OptionsString:
        return GetDesignerOptions(window);
    }
    return {};
}

// A failure while a value is applied leaves the control as it was.
void passOver(const std::function<void()>& apply)
{
    try {
        apply();
    } catch (const std::exception&) {
    }
}

void selectEntry(forms::Form& window, const QString& name, int index, const QString& value)
{
    if (auto* list = control<forms::ComboBox>(window, name, index))
        passOver([&] { list->setText(value); });
}

void apply(forms::Form& window, const TemplateKey& key, const QString& value, const QString& enhancement)
{
    switch (key.value) {
    case TemplateValue::Entry:
        selectEntry(window, key.control, key.index, value);
        break;
    case TemplateValue::Text:
        if (auto* box = control<forms::TextBox>(window, key.control, key.index))
            box->setText(value);
        break;
    case TemplateValue::ItemAndEnhancement:
        selectEntry(window, key.control, key.index, value);
        selectEntry(window, QStringLiteral("cboWAMagic"), key.enhancement, enhancement);
        break;
    case TemplateValue::Check:
        if (auto* box = control<forms::CheckBox>(window, key.control, key.index))
            passOver([&] { box->setValue(vb::CInt(value)); });
        break;
    case TemplateValue::Option:
        if (auto* button = control<forms::OptionButton>(window, key.control, key.index))
            passOver([&] { button->setValue(vb::Variant(value).toBool()); });
        break;
    case TemplateValue::OptionsString:
        passOver([&] { PutDesignerOptions(window, value, QString()); });
        break;
    }
}

} // namespace

const std::vector<TemplateKey>& TemplateKeys()
{
    static const std::vector<TemplateKey> keys = buildKeys();
    return keys;
}

QStringList TemplateLines(const forms::Form& window)
{
    QStringList lines;
    for (const TemplateKey& key : TemplateKeys())
        lines << key.key + u'=' + valueOf(window, key);
    return lines;
}

namespace {

enum class Enhancement { ThirdPiece, SameAsItem };

void applyLine(forms::Form& window, const QString& line, Enhancement enhancement)
{
    const QStringList pieces = (line + u'=').split(u'=');
    const QString value = vb::Trim(pieces[1]);
    if (value.isEmpty())
        return;
    const QString key = vb::Trim(pieces[0]).toLower();
    for (const TemplateKey& known : TemplateKeys()) {
        if (known.key.toLower() == key) {
            const QString third = pieces.size() > 2 ? vb::Trim(pieces[2]) : QString();
            apply(window, known, value, enhancement == Enhancement::SameAsItem ? value : third);
            return;
        }
    }
}

} // namespace

void ApplyTemplateLine(forms::Form& window, const QString& line) { applyLine(window, line, Enhancement::ThirdPiece); }

void ModifyDesignerLine(forms::Form& window, const QString& line)
{
    applyLine(window, line, Enhancement::SameAsItem);
}

QString WithTemplateExtension(const QString& path)
{
    return vb::Trim(path).toLower().endsWith(QLatin1String(".sdt")) ? path : path + QStringLiteral(".SDT");
}
