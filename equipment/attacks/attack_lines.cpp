#include "equipment/attacks/attack_lines.h"

#include "core/ability_modifier.h"
#include "core/config_record.h"
#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "equipment/arming.h"
#include "equipment/equipment_neighbours.h"
#include "platform/vb/vb_error.h"
#include "startup/rule_tables/size_lookups.h"

#include <QStringList>
#include <cmath>


namespace {

const QString DetailTemplate = QStringLiteral(
    "<%WPNName%> <%WPNAtkLine%> <%WPNAtkString%> <%WPNAtkDetail%> "
    "(<%WPNDamage%><%WPNDamageDetail%><%SepWPNCritRangeorMult%>)");

bool contains(const QString& text, const char* part)
{
    return text.contains(QLatin1String(part), Qt::CaseInsensitive);
}

bool is(const QString& text, const char* value)
{
    return text.compare(QLatin1String(value), Qt::CaseInsensitive) == 0;
}

vb::Integer truncated(double value)
{
    return vb::CInt(TruncateNumber(value));
}

// The Strength bonus as a grip scales it (one and a half with both hands,
// half in the off hand), fractions dropped; a Strength penalty counts in full.
vb::Integer scaledStrength(vb::Integer sb, double factor)
{
    return sb < 0 ? sb : truncated(sb * factor);
}

QString signedNumber(long long value, vb::Integer blankZero)
{
    return neighbour(equipmentNeighbours().CorrectNumber, "QXMain.CorrectNumber")(vb::checkedInteger(value), blankZero);
}

bool hasFeat(const char* feat)
{
    return neighbour(equipmentNeighbours().HasFeat, "HasFeat")(QLatin1String(feat));
}

// The rule files spell the two-weapon feats with a hyphen; older ones without.
bool hasTwoWeaponFeat(const char* grade)
{
    const QString hyphened = QStringLiteral("%1 Two-Weapon Fighting").arg(QLatin1String(grade));
    const QString spaced = QStringLiteral("%1 Two Weapon Fighting").arg(QLatin1String(grade));
    const auto& has = neighbour(equipmentNeighbours().HasFeat, "HasFeat");
    return has(hyphened) || has(spaced);
}

const NPCWeapon& weaponAt(vb::Integer index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= CurrentNPC.WeaponItems.size())
        throw vb::VbError(9, QStringLiteral("Subscript out of range: weapon %1").arg(index));
    return CurrentNPC.WeaponItems[static_cast<std::size_t>(index)];
}

// The attack and damage breakdowns of the detailed template.
struct Breakdown {
    QString attack;
    QString damage;
    vb::Integer weaponIndex = 0;

    void toAttack(long long value, const char* label) { add(attack, value, label); }
    void toDamage(long long value, const char* label) { add(damage, value, label); }

private:
    void add(QString& text, long long value, const char* label)
    {
        QString kind = QLatin1String(label);
        text = BuildString(text, vb::CStr(value), kind, QStringLiteral(","), kind == u"wpn" ? weaponIndex : 0);
    }
};

bool twoWeaponFighting()
{
    return CurrentNPC.TwoWeaponFighting == u"Yes";
}

vb::Integer handPenalty(const NPCWeapon& w, const QString& hand, vb::Integer formatIndex)
{
    if (hand == u"N/A")
        return 0;
    if (hand == u"Primary Hand" || hand == u"Off Hand") {
        const QString& pair = CurrentNPC.TWFCombination;
        return twoWeaponFighting() && (pair == u"Light - Light" || pair == u"Light - One Handed") ? -2 : -6;
    }
    if (w.Natural != 0)
        return GetAttackMod(w.Name, formatIndex);
    return hand == u"ranged" || hand == u"two handed" ? 0 : -6;
}


struct StrengthDamage {
    vb::Integer all = 0;
    vb::Integer primaryEnd = 0; // a double weapon used as two weapons
    vb::Integer otherEnd = 0;
};

