/*
 * Chooses and applies the detail of detailed feats. Detail picks a candidate by kind (a weapon, a
 * weapon category, a school, a ranked skill or CurrentFeat.CheckText), prefers a preset or
 * requested detail, and checks the result against the weapon designer's choices. WFA, WFD, ImpCrit
 * and WPNProf then work on CurrentFeat.Detail: they change weapons the character carries under
 * that name or hand the weapon over through handWeapon. Several of them set CurrentFeat.Abandon
 * when the detail is "none", is blank or finds no room.
 */
#include "core/colon_lists.h"
#include "core/designer_wishes.h"
#include "core/dice.h"
#include "core/npc_record.h"
#include "designer/armor_lists.h"
#include "designer/designer_object.h"
#include "designer/skills/skill_list.h"
#include "equipment/weapon_list.h"
#include "platform/forms/check_box.h"
#include "platform/vb/same_lower.h"
#include "skills_feats/feats/feat_keywords.h"
#include "skills_feats/feats/feat_list.h"
#include "skills_feats/feats/feat_processing.h"
#include "startup/chooser/start_state.h"
#include "startup/main_window/qx_main.h"
#include "startup/rule_tables/rarity.h"
#include "startup/rule_tables/weapon_choice.h"
#include "startup/rule_tables/weapon_table.h"

namespace {

// An exact lower-case match without trimming, so " none" is not none.
bool isNone(const QString& text) { return text.toLower() == u"none"; }

QString detailOr(const QString& candidate)
{
    // A preset Detail wins over the candidate. A Detail of "none" is cleared first so it gives
    // way, and an empty candidate becomes "NONE".
    if (isNone(CurrentFeat.Detail))
        CurrentFeat.Detail.clear();
    if (!vb::Trim(CurrentFeat.Detail).isEmpty())
        return CurrentFeat.Detail;
    return candidate.isEmpty() ? QStringLiteral("NONE") : candidate;
}

bool designerPriority()
{
    const QXMain* window = QXMain::instance();
    // Without the main window or its CheckDP box, the designer's weapons have no priority.
    const auto* box = window ? window->findControl<forms::CheckBox>(QStringLiteral("CheckDP")) : nullptr;
    return box && box->Value() == 1;
}

QString categoryChoice(const QString& category, bool exotic)
{
    const QString wanted = category.toLower();
    QString list;
    for (const WeaponRecord& record : WeaponData) {
        const QString tags = record.Tags.toLower();
        // For exotic, the tags must hold "exotic" and, unless the category is "any", the category
        // as well; otherwise only the category is needed, as a substring.
        const bool fits = exotic ? tags.contains(u"exotic") && (wanted == u"any" || tags.contains(wanted))
                                 : tags.contains(wanted);
        if (fits)
            list += u':' + record.LookupName;
    }
    // The list is built first, but a preset Detail is still returned as it is.
    if (!vb::Trim(CurrentFeat.Detail).isEmpty())
        return CurrentFeat.Detail;
    return list.isEmpty() ? QStringLiteral("NONE") : RandomPick(list + u':');
}

QString naturalWeapon()
{
    QString list;
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        if (weapon.Natural != vb::False && !vb::Trim(weapon.Name).isEmpty())
            list += u':' + weapon.Name;
    }
    return list.isEmpty() ? QString() : RandomPick(list + u':');
}

QString weaponChoice()
{
    QString candidate;
    bool fromDesigner = false;
    // With priority, one of the designer's non-random weapons is drawn. If the character already
    // holds this feat with the drawn weapon, the choice falls to the weapon table below.
    if (designerPriority()) {
        QString list;
        for (const WeaponChoice& choice : WeaponChoices) {
            if (vb::lowerTrim(choice.Weapon) != u"random")
                list += u':' + choice.Weapon;
        }
        if (!list.isEmpty()) {
            const QString drawn = RandomPick(list + u':');
            if (!HasFeatDetail(CurrentFeat.FeatName, drawn)) {
                candidate = drawn;
                fromDesigner = true;
            }
        }
    }
    // A character with natural attacks only takes a natural weapon, even over the designer's draw,
    // and that may be none.
    if (CurrentNPC.RacialHD.NaturalAttacksOnly != vb::False) {
        candidate = naturalWeapon();
    } else if (!fromDesigner) {
        const int row = ChooseWeapon(WeaponList, QString(), CurrentNPC.Options.WeaponFamiliarity, CheckException).toInt();
        const QString natural = naturalWeapon();
        // A row outside WeaponData falls back to a natural weapon, which may be empty. A valid row
        // still yields to a natural weapon when there is one and PerChance(33) succeeds.
        if (row < 0 || static_cast<std::size_t>(row) >= WeaponData.size())
            candidate = natural;
        else if (!natural.isEmpty() && PerChance(33))
            candidate = natural;
        else
            candidate = WeaponData[static_cast<std::size_t>(row)].LookupName;
    }
    return detailOr(candidate);
}

