#include "tests/rules/combat_checker.h"

#include "core/creature.h"
#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "core/text_helpers.h"
#include "encounter/ed_store.h"
#include "equipment/armor_table.h"
#include "scripting/trait_catalogue.h"
#include "startup/rule_tables/weapon_table.h"
#include "tests/rules/d20_rules.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <vector>

namespace combat {

int abilityModifier(int score) { return score / 2 - 5; }

bool took(const char* feat)
{
    for (const NPCFeat& f : CurrentNPC.Feats) {
        if (f.FeatName.compare(QLatin1String(feat), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString plain(QString text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return text.remove(tags).trimmed();
}

// A worn armour or shield: its table row and its quality.
struct Worn {
    const ArmorItem* row = nullptr;
    QString name;
    int enhancement = 0;
    bool masterwork = false;
};

// A possession read as armour or shield: the quality marks before or after
// the name, the rest the armour table's row. A spiked shield is a steel
// shield of its size with spikes.
Worn wornItem(const Possession& item)
{
    static const QRegularExpression marks(QStringLiteral("^(mwk |\\+(\\d+) )|( mw| \\+(\\d+))$"));
    static const QRegularExpression spiked(QStringLiteral("^spiked (light|heavy) shield$"), QRegularExpression::CaseInsensitiveOption);
    Worn w;
    w.name = plain(item.Name);
    QString base = w.name;
    for (auto m = marks.globalMatch(w.name); m.hasNext();) {
        const QRegularExpressionMatch mark = m.next();
        w.masterwork = true;
        w.enhancement = std::max({w.enhancement, mark.captured(2).toInt(), mark.captured(4).toInt()});
    }
    base.remove(marks);
    if (const QRegularExpressionMatch m = spiked.match(base); m.hasMatch())
        base = m.captured(1) + QStringLiteral(" steel shield");
    for (const ArmorItem& row : ArmorTable) {
        if (row.Name.compare(base, Qt::CaseInsensitive) == 0)
            w.row = &row;
    }
    return w;
}

// The armour ("Armor") or shield ("Shield") the character bought.
std::optional<Worn> worn(const char* category)
{
    for (const Possession& item : CurrentNPC.Possessions) {
        if (item.Category == QLatin1String(category))
            return wornItem(item);
    }
    return std::nullopt;
}

// The spiked shields among the weapons the character bought: each is the
// spikes of a steel shield of its size, which the character must carry as
// its shield when a hand is free for it and its classes use shields.
std::vector<Worn> spikedShields()
{
    std::vector<Worn> found;
    for (const Possession& item : CurrentNPC.Possessions) {
        if (item.Category != u"Weapons" || !plain(item.Name).contains(QStringLiteral("spiked"), Qt::CaseInsensitive))
            continue;
        if (Worn w = wornItem(item); w.row)
            found.push_back(w);
    }
    return found;
}

bool needsBothHands(const NPCWeapon& w)
{
    return !w.Name.isEmpty() && w.Natural == 0 && w.Category.trimmed().compare(QLatin1String("two handed melee"), Qt::CaseInsensitive) == 0;
}

const char* const ArmourWeights[] = {"no", "light", "medium", "heavy"};

// A caster whose spells fail in armour carries no shield either.
bool classesAllowShields(const RulesCase& c)
{
    bool shields = false;
    int castsIn = 3;
    for (const ClassLevel& cl : c.classes) {
        shields = shields || classRules(cl.name).shield;
        castsIn = std::min(castsIn, classRules(cl.name).castsIn);
    }
    return shields && castsIn == 3;
}

// The shield the armour class counts: the one bought, whose spikes a spiked
// shield among the weapons may be. Bashing with it in the off hand of two
// weapons takes its armour class away.
std::optional<Worn> carriedShield(const RulesCase& c, QStringList& faults)
{
    const std::optional<Worn> shield = worn("Shield");
    const bool freeHand = std::none_of(CurrentNPC.WeaponItems.begin(), CurrentNPC.WeaponItems.end(), needsBothHands);
    for (const Worn& spikes : spikedShields()) {
        if (shield && shield->row != spikes.row)
            faults << QStringLiteral("carries %1 with %2, not a shield of its size").arg(spikes.name, shield->name);
        else if (!shield && freeHand && classesAllowShields(c) && !took("Two-Weapon Fighting"))
            faults << QStringLiteral("carries %1 without the shield it is made of").arg(spikes.name);
    }
    return shield;
}

void checkAllowed(const RulesCase& c, const std::optional<Worn>& armour, const std::optional<Worn>& shield,
                  QStringList& faults)
{
    int heaviest = 0, castsIn = 3;
    for (const ClassLevel& cl : c.classes) {
        const ClassRules& rules = classRules(cl.name);
        heaviest = std::max(heaviest, rules.armour);
        castsIn = std::min(castsIn, rules.castsIn);
    }
    if (castsIn < 3)
        heaviest = std::min(heaviest, castsIn);
    const bool shields = classesAllowShields(c);
    // A ranger's combat style works only in light or no armour.
    for (const ClassLevel& cl : c.classes) {
        if (cl.name == QLatin1String("Ranger") && cl.level >= 2)
            heaviest = std::min(heaviest, 1);
    }
    if (armour && armour->row && armour->row->ArmorType > heaviest)
        faults << QStringLiteral("wears %1 (%2 armour) where %3 armour is the heaviest its classes allow")
                      .arg(armour->name, QLatin1String(ArmourWeights[armour->row->ArmorType]), QLatin1String(ArmourWeights[heaviest]));
    if (shield && !shields)
        faults << QStringLiteral("carries %1 where its classes allow no shield").arg(shield->name);
}

// A shield counted in the armour class while the block attacks with a weapon
// that needs both hands.
void checkShieldHand(const std::optional<Worn>& shield, QStringList& faults)
{
    if (!shield)
        return;
    for (const NPCWeapon& w : CurrentNPC.WeaponItems) {
        if (needsBothHands(w))
            faults << QStringLiteral("counts %1 beside %2, which needs both hands").arg(shield->name, plain(w.Name));
    }
}

// The armour and shield's limit on the Dexterity bonus; -99: none.
int maxDexterity(const std::optional<Worn>& armour, const std::optional<Worn>& shield)
{
    int limit = -99;
    for (const std::optional<Worn>* w : {&armour, &shield}) {
        if (*w && (*w)->row && (*w)->row->MaxDexBonus != -99)
            limit = limit == -99 ? (*w)->row->MaxDexBonus : std::min<int>(limit, (*w)->row->MaxDexBonus);
    }
    return limit;
}

// The armour check penalty: the table's, one less for masterwork or magic.
int checkPenalty(const std::optional<Worn>& armour, const std::optional<Worn>& shield)
{
    int total = 0;
    for (const std::optional<Worn>* w : {&armour, &shield}) {
        if (!*w || !(*w)->row || (*w)->row->CheckPenalty == -99)
            continue;
        const int penalty = (*w)->row->CheckPenalty + ((*w)->masterwork ? 1 : 0);
        total += std::min(0, penalty);
    }
    return total;
}

// Uncanny dodge, from the fourth rogue or second barbarian level: the
// character keeps her Dexterity (and dodge) bonus when caught flat-footed.
bool uncannyDodge(const RulesCase& c)
{
    for (const ClassLevel& cl : c.classes) {
        if ((cl.name == u"Rogue" && cl.level >= 4) || (cl.name == u"Barbarian" && cl.level >= 2))
            return true;
    }
    return false;
}

// The kind of an armour-class part: the type of the item its label names
// ("+1 bracers of armor" is armour), else the label itself.
QString partKind(const QString& label)
{
    for (const NPCArmor& item : CurrentNPC.ArmorItems) {
        const QString name = plain(item.Name);
        if (!name.isEmpty() && (name.compare(label, Qt::CaseInsensitive) == 0
                                || QString(name).remove(QStringLiteral("mwk")).trimmed().compare(label, Qt::CaseInsensitive) == 0))
            return item.Type.toLower();
    }
    return label.toLower();
}

void checkArmourClass(const RulesCase& c, const clsCreature& record, const std::optional<Worn>& armour,
                      const std::optional<Worn>& shield, QStringList& faults)
{
    static const QRegularExpression line(QStringLiteral("^(-?\\d+)(?: \\(.*\\))?, touch (-?\\d+), flat-footed (-?\\d+)$"));
    static const QRegularExpression partText(QStringLiteral("^([+-]\\d+) (.+)$"));
    static const QRegularExpression baseItem(QStringLiteral("^(.+) \\(AC (\\d+)\\)$"));
    const QString text = plain(record.armor_class);
    const QRegularExpressionMatch m = line.match(text);
    if (!m.hasMatch()) {
        faults << QStringLiteral("armour class \"%1\" does not read").arg(text);
        return;
    }
    // Every part with its bonus, armour and shield too: the long list the
    // encounter designer's store keeps beside the line.
    const int total = m.captured(1).toInt();
    int sum = 10, armourPart = 0, shieldPart = 0, natural = 0, dex = 0, dodge = 0;
    for (const QString& part : plain(EDGetTDS(QStringLiteral("Detail"), QStringLiteral("AC"))).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch p = partText.match(part);
        const QRegularExpressionMatch b = baseItem.match(part);
        if (!p.hasMatch() && !b.hasMatch()) {
            faults << QStringLiteral("armour class part \"%1\" does not read").arg(part);
            continue;
        }
        const int value = p.hasMatch() ? p.captured(1).toInt() : b.captured(2).toInt();
        const QString kind = partKind(p.hasMatch() ? p.captured(2) : b.captured(1));
        sum += value;
        if (kind == u"armor")
            armourPart += value;
        else if (kind == u"shield")
            shieldPart += value;
        else if (kind.contains(u"natural"))
            natural += value;
        else if (kind == u"dex")
            dex += value;
        else if (kind.contains(u"dodge"))
            dodge += value;
    }
    if (sum != total)
        faults << QStringLiteral("armour class %1 where its parts add up to %2").arg(total).arg(sum);
    if (armour && armour->row && armourPart != armour->row->ArmorBonus + armour->enhancement)
        faults << QStringLiteral("%1 gives +%2 armor, not +%3").arg(armour->name).arg(armourPart).arg(armour->row->ArmorBonus + armour->enhancement);
    if (shield && shield->row && shieldPart != shield->row->ArmorBonus + shield->enhancement)
        faults << QStringLiteral("%1 gives +%2 shield, not +%3").arg(shield->name).arg(shieldPart).arg(shield->row->ArmorBonus + shield->enhancement);
    const int limit = maxDexterity(armour, shield);
    int dueDex = abilityModifier(CurrentNPC.Stats.Dex);
    if (limit != -99)
        dueDex = std::min(dueDex, limit);
    if (dex != dueDex)
        faults << QStringLiteral("armour class has %1 Dex where %2 is due (Dex %3, max Dex %4)")
                      .arg(dex).arg(dueDex).arg(CurrentNPC.Stats.Dex).arg(limit);
    if (CurrentNPC.MaxDex != limit)
        faults << QStringLiteral("max Dex %1, not %2").arg(CurrentNPC.MaxDex).arg(limit);
    const int touch = total - armourPart - shieldPart - natural;
    if (m.captured(2).toInt() != touch)
        faults << QStringLiteral("touch armour class %1, not %2").arg(m.captured(2)).arg(touch);
    const int flatFooted = uncannyDodge(c) ? total : total - std::max(0, dex) - dodge;
    if (m.captured(3).toInt() != flatFooted)
        faults << QStringLiteral("flat-footed armour class %1, not %2").arg(m.captured(3)).arg(flatFooted);
}

// The armour check penalty of a skill in the skill line; 0 when it shows none,
// nullopt when the skill is not shown.
std::optional<int> shownPenalty(const QString& skills, const char* skill)
{
    const QRegularExpression entry(QStringLiteral("(?:^|, )%1 [+-]\\d+[^,]*?\\(([^()]*)\\)(?:, |\\.?$)").arg(QLatin1String(skill)));
    const QRegularExpressionMatch m = entry.match(skills);
    if (!m.hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch acp = QRegularExpression(QStringLiteral("(-\\d+) acp")).match(m.captured(1));
    return acp.hasMatch() ? acp.captured(1).toInt() : 0;
}

void checkArmourCheckPenalty(const clsCreature& record, const std::optional<Worn>& armour,
                             const std::optional<Worn>& shield, QStringList& faults)
{
    const int due = checkPenalty(armour, shield);
    const int held = CurrentNPC.ACP == -99 ? 0 : CurrentNPC.ACP;
    if (held != due)
        faults << QStringLiteral("armour check penalty %1, not %2").arg(held).arg(due);
    const QString skills = plain(record.skills);
    for (const char* skill : {"Balance", "Climb", "Escape Artist", "Hide", "Jump", "Move Silently", "Sleight of Hand",
                              "Tumble", "Swim"}) {
        const std::optional<int> shown = shownPenalty(skills, skill);
        const int skillDue = QLatin1String(skill) == u"Swim" ? 2 * due : due;
        if (shown && *shown != skillDue)
            faults << QStringLiteral("%1 shows %2 acp, not %3").arg(QLatin1String(skill)).arg(*shown).arg(skillDue);
    }
}

void checkInitiative(const clsCreature& record, QStringList& faults)
{
    const int due = abilityModifier(CurrentNPC.Stats.Dex) + (took("Improved Initiative") ? 4 : 0);
    const QString shown = plain(record.Initiative).section(u' ', 0, 0);
    if (shown.toInt() != due)
        faults << QStringLiteral("initiative %1, not %2").arg(plain(record.Initiative)).arg(due);
}

// ---- Weapons ----

const WeaponRecord* weaponRow(const QString& baseName)
{
    for (const WeaponRecord& row : WeaponData) {
        if (row.DisplayName.compare(baseName, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

bool tookFor(const char* feat, const QString& weapon)
{
    for (const NPCFeat& f : CurrentNPC.Feats) {
        if (f.FeatName.compare(QLatin1String(feat), Qt::CaseInsensitive) == 0
            && f.FeatDetail.compare(weapon, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The weapons a class is proficient with beyond its groups ("Simple", "Martial").
struct WeaponProficiency {
    const char* owner; // a class or a race
    const char* groups;
    const char* weapons;
};

const WeaponProficiency Proficiencies[] = {
    {"Barbarian", "Simple:Martial", ""},
    {"Bard", "Simple", "Longsword:Rapier:Sap:Short Sword:Shortbow:Whip"},
    {"Cleric", "Simple", ""},
    {"Druid", "", "Club:Dagger:Dart:Quarterstaff:Scimitar:Sickle:Shortspear:Sling:Spear"},
    {"Fighter", "Simple:Martial", ""},
    {"Monk", "", "Club:Light Crossbow:Heavy Crossbow:Dagger:Handaxe:Javelin:Kama:Nunchaku:Quarterstaff:Sai:Shuriken:Siangham:Sling"},
    {"Paladin", "Simple:Martial", ""},
    {"Ranger", "Simple:Martial", ""},
    {"Rogue", "Simple", "Hand Crossbow:Rapier:Sap:Shortbow:Short Sword"},
    {"Sorcerer", "Simple", ""},
    {"Wizard", "", "Club:Dagger:Heavy Crossbow:Light Crossbow:Quarterstaff"},
    {"Emberhold Warden", "Simple:Martial", ""},
    {"Roadwarden Scout", "Simple:Martial", ""},
    {"Elf", "", "Longsword:Rapier:Longbow:Composite Longbow:Shortbow:Composite Shortbow"},
};

// Weapon familiarity: a race's own exotic weapons are martial weapons to it.
const struct {
    const char* race;
    const char* weapons;
} Familiarity[] = {
    {"Dwarf", "Dwarven Waraxe:Dwarven Urgrosh"},
    {"Gnome", "Gnome Hooked Hammer"},
};

bool familiar(const RulesCase& c, const QString& weapon)
{
    return std::any_of(std::begin(Familiarity), std::end(Familiarity), [&](const auto& f) {
        return c.race.compare(QLatin1String(f.race), Qt::CaseInsensitive) == 0
               && QString::fromLatin1(f.weapons).split(u':').contains(weapon, Qt::CaseInsensitive);
    });
}

// A race of the rules folder's own is proficient with the exotic weapons of its
// "EWP" tag; a race with weapon familiarity treats them as martial instead.
bool raceProficientByTag(const RulesCase& c, const QString& weapon)
{
    const QString tag = TagValue(GetTraitBackGround(c.race, QStringLiteral("Race")), QStringLiteral("EWP"));
    return !familiar(c, weapon) && tag.trimmed().toLower().contains(u':' + weapon.trimmed().toLower() + u':');
}

// The weapon's group ("Simple", "Martial", "Exotic") to the character's race.
QString weaponGroup(const RulesCase& c, const QString& weapon, const WeaponRecord& row)
{
    return familiar(c, weapon) ? QStringLiteral("Martial") : row.Column1;
}

bool proficient(const RulesCase& c, const QString& weapon, const WeaponRecord& row)
{
    if (weapon.compare(QLatin1String("Unarmed Strike"), Qt::CaseInsensitive) == 0)
        return true;
    if (raceProficientByTag(c, weapon))
        return true;
    QStringList owners = {c.race};
    for (const ClassLevel& cl : c.classes)
        owners << cl.name;
    const QString group = weaponGroup(c, weapon, row);
    for (const WeaponProficiency& p : Proficiencies) {
        if (!owners.contains(QLatin1String(p.owner), Qt::CaseInsensitive))
            continue;
        if (QString::fromLatin1(p.groups).split(u':').contains(group, Qt::CaseInsensitive)
            || QString::fromLatin1(p.weapons).split(u':').contains(weapon, Qt::CaseInsensitive))
            return true;
    }
    // The War domain gives proficiency with the deity's weapon, in which it gives Weapon Focus.
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.Domains.contains(QLatin1String("War"), Qt::CaseInsensitive) && tookFor("Weapon Focus", weapon))
            return true;
    }
    return tookFor("Exotic Weapon Proficiency", weapon) || tookFor("Martial Weapon Proficiency", weapon)
           || (row.Column1 == u"Simple" && took("Simple Weapon Proficiency"));
}

// A weapon the game master picked on the weapon designer, which the
// character carries proficient or not.
bool picked(const QString& weapon)
{
    return std::any_of(WeaponChoices.begin(), WeaponChoices.end(),
                       [&](const WeaponChoice& choice) { return choice.Text.compare(weapon, Qt::CaseInsensitive) == 0; });
}

// The quality of a weapon by its shown name: enhancement and masterwork.
void quality(const QString& name, int& enhancement, bool& masterwork)
{
    static const QRegularExpression marks(QStringLiteral("^(?:mwk |\\+(\\d+) )|(?: mw| \\+(\\d+))$"));
    enhancement = 0;
    masterwork = false;
    for (auto m = marks.globalMatch(name); m.hasNext();) {
        const QRegularExpressionMatch mark = m.next();
        masterwork = true;
        enhancement = std::max({enhancement, mark.captured(1).toInt(), mark.captured(2).toInt()});
    }
}

// The enhancement of an amulet of mighty fists on unarmed strikes.
int mightyFists()
{
    static const QRegularExpression amulet(QStringLiteral("amulet of mighty fists \\+(\\d)"), QRegularExpression::CaseInsensitiveOption);
    for (const Possession& item : CurrentNPC.Possessions) {
        const QRegularExpressionMatch m = amulet.match(plain(item.Name));
        if (m.hasMatch())
            return m.captured(1).toInt();
    }
    return 0;
}

QString signedText(int n) { return (n >= 0 ? QStringLiteral("+") : QString()) + QString::number(n); }

enum class Hand { Single, Primary, Off };

struct Expected {
    int attack = 0;
    int damage = 0;
    QString critical;
};

// A manufactured weapon's first attack bonus, damage bonus and critical text,
// as the d20 rules make them; the primary and off hand of two-weapon fighting
// with a light off-hand weapon take -2, the off hand half the Strength bonus;
// a Strength penalty counts in full in either hand and with both hands; a
// weapon the character is not proficient with takes -4 on the attack.
std::optional<Expected> expectedAttack(const RulesCase& c, const NPCWeapon& w, Hand hand, QStringList& faults)
{
    const WeaponRecord* row = weaponRow(w.BaseName);
    if (!row) {
        faults << QStringLiteral("%1 is in no weapon table").arg(w.BaseName);
        return std::nullopt;
    }
    const bool ranged = row->Category == u"ranged";
    const bool unarmed = row->Category.contains(u"unarmed");
    const QString base = row->DisplayName.toLower();
    const int str = abilityModifier(CurrentNPC.Stats.Str);
    const int dex = abilityModifier(CurrentNPC.Stats.Dex);
    int enhancement = 0;
    bool masterwork = false;
    quality(plain(w.Name), enhancement, masterwork);
    if (unarmed)
        enhancement = std::max(enhancement, mightyFists());

    const bool finessable = row->Category == u"light melee" || unarmed || base == u"rapier" || base == u"whip" || base == u"spiked chain";
    int ability = ranged ? dex : str;
    if (!ranged && finessable && took("Weapon Finesse"))
        ability = std::max(str, dex);
    const bool thrownOrSling = ranged && (row->Tags.contains(u"thrown", Qt::CaseInsensitive) || base.contains(u"sling"));
    Expected e;
    e.attack = CurrentNPC.BAB + ability + std::max(enhancement, masterwork ? 1 : 0) + CurrentNPC.SizeModifier;
    e.attack += (tookFor("Weapon Focus", row->DisplayName) ? 1 : 0) + (tookFor("Greater Weapon Focus", row->DisplayName) ? 1 : 0);
    if (c.race.compare(QLatin1String("Halfling"), Qt::CaseInsensitive) == 0 && thrownOrSling)
        e.attack += 1;
    if (hand != Hand::Single)
        e.attack -= 2;
    if (!proficient(c, row->DisplayName, *row))
        e.attack -= 4;

    int strength = str; // one-handed and light weapons, thrown weapons and slings
    if (hand == Hand::Off)
        strength = str > 0 ? str / 2 : str;
    else if (row->Category == u"two handed melee" && str > 0)
        strength = str * 3 / 2;
    else if (ranged && base.contains(u"crossbow"))
        strength = 0;
    else if (ranged && base.contains(u"bow"))
        strength = str < 0 && !base.contains(u"composite") ? str : 0;
    e.damage = strength + enhancement;
    e.damage += (tookFor("Weapon Specialization", row->DisplayName) ? 2 : 0)
                + (tookFor("Greater Weapon Specialization", row->DisplayName) ? 2 : 0);

    int threat = std::max<int>(1, row->ThreatRange);
    if (tookFor("Improved Critical", row->DisplayName))
        threat *= 2;
    QStringList critical;
    if (threat > 1)
        critical << QStringLiteral("%1-20").arg(21 - threat);
    if (row->CritMultiplier.toInt() > 2)
        critical << u'x' + row->CritMultiplier;
    e.critical = critical.join(u'/');
    return e;
}

// One weapon's attack text: "+1 Longsword +12/+7 (1d8+5/19-20)".
struct ShownAttack {
    QStringList bonuses;
    QString dice;
    int damage = 0;
    QString critical;
};

std::optional<ShownAttack> readAttack(const QString& shown)
{
    static const QRegularExpression text(
        QStringLiteral("^(.*) ([+-]\\d+(?:/[+-]\\d+)*)\\s.*\\((\\d+d\\d+|\\d+)([+-]\\d+)?(?:/([^)]*))?\\)$"));
    const QRegularExpressionMatch m = text.match(shown.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return ShownAttack{m.captured(2).split(u'/'), m.captured(3), m.captured(4).toInt(), m.captured(5)};
}

void compare(const NPCWeapon& w, const Expected& e, const ShownAttack& shown, QStringList& faults)
{
    const QString what = plain(w.Name);
    if (shown.bonuses.front().toInt() != e.attack)
        faults << QStringLiteral("%1 attacks at %2, not %3").arg(what, shown.bonuses.front(), signedText(e.attack));
    if (shown.damage != e.damage)
        faults << QStringLiteral("%1 deals %2%3, not %2%4").arg(what, shown.dice, signedText(shown.damage), signedText(e.damage));
    if (shown.critical != e.critical)
        faults << QStringLiteral("%1 threatens \"%2\", not \"%3\"").arg(what, shown.critical, e.critical);
}

void checkAttacks(const RulesCase& c, const clsCreature& record, QStringList& faults)
{
    const QStringList shown = plain(record.attack).split(QStringLiteral(" or "), Qt::SkipEmptyParts);
    int i = 0;
    for (const NPCWeapon& w : CurrentNPC.WeaponItems) {
        if (w.Name.isEmpty())
            continue;
        if (i >= shown.size()) {
            faults << QStringLiteral("%1 has no single attack").arg(w.Name);
            break;
        }
        // A natural attack of the weapon table (a monk's unarmed strike) is checked as its weapon.
        const WeaponRecord* row = weaponRow(w.BaseName);
        const bool checked = w.Natural == 0 || row;
        if (row && !proficient(c, row->DisplayName, *row) && !picked(row->DisplayName))
            faults << QStringLiteral("carries %1 without proficiency").arg(w.Name);
        const std::optional<ShownAttack> text = readAttack(shown[i]);
        if (checked && !text)
            faults << QStringLiteral("attack \"%1\" does not read").arg(shown[i]);
        else if (checked) {
            if (const std::optional<Expected> e = expectedAttack(c, w, Hand::Single, faults))
                compare(w, *e, *text, faults);
        }
        ++i;
    }
}

const NPCWeapon* weaponShown(const QString& text)
{
    for (const NPCWeapon& w : CurrentNPC.WeaponItems) {
        if (!w.Name.isEmpty() && text.trimmed().startsWith(plain(w.Name) + u' '))
            return &w;
    }
    return nullptr;
}

// The name a weapon is bought under: "+1 Longbow (10 +1 arrows)" is the
// possession of "+1 Longbow with +1 arrows".
QString boughtName(const QString& name, const char* ammunitionMark)
{
    const QString text = plain(name);
    const qsizetype mark = text.indexOf(QLatin1String(ammunitionMark));
    return mark < 0 ? text : text.left(mark);
}

// Every manufactured weapon the block attacks with is among its possessions,
// one possession for each.
void checkWeaponsOwned(QStringList& faults)
{
    QStringList bought;
    for (const Possession& item : CurrentNPC.Possessions) {
        if (item.Category == u"Weapons")
            bought << boughtName(item.Name, " (");
    }
    for (const NPCWeapon& w : CurrentNPC.WeaponItems) {
        if (w.Name.isEmpty() || w.Natural != 0 || w.Category.contains(QStringLiteral("unarmed"), Qt::CaseInsensitive))
            continue;
        if (!bought.removeOne(boughtName(w.Name, " with ")))
            faults << QStringLiteral("attacks with %1, which is not among its possessions").arg(plain(w.Name));
    }
}

// The War domain's Weapon Focus with the deity's weapon, carried or not.
bool warDomainFocus(const NPCFeat& f)
{
    const bool war = std::any_of(CurrentNPC.ClassSlots.begin(), CurrentNPC.ClassSlots.end(), [](const ClassSlot& slot) {
        return slot.Domains.contains(QLatin1String(":War:"), Qt::CaseInsensitive);
    });
    const QString weapon = CurrentNPC.DeityWeapon.isEmpty() ? QStringLiteral("Heavy Mace") : CurrentNPC.DeityWeapon;
    return war && f.FeatName == u"Weapon Focus" && f.FeatDetail == weapon;
}

// A weapon feat names a weapon the character carries; Exotic Weapon
// Proficiency an exotic weapon to the character's race.
void checkWeaponFeats(const RulesCase& c, QStringList& faults)
{
    static const QStringList weaponFeats = {"Weapon Focus", "Greater Weapon Focus", "Weapon Specialization",
                                            "Greater Weapon Specialization", "Improved Critical", "Rapid Reload"};
    for (const NPCFeat& f : CurrentNPC.Feats) {
        const WeaponRecord* row = weaponRow(f.FeatDetail);
        if (f.FeatName == u"Exotic Weapon Proficiency" && row
            && (weaponGroup(c, f.FeatDetail, *row) != u"Exotic" || raceProficientByTag(c, f.FeatDetail)))
            faults << QStringLiteral("has %1 (%2), not an exotic weapon to a %3").arg(f.FeatName, f.FeatDetail, c.race);
        if (!weaponFeats.contains(f.FeatName, Qt::CaseInsensitive) || warDomainFocus(f))
            continue;
        const bool carried = std::any_of(CurrentNPC.WeaponItems.begin(), CurrentNPC.WeaponItems.end(), [&](const NPCWeapon& w) {
            return !w.Name.isEmpty() && w.BaseName.compare(f.FeatDetail, Qt::CaseInsensitive) == 0;
        });
        if (!carried)
            faults << QStringLiteral("has %1 (%2) but carries no %2").arg(f.FeatName, f.FeatDetail);
    }
}

// One attack per five points of base attack, at most four.
int iterativeAttacks() { return CurrentNPC.BAB < 1 ? 1 : std::min(4, (CurrentNPC.BAB - 1) / 5 + 1); }

// Two-weapon fighting: both hands at -2 with a light off-hand weapon, the
// primary hand's attacks by base attack, the off hand's one and one more
// with each of Improved and Greater Two-Weapon Fighting.
void checkTwoWeapons(const RulesCase& c, const clsCreature& record, QStringList& faults)
{
    const int primaryCount = iterativeAttacks();
    const int offCount = 1 + (took("Improved Two-Weapon Fighting") ? 1 : 0) + (took("Greater Two-Weapon Fighting") ? 1 : 0);
    for (const QString& option : plain(record.Melee).split(QStringLiteral(" or "), Qt::SkipEmptyParts)) {
        if (!option.contains(QStringLiteral(" and ")))
            continue;
        const QString hands[] = {option.section(QStringLiteral(" and "), 0, 0), option.section(QStringLiteral(" and "), 1)};
        for (int k = 0; k < 2; ++k) {
            const NPCWeapon* w = weaponShown(hands[k]);
            const std::optional<ShownAttack> text = readAttack(hands[k]);
            if (!w || !text) {
                faults << QStringLiteral("two-weapon attack \"%1\" does not read").arg(hands[k]);
                continue;
            }
            const std::optional<Expected> e = expectedAttack(c, *w, k == 0 ? Hand::Primary : Hand::Off, faults);
            if (!e)
                continue;
            compare(*w, *e, *text, faults);
            const int count = k == 0 ? primaryCount : std::min(offCount, primaryCount);
            if (text->bonuses.size() != count)
                faults << QStringLiteral("%1 in the %2 hand attacks %3 times, not %4")
                              .arg(plain(w->Name), QLatin1String(k == 0 ? "primary" : "off"))
                              .arg(text->bonuses.size())
                              .arg(count);
        }
    }
}

// A crossbow reloaded with a move action shoots once a round; Rapid Reload
// makes reloading a light or hand crossbow a free action.
bool shootsOnceARound(const WeaponRecord& row)
{
    const QString name = row.DisplayName.toLower();
    if (!name.contains(u"crossbow") || name.contains(u"repeating"))
        return false;
    return name.contains(u"heavy") || !tookFor("Rapid Reload", row.DisplayName);
}

// Every plain full attack (one weapon, no flurry or Rapid Shot) has one
// attack per five points of base attack, at most four; a crossbow loaded
// once a round has one.
void checkIteratives(const clsCreature& record, QStringList& faults)
{
    static const QRegularExpression bonuses(QStringLiteral("^[+-]\\d+(?:/[+-]\\d+)*$"));
    const QString full = plain(record.Melee) + QStringLiteral(" or ") + plain(record.Ranged);
    for (const QString& option : full.split(QStringLiteral(" or "), Qt::SkipEmptyParts)) {
        if (option.contains(QStringLiteral(" and ")) || option.contains(QStringLiteral("flurry"))
            || option.contains(QStringLiteral(" rapid shot ")) || option.contains(QStringLiteral(" - ")))
            continue;
        const NPCWeapon* weapon = weaponShown(option);
        const WeaponRecord* row = weapon ? weaponRow(weapon->BaseName) : nullptr;
        const int count = row && shootsOnceARound(*row) ? 1 : iterativeAttacks();
        // The last run of bonuses before the damage: "+1 Longbow with +1 arrows +12/+7 (1d8+1/x3)".
        QString line;
        for (const QString& word : option.section(QStringLiteral(" ("), 0, 0).split(u' ', Qt::SkipEmptyParts)) {
            if (bonuses.match(word).hasMatch())
                line = word;
        }
        if (line.isEmpty())
            continue;
        const QStringList attacks = line.split(u'/');
        bool stepsOfFive = attacks.size() == count;
        for (int k = 1; k < attacks.size(); ++k)
            stepsOfFive = stepsOfFive && attacks[k].toInt() == attacks[0].toInt() - 5 * k;
        if (!stepsOfFive)
            faults << QStringLiteral("full attack \"%1\" where base attack %2 gives %3 attacks").arg(option).arg(CurrentNPC.BAB).arg(count);
    }
}

// Rapid Shot: beside the plain full attack of every ranged weapon that can
// make one, one more attack at the first bonus, every attack at -2, the
// damage and critical unchanged.
void checkRapidShot(const RulesCase& c, const clsCreature& record, QStringList& faults)
{
    const QStringList options = plain(record.Ranged).split(QStringLiteral(" or "), Qt::SkipEmptyParts);
    for (const NPCWeapon& w : CurrentNPC.WeaponItems) {
        const WeaponRecord* row = weaponRow(w.BaseName);
        if (w.Natural != 0 || !row || row->Category != u"ranged")
            continue;
        const QString name = plain(w.Name);
        QStringList rapidShots;
        for (const QString& option : options) {
            if (option.startsWith(name + u' ') && option.contains(QStringLiteral(" rapid shot ")))
                rapidShots << option;
        }
        const bool due = took("Rapid Shot") && !shootsOnceARound(*row);
        if (rapidShots.size() != (due ? 1 : 0)) {
            faults << QStringLiteral("%1 has %2 Rapid Shot options, not %3").arg(name).arg(rapidShots.size()).arg(due ? 1 : 0);
            continue;
        }
        if (!due)
            continue;
        const std::optional<ShownAttack> shown = readAttack(rapidShots.front());
        std::optional<Expected> e = expectedAttack(c, w, Hand::Single, faults);
        if (!shown || !e) {
            faults << QStringLiteral("Rapid Shot \"%1\" does not read").arg(rapidShots.front());
            continue;
        }
        e->attack -= 2;
        compare(w, *e, *shown, faults);
        const QStringList& bonuses = shown->bonuses;
        bool extraAtFirst = bonuses.size() == iterativeAttacks() + 1;
        for (int k = 1; extraAtFirst && k < bonuses.size(); ++k)
            extraAtFirst = bonuses[k].toInt() == bonuses[0].toInt() - 5 * (k - 1);
        if (!extraAtFirst)
            faults << QStringLiteral("Rapid Shot \"%1\" where base attack %2 gives %3 attacks, the first twice")
                          .arg(rapidShots.front()).arg(CurrentNPC.BAB).arg(iterativeAttacks() + 1);
    }
}

} // namespace combat

bool ProficientWith(const RulesCase& character, const QString& weapon)
{
    const WeaponRecord* row = combat::weaponRow(weapon);
    return row && combat::proficient(character, row->DisplayName, *row);
}

QStringList CombatFaults(const RulesCase& character)
{
    using namespace combat;
    const clsCreature& record = *CreatureRecord(CreatureIndex);
    const std::optional<Worn> armour = worn("Armor");
    QStringList faults;
    const std::optional<Worn> shield = carriedShield(character, faults);
    for (const std::optional<Worn>* w : {&armour, &shield}) {
        if (*w && !(*w)->row)
            faults << QStringLiteral("%1 is in no armour table").arg((*w)->name);
    }
    checkAllowed(character, armour, shield, faults);
    checkShieldHand(shield, faults);
    checkArmourClass(character, record, armour, shield, faults);
    checkArmourCheckPenalty(record, armour, shield, faults);
    checkInitiative(record, faults);
    checkAttacks(character, record, faults);
    checkWeaponsOwned(faults);
    checkWeaponFeats(character, faults);
    checkTwoWeapons(character, record, faults);
    checkIteratives(record, faults);
    checkRapidShot(character, record, faults);
    return faults;
}