StrengthDamage strengthDamage(const NPCWeapon& w, const QString& mode, const QString& hand, vb::Integer sb)
{
    StrengthDamage s;
    const QString category = w.Category;
    const bool doubleWeapon = w.Damage.contains(u'/');
    if (contains(w.AttackType, "wtnostatdamage"))
        s.all = 0;
    else if (doubleWeapon && CurrentNPC.TwoWeaponFighting == u"No")
        s.all = scaledStrength(sb, 1.5);
    else if (doubleWeapon && twoWeaponFighting()) {
        s.all = sb;
        s.primaryEnd = sb;
        s.otherEnd = scaledStrength(sb, 0.5);
    } else if (is(category, "two handed melee"))
        s.all = scaledStrength(sb, 1.5);
    else if (is(category, "ranged") && contains(w.Name, "crossbow"))
        s.all = 0;
    else if (is(category, "ranged") && contains(w.Name, "bow"))
        s.all = sb < 0 && !contains(w.Name, "composite") ? sb : vb::Integer(0);
    else if (is(category, "ranged"))
        s.all = sb;
    else if (hand != u"Off Hand")
        s.all = contains(category, "secondary") ? scaledStrength(sb, 0.5) : sb;
    else
        s.all = scaledStrength(sb, 0.5);

    // Both hands on the weapon when no shield takes one.
    if (!HasShieldPossession()) {
        const bool oneHandedGrip = is(category, "one handed melee") && optionTicked("CheckTHA") && w.Name != u"rapier";
        if ((is(mode, "normal") && is(category, "two handed melee")) || oneHandedGrip)
            s.all = scaledStrength(sb, 1.5);
    }
    if (!vb::Trim(w.StrDamage).isEmpty())
        s.all = truncated(vb::CDbl(w.StrDamage) * sb);
    return s;
}

struct AbilityPart {
    vb::Integer value = 0;
    QString label;
};

AbilityPart abilityPart(const NPCWeapon& w, vb::Integer sb, vb::Integer db)
{
    if (!vb::Trim(w.PrimStat).isEmpty())
        return {AbilityBonusByName(w.PrimStat), w.PrimStat};
    if (is(w.Category, "ranged"))
        return {db, QStringLiteral("Dex")};
    // A magic or masterwork weapon is finessed as its base weapon is, and only
    // when Dexterity does better than Strength.
    const auto named = [&w](const char* name) { return is(w.BaseName, name) || is(w.Name, name); };
    const bool finesse = is(w.Category, "light melee") || named("rapier") || named("whip") || named("spiked chain");
    if (finesse && hasFeat("Weapon Finesse") && db > sb)
        return {db, QStringLiteral("Dex")};
    return {sb, QStringLiteral("Str")};
}

// The off hand's or other end's bonuses: one, or two or three steps of 5 with the feats.
QString extraHandLine(long long first)
{
    if (hasTwoWeaponFeat("Greater"))
        return signedNumber(first, 0) + u'/' + signedNumber(first - 5, 0) + u'/' + signedNumber(first - 10, 0);
    QString line = signedNumber(first, 0);
    if (hasTwoWeaponFeat("Improved"))
        line += u'/' + signedNumber(first - 5, 0);
    return line;
}

QString firstBonuses(const QString& line, vb::Integer count)
{
    const QStringList bonuses = line.split(u'/');
    return bonuses.size() > count ? bonuses.mid(0, count).join(u'/') : line;
}

QString flavour(const NPCWeapon& w)
{
    if (vb::Trim(w.Flavor).isEmpty())
        return {};
    const QString lower = w.Flavor.toLower();
    if (vb::Trim(w.FlavorString).isEmpty())
        return w.NoDamage != 0 ? lower : QStringLiteral(" plus ") + lower;
    if (vb::lowerTrim(w.FlavorString) == u"none")
        return u' ' + lower;
    return u' ' + vb::Trim(w.FlavorString) + u' ' + lower;
}

QString attackTemplate()
{
    if (WeaponDetailPass != 0)
        return DetailTemplate;
    if (optionTicked("WPNStringOption"))
        return Config.WeaponLineTemplate;
    if (optionTicked("CheckDMG"))
        return Config.WeaponLineTemplateAlt;
    return Config.DefaultWeaponTemplate;
}

// The text of the "range or multiplier" tags: a widened threat range keeps
// the multiplier after it ("19-20/x3").
QString rangeOrMultiplier(vb::Integer weaponIndex, vb::Integer mode)
{
    const QString text = CorrectCritRange(weaponIndex, mode);
    const QString times = CorrectCritRange(weaponIndex, 1);
    if (weaponAt(weaponIndex).CritRange == 1 || times.isEmpty())
        return text;
    return text + Config.AttackSeparator + times;
}

QString separated(const QString& critical)
{
    return critical.isEmpty() ? QString() : Config.AttackSeparator + critical;
}

