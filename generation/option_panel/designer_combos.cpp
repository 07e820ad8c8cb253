#include "generation/option_panel/designer_combos.h"

#include "core/colon_lists.h"
#include "core/text_helpers.h"
#include "designer/rule_lists.h"
#include "designer/skills/skill_table.h"
#include "generation/option_panel/pass_over.h"
#include "platform/forms/forms.h"
#include "platform/vb/vb_rules.h"
#include "scripting/trait_catalogue.h"
#include "startup/chooser/start_state.h"
#include "startup/rule_tables/weapon_table.h"

#include <array>

namespace {

const std::array<const char*, 4> WeaponLists = {"cboOneHanded1", "cboOneHanded2", "cboTwoHanded", "cboRanged"};

forms::ComboBox& combo(forms::Form& window, const char* name, int index = -1)
{
    auto* list = window.findControl<forms::ComboBox>(QString::fromLatin1(name), index);
    if (!list)
        throw vb::VbError(340, QStringLiteral("Control array element does not exist: %1").arg(QLatin1String(name)));
    return *list;
}

bool isExotic(const QString& word) { return word.toLower().contains(QStringLiteral("wtexotic")); }

// Puts the feat with the weapon as its detail into the first slot left on
// "Random", unless a slot before it already holds exactly that pair.
void askForFeat(forms::Form& window, const QString& feat, const QString& weapon)
{
    bool placed = false;
    for (int slot = 0; slot < 7; ++slot) {
        forms::ComboBox& featList = combo(window, "cboFeatDesigner", slot);
        forms::ComboBox& detail = combo(window, "cboFeatData", slot);
        if (!placed && vb::lowerTrim(featList.Text()) == u"random") {
            featList.setText(feat);
            detail.AddItem(weapon);
            detail.setText(weapon);
            placed = true;
        } else if (featList.Text() == feat && detail.Text() == weapon) {
            placed = true;
        }
    }
}

void fillDetails(forms::ComboBox& detail, const QStringList& entries)
{
    detail.Clear();
    detail.AddItem(QStringLiteral("Random"));
    for (const QString& entry : entries)
        detail.AddItem(entry);
    detail.setListIndex(0);
    detail.setVisible(true);
}

QStringList pickedWeapons(forms::Form& window, bool exoticOnly)
{
    QStringList picked;
    for (int i = 0; i < 4; ++i) {
        forms::ComboBox& list = combo(window, WeaponLists[i]);
        auto* label = window.findControl<forms::Label>(QStringLiteral("lblWeapons"), i);
        if (list.ListIndex() > 1 && (!exoticOnly || (label && label->ForeColor() == ExoticRed)))
            picked << list.Text();
    }
    return picked;
}

} // namespace

long WeaponColorCode(forms::Form& window, const QString& weapon)
{
    long colour = 0;
    QString typeText;
    try {
        for (const WeaponRecord& record : WeaponData) {
            if (record.DisplayName != weapon || !isExotic(record.Tags))
                continue;
            typeText = record.Tags;
            const QString background = GetTraitBackGround(combo(window, "cboRaceSelection").Text(), QStringLiteral("Race"));
            if (background.contains(QStringLiteral("[EWP]")) && !background.contains(QStringLiteral("[/EWP]")))
                return colour;
            const QString proficient = TagValue(background, QStringLiteral("EWP"));
            if (vb::Trim(proficient).isEmpty()
                || !vb::lowerTrim(proficient).contains(u':' + vb::lowerTrim(weapon) + u':'))
                colour = ExoticRed;
        }
        if (colour == ExoticRed) {
            const QString feat = ResolveEWF(typeText);
            if (!vb::Trim(feat).isEmpty())
                askForFeat(window, feat, weapon);
        }
    } catch (const std::exception&) {
        // The slots keep what was done before the failure.
    }
    return colour;
}

QString ResolveEWF(const QString& typeText)
{
    QString specific;
    QString generic;
    for (const QString& piece : typeText.split(u'|')) {
        const QString word = vb::lowerTrim(piece);
        if (!word.contains(QStringLiteral("wtexotic")))
            continue;
        const QString pick = RandomPick(GetList(word.mid(2), QString()));
        (word == u"wtexotic" ? generic : specific) = pick;
    }
    if (!specific.isEmpty())
        return specific;
    if (!generic.isEmpty())
        return generic;
    return QStringLiteral("Exotic Weapon Proficiency");
}

void WeaponList_Click(forms::Form& window, int list)
{
    const long colour = WeaponColorCode(window, combo(window, WeaponLists[static_cast<size_t>(list)]).Text());
    if (auto* label = window.findControl<forms::Label>(QStringLiteral("lblWeapons"), list))
        label->setForeColor(colour);
}

void cboFeatDesigner_Click(forms::Form& window, int slot)
{
    const QString feat = combo(window, "cboFeatDesigner", slot).Text();
    forms::ComboBox& detail = combo(window, "cboFeatData", slot);
    static const QStringList weaponFeats = {QStringLiteral("Weapon Focus"), QStringLiteral("Improved Critical"),
                                            QStringLiteral("Greater Weapon Focus"),
                                            QStringLiteral("Weapon Specialization"),
                                            QStringLiteral("Greater Weapon Specialization")};
    if (feat == u"Skill Focus") {
        QStringList skills;
        for (const SkillTableEntry& entry : SkillTable)
            skills << entry.SkillName;
        fillDetails(detail, skills);
    } else if (weaponFeats.contains(feat)) {
        fillDetails(detail, pickedWeapons(window, false));
    } else if (feat == u"Spell Focus") {
        QStringList schools;
        for (const StringSextet& school : SpellSchools)
            schools << school.Text2;
        fillDetails(detail, schools);
    } else if (feat == u"Exotic Weapon Proficiency") {
        fillDetails(detail, pickedWeapons(window, true));
    } else {
        detail.setVisible(false);
        detail.Clear();
    }
}