// Each school with a rarity is drawn with its weight's share of the total.
QString schoolDraw()
{
    // For example, weights 1 and 3 give a total of 4, and a 1d4 roll of 1 picks the first school
    // while 2 to 4 pick the second. With no weights, or weights summing below 1, the pick is among
    // all school names; with no school, the result is empty.
    QString names;
    std::vector<std::pair<QString, int>> weighted;
    int total = 0;
    for (const StringSextet& row : SpellSchools) {
        if (vb::Trim(row.Text2).isEmpty())
            continue;
        names += u':' + row.Text2;
        if (!vb::Trim(row.Text6).isEmpty()) {
            const int weight = RarityWeight(row.Text6);
            weighted.emplace_back(row.Text2, weight);
            total += weight;
        }
    }
    if (total >= 1) {
        const long roll = RollDiceString(QStringLiteral("1d") + QString::number(total));
        int sum = 0;
        for (const auto& [name, weight] : weighted) {
            if (roll > sum && roll <= sum + weight)
                return name;
            sum += weight;
        }
    }
    return names.isEmpty() ? QString() : RandomPick(names + u':');
}

QString rankedSkill()
{
    QString list;
    for (const NPCSkill& skill : CurrentNPC.Skills) {
        if (skill.Ranks > 0)
            list += u':' + skill.SkillName;
    }
    if (list.isEmpty()) {
        // With no ranked skill the feat is abandoned, and "Random" is only the text returned.
        CurrentFeat.Abandon = vb::True;
        return QStringLiteral("Random");
    }
    return RandomPick(list + u':');
}

QString detailCandidate(const QString& kind)
{
    if (kind == u"exoticweapon")
        return categoryChoice(QStringLiteral("any"), true);
    if (kind == u"check")
        return CurrentFeat.CheckText;
    if (kind == u"weapon")
        return weaponChoice();
    if (kind == u"martialweapon")
        return categoryChoice(QStringLiteral("martial"), false);
    if (kind == u"crossbowweapon")
        return categoryChoice(QStringLiteral("crossbow"), false);
    if (kind == u"school")
        return schoolDraw();
    if (kind == u"rankedskill")
        return rankedSkill();
    // An unknown kind gives an empty candidate.
    return QString();
}

struct Handing {
    bool matched = false;     // some record carries the name
    bool lastRefused = false; // the last matching record found no room
};

// Hands the weapon of every matching record to the character, where there is room.
Handing handWeapon(const QString& weapon, Qt::CaseSensitivity cs, vb::Integer attackModifier)
{
    Handing result;
    for (const WeaponRecord& record : WeaponData) {
        // Every record with the name is handled, so a name with two records can be handed twice.
        if (vb::Trim(record.LookupName).compare(vb::Trim(weapon), cs) != 0)
            continue;
        result.matched = true;
        const QString& kind = record.Category;
        const bool ranged = record.Tags.contains(u"wtRANGED");
        // A record tagged neither ranged nor melee counts as matched, but it hands nothing and
        // leaves lastRefused as it was.
        if (!ranged && !record.Tags.contains(u"wtMELEE"))
            continue;
        // lastRefused reflects only the last record that reached this room check.
        result.lastRefused = WeaponCount(kind);
        if (result.lastRefused)
            continue;
        QString hands = QStringLiteral("1 of 1 (ranged)");
        if (!ranged) {
            const QString lower = kind.toLower();
            // The two-handed category is compared in exact case and the one-handed ones
            // lower-cased; other melee categories get no hands text.
            if (kind == u"two handed melee")
                hands = QStringLiteral("1 of 1 (two)");
            else if (lower == u"one handed melee" || lower == u"light melee" || lower == u"unarmed melee")
                hands = QStringLiteral("%1 of %1 (one)").arg(OneHandWeaponCount);
            else
                hands.clear();
        }
        AddWeapon(weapon, QString(), 0, attackModifier);
        WeaponType(weapon, ranged ? QStringLiteral("ranged") : QStringLiteral("melee"), kind, QString(), hands);
    }
    return result;
}

// Applies change to every carried weapon added under the detail's name.
template <class Change>
bool onCarried(const QString& detail, Change change)
{
    bool any = false;
    for (NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        // Carried weapons match on BaseName in any case, untrimmed.
        if (weapon.BaseName.toLower() == detail.toLower()) {
            change(weapon);
            any = true;
        }
    }
    return any;
}

void multiplyCrit(NPCWeapon& weapon, vb::Integer n)
{
    // A range of 0 counts as 1. For example, range 0 with n 2 gives 2, and range 2 with n 2 gives
    // 4.
    const vb::Integer range = weapon.CritRange == 0 ? vb::Integer(1) : weapon.CritRange;
    weapon.CritRange = vb::checkedInteger(static_cast<long long>(range) * n);
}

} // namespace