QString attackText(vb::Integer weaponIndex, const QString& mode, const QString& hand, vb::Integer formatIndex)
{
    const NPCWeapon& w = weaponAt(weaponIndex);
    const vb::Integer sb = StatBonus(CurrentNPC.Stats.Str);
    const vb::Integer db = StatBonus(CurrentNPC.Stats.Dex);
    Breakdown parts;
    parts.weaponIndex = weaponIndex;

    const vb::Integer penalty = handPenalty(w, hand, formatIndex);
    parts.toAttack(penalty, "hand");
    StrengthDamage strength = strengthDamage(w, mode, hand, sb);
    parts.toDamage(strength.all, "str");
    const vb::Integer base = vb::checkedInteger(CurrentNPC.BAB);
    parts.toAttack(base, "base");

    const AbilityPart ability = abilityPart(w, sb, db);
    long long total = static_cast<long long>(w.AttackBonus) + CurrentNPC.EpicBAB + w.EnhanceAttack + ability.value;
    {
        QString label = ability.label;
        parts.attack = BuildString(parts.attack, vb::CStr(ability.value), label, QStringLiteral(","), 0);
    }
    parts.toAttack(CurrentNPC.EpicBAB, "epic base");
    parts.toAttack(w.AttackBonus, "feats");
    parts.toAttack(w.EnhanceAttack, "wpn");
    parts.toDamage(w.DamageBonus, "feats");
    parts.toDamage(w.EnhanceDamage, "wpn");

    if (!RacialWeaponMods.empty() && (RacialWeaponMods.front().Value1 != 0 || RacialWeaponMods.front().Value2 != 0)) {
        for (const ModifierEntry& mod : RacialWeaponMods) {
            if (mod.Name.compare(w.BaseName, Qt::CaseInsensitive) != 0)
                continue;
            total += mod.Value1;
            strength.all = vb::checkedInteger(strength.all + mod.Value2);
            parts.toDamage(mod.Value2, "racial");
            parts.toAttack(mod.Value1, "racial");
        }
    }
    parts.toAttack(CurrentNPC.BonusBAB, "BAB Bonus");
    total += CurrentNPC.SizeModifier + CurrentNPC.BonusBAB;
    parts.toAttack(CurrentNPC.SizeModifier, "size");
    const vb::Integer t = vb::checkedInteger(total);
    const vb::Integer a = vb::checkedInteger(total + base);

    const bool doubleWeapon = w.Damage.contains(u'/');
    QString line, primaryEnd, otherEnd;
    if (mode == u"Normal")
        line = u'+' + vb::CStr(a);
    else if (mode == u"Full") {
        if (w.Natural != 0)
            line = w.MaxAttacks <= 0 ? u'+' + vb::CStr(vb::checkedInteger(a + penalty)) : ResolveAttacks(base, t);
        else if (hand == u"Primary Hand" && twoWeaponFighting())
            line = ResolveAttacks(base, vb::checkedInteger(t + penalty));
        else if (hand == u"Off Hand" && twoWeaponFighting())
            line = extraHandLine(a + penalty);
        else if (doubleWeapon && twoWeaponFighting()) {
            primaryEnd = ResolveAttacks(base, vb::checkedInteger(t - 2));
            otherEnd = extraHandLine(a - 2);
        } else
            line = ResolveAttacks(base, t);
    }

    const QString name = w.Enhanced == 1 ? ItalicizeTrimmed(w.Name) : w.Name;
    if (w.Natural == 0 && w.MaxAttacks > 0)
        line = firstBonuses(line, w.MaxAttacks);
    const QString printedName =
        w.Natural != 0 && w.NumberOfAttacks > 0 ? vb::CStr(w.NumberOfAttacks) + u' ' + name : name;

    QString printedLine = line;
    QString damage;
    if (mode == u"Full" && twoWeaponFighting() && doubleWeapon) {
        printedLine = primaryEnd + QStringLiteral(" - ") + otherEnd;
        const QString firstDice = w.Damage.section(u'/', 0, 0);
        const QString secondDice = w.Damage.section(u'/', 1, 1);
        damage = firstDice + signedNumber(static_cast<long long>(w.DamageBonus) + strength.primaryEnd + w.EnhanceDamage, 1)
                 + u',' + secondDice
                 + signedNumber(static_cast<long long>(w.DamageBonus) + strength.otherEnd + w.EnhanceDamage, 1);
    } else if (is(w.Category, "ranged") && is(w.BaseName, "net")) {
        damage = QStringLiteral("entangled");
    } else {
        const QString dice = !is(w.Category, "ranged") && doubleWeapon ? w.Damage.section(u'/', 0, 0) : w.Damage;
        damage = dice + signedNumber(static_cast<long long>(w.DamageBonus) + strength.all + w.EnhanceDamage, 1);
    }
    if (w.NoDamage != 0)
        damage.clear();

    const QString crit0 = rangeOrMultiplier(weaponIndex, 0);
    const QString crit1 = CorrectCritRange(weaponIndex, 1);
    const QString crit2 = CorrectCritRange(weaponIndex, 2);
    const QString crit4 = rangeOrMultiplier(weaponIndex, 4);
    const std::pair<const char*, QString> tags[] = {
        {"<%WPNAtkString%>", vb::Trim(w.AttackString).toLower()},
        {"<%WPNName%>", printedName},
        {"<%WPNType%>", w.AttackType},
        {"<%WPNDamage%>", damage + flavour(w)},
        {"<%WPNAtkLine%>", printedLine},
        {"<%WPNCritRangeorMult%>", crit0},
        {"<%DMGWPNCritRangeorMult%>", crit4},
        {"<%WPNCritMult%>", crit1},
        {"<%WPNCritRange%>", crit2},
        {"<%WPNAtkDetail%>", u'[' + parts.attack + u']'},
        {"<%WPNDamageDetail%>", u'[' + parts.damage + u']'},
        {"<%SepWPNCritRangeorMult%>", separated(crit0)},
        {"<%SepDMGWPNCritRangeorMult%>", separated(crit4)},
        {"<%SepWPNCritMult%>", separated(crit1)},
        {"<%SepDMGWPNCritMult%>", crit1.isEmpty() ? QString() : Config.AttackSeparator + QStringLiteral("crit ") + crit1},
        {"<%SepWPNCritRange%>", separated(crit2)},
    };
    QString text = attackTemplate() + u' ';
    for (const auto& [tag, value] : tags)
        text.replace(QLatin1String(tag), value);
    text.replace(QStringLiteral("[]"), QString());
    text.replace(QStringLiteral("<%Sep%> "), QString());
    text.replace(QStringLiteral("<%Sep%>"), Config.AttackSeparator);
    return vb::Trim(text).replace(QStringLiteral("+-"), QStringLiteral("-"));
}

} // namespace