vb::Integer DesignerWeaponCheck(const QString& weapon)
{
    // While racial feats are being added, every weapon fits.
    if (Designer().RacialFeat != vb::False)
        return 0;
    const WeaponRecord* found = nullptr;
    for (const WeaponRecord& record : WeaponData) {
        if (vb::sameLowerTrim(record.LookupName, weapon))
            found = &record;
    }
    if (!found)
        return 0;
    // Slots 0 and 1 serve light and one-handed melee, slot 2 two-handed and slot 3 ranged. A slot
    // holding "random" accepts any weapon.
    const auto fits = [&weapon](int slot) {
        const QString& chosen = WeaponChoices[static_cast<std::size_t>(slot)].Weapon;
        return vb::sameLowerTrim(chosen, weapon) || vb::sameLowerTrim(chosen, u"random");
    };
    const QString kind = found->Category;
    if (vb::sameLowerTrim(kind, u"light melee") || vb::sameLowerTrim(kind, u"one handed melee"))
        return fits(0) || fits(1) ? 0 : -1;
    if (kind == u"two handed melee")
        return fits(2) ? 0 : -1;
    if (kind == u"ranged")
        return fits(3) ? 0 : -1;
    // Any other category, such as unarmed melee, gives -1. "two handed melee" and "ranged" are
    // matched in exact case.
    return -1;
}

namespace featkeys {

int Detail(const ClauseArgs& a)
{
    // The candidate is computed even when a Detail is preset, so its side effects still happen,
    // such as rankedSkill abandoning the feat.
    const QString candidate = detailCandidate(vb::lowerTrim(a.text(1)));
    if (isNone(CurrentFeat.Detail))
        CurrentFeat.Detail.clear();
    if (vb::Trim(CurrentFeat.Detail).isEmpty()) {
        const QString requested = vb::lowerTrim(CurrentFeat.RequestedDetail);
        // A requested detail other than blank or "random" is used, trimmed, instead of the
        // candidate.
        CurrentFeat.Detail = requested.isEmpty() || requested == u"random" ? candidate
                                                                          : vb::Trim(CurrentFeat.RequestedDetail);
    }
    // The detail kept is the one that must fit the weapon designer's choices.
    if (DesignerWeaponCheck(CurrentFeat.Detail) == -1)
        CurrentFeat.Abandon = vb::True;
    return 1;
}

int WFD(const ClauseArgs& a)
{
    const vb::Integer n = a.number(2);
    // Only carried weapons gain damage; no weapon is handed here.
    if (!isNone(CurrentFeat.Detail)) {
        onCarried(CurrentFeat.Detail,
                  [n](NPCWeapon& w) { w.DamageBonus = vb::checkedInteger(static_cast<long long>(w.DamageBonus) + n); });
    }
    return 1;
}

int WFA(const ClauseArgs& a)
{
    const vb::Integer n = a.number(2);
    const QString detail = CurrentFeat.Detail;
    if (isNone(detail)) {
        CurrentFeat.Abandon = vb::True;
        return 1;
    }
    if (onCarried(detail, [n](NPCWeapon& w) { w.AttackBonus = vb::checkedInteger(static_cast<long long>(w.AttackBonus) + n); }))
        return 1;
    // When the weapon is not carried, it is handed with attack modifier 1. No record of that name,
    // or no room for the last matching record, abandons the feat.
    const Handing handed = handWeapon(detail, Qt::CaseInsensitive, 1);
    if (!handed.matched || handed.lastRefused)
        CurrentFeat.Abandon = vb::True;
    return 1;
}

int ImpCrit(const ClauseArgs& a)
{
    const vb::Integer n = a.number(2);
    const QString detail = CurrentFeat.Detail;
    if (isNone(detail))
        return 1;
    const auto multiply = [n](NPCWeapon& w) { multiplyCrit(w, n); };
    if (onCarried(detail, multiply))
        return 1;
    // The weapon is matched in exact case and handed with no attack modifier. The second onCarried
    // call then multiplies the crit range of carried weapons whose base name matches the detail.
    // An unknown weapon is left alone and the feat is not abandoned.
    const Handing handed = handWeapon(detail, Qt::CaseSensitive, 0);
    if (handed.matched && handed.lastRefused)
        CurrentFeat.Abandon = vb::True;
    else if (handed.matched)
        onCarried(detail, multiply);
    return 1;
}

int WPNProf(const ClauseArgs&)
{
    const QString detail = isNone(CurrentFeat.Detail) ? QString() : CurrentFeat.Detail;
    if (vb::Trim(detail).isEmpty()) {
        CurrentFeat.Abandon = vb::True;
        return 1;
    }
    // A name with no record is not refused; only a lack of room abandons the feat.
    if (handWeapon(detail, Qt::CaseSensitive, 0).lastRefused)
        CurrentFeat.Abandon = vb::True;
    return 1;
}

} // namespace featkeys