QString WpnAttackStr(vb::Integer weaponIndex, vb::Integer, const QString& mode, const QString& hand,
                     vb::Integer formatIndex)
{
    return attackText(weaponIndex, mode, hand, formatIndex);
}

QString BuildString(const QString& prefix, const QString& value, QString& kind, const QString& separator,
                    vb::Integer weaponIndex)
{
    if (vb::lowerTrim(kind) == u"wpn")
        kind = vb::lowerTrim(weaponAt(weaponIndex).Name).left(3) == u"mwk" ? QStringLiteral("mwk")
                                                                          : QStringLiteral("magic");
    const vb::Integer number = vb::CInt(value);
    if (number == 0)
        return prefix;
    const QString part = signedNumber(number, 0) + u' ' + kind;
    return prefix.isEmpty() ? part : prefix + separator + u' ' + part;
}

vb::Integer GetAttackMod(const QString& name, vb::Integer formatIndex)
{
    if (formatIndex < 0 || static_cast<std::size_t>(formatIndex) >= CurrentNPC.Formats.size())
        throw vb::VbError(9, QStringLiteral("Subscript out of range: format %1").arg(formatIndex));
    const StringTriple& format = CurrentNPC.Formats[static_cast<std::size_t>(formatIndex)];
    const QStringList names = format.Name.split(u':');
    const QStringList values = format.NamePart2.split(u':');
    vb::Integer result = 0;
    for (int i = 0; i < names.size(); ++i) {
        if (vb::lowerTrim(names[i]) == vb::lowerTrim(name))
            result = i < values.size() ? vb::CInt(values[i]) : vb::Integer(0);
    }
    return result;
}

vb::Integer TwoWeaponBAB(const QString& hand, vb::Integer bab)
{
    int light = 0;
    int oneHanded = 0;
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        light += weapon.Category == u"light melee" ? 1 : 0;
        oneHanded += weapon.Category == u"one handed melee" ? 1 : 0;
    }
    if (hand != u"Primary" && hand != u"Secondary")
        return bab;
    if ((light == 1 && oneHanded == 1) || (light == 2 && oneHanded == 0))
        return vb::checkedInteger(bab - 2);
    if (light == 0 && oneHanded == 2)
        return vb::checkedInteger(bab - 4);
    return bab;
}
