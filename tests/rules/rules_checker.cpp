#include "tests/rules/rules_checker.h"

#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/text_data_store.h"
#include "equipment/aspects.h"
#include "platform/forms/text_box.h"
#include "spells/spell_choice.h"
#include "spells/spell_tables.h"
#include "startup/rule_tables/deities.h"
#include "startup/main_window/qx_main.h"
#include "startup/rule_tables/feat_table.h"
#include "tests/rules/caster_tables.h"
#include "tests/rules/combat_checker.h"
#include "tests/rules/companion_checker.h"
#include "tests/rules/d20_rules.h"
#include "tests/rules/gear_checker.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

int modifier(int score) { return score / 2 - 5; }

QString signedNumber(int n) { return (n >= 0 ? QStringLiteral("+") : QString()) + QString::number(n); }

struct Character {
    const RulesCase& rules;
    int level = 0;
    std::vector<std::pair<const ClassRules*, int>> classes;

    explicit Character(const RulesCase& c)
        : rules(c)
    {
        for (const ClassLevel& cl : c.classes) {
            classes.emplace_back(&classRules(cl.name), cl.level);
            level += cl.level;
        }
    }
    int classLevel(const QString& name) const
    {
        for (const auto& [cls, n] : classes) {
            if (cls->name.compare(name, Qt::CaseInsensitive) == 0)
                return n;
        }
        return 0;
    }
};

bool hasFeat(const QString& name)
{
    return std::any_of(CurrentNPC.Feats.begin(), CurrentNPC.Feats.end(),
                       [&](const NPCFeat& f) { return f.FeatName.compare(name, Qt::CaseInsensitive) == 0; });
}

QString featList()
{
    QStringList names;
    for (const NPCFeat& feat : CurrentNPC.Feats)
        names << feat.FeatName + (feat.FeatDetail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(feat.FeatDetail));
    return names.join(QStringLiteral(", "));
}

int abilityScore(const QString& name)
{
    const AbilityScores& s = CurrentNPC.Stats;
    const QString a = name.toLower();
    return a == u"str" ? s.Str : a == u"dex" ? s.Dex : a == u"con" ? s.Con : a == u"int" ? s.Int : a == u"wis" ? s.Wis : s.Cha;
}

// ---- Class line, hit dice, base attack, saves, grapple, speed, alignment ----

void checkClasses(const Character& c, const clsCreature& record, QStringList& faults)
{
    QStringList line;
    QStringList shortLine;
    for (const auto& [cls, n] : c.classes) {
        line << cls->name + u' ' + QString::number(n);
        shortLine << cls->shortName + QString::number(n);
    }
    if (record.NPCClass != line.join(u'/'))
        faults << QStringLiteral("class line \"%1\", not \"%2\"").arg(record.NPCClass, line.join(u'/'));
    if (record.NPCClass_Short != shortLine.join(u'/'))
        faults << QStringLiteral("short class list \"%1\", not \"%2\"").arg(record.NPCClass_Short, shortLine.join(u'/'));

    QStringList dice;
    for (const auto& [cls, n] : c.classes)
        dice << QStringLiteral("%1d%2").arg(n).arg(cls->hitDie);
    QStringList slotDice;
    for (int i = 0; i < 8; ++i) {
        if (CurrentNPC.ClassSlots[i].inUse())
            slotDice << CurrentNPC.ClassSlots[i].HitDice;
    }
    if (slotDice != dice)
        faults << QStringLiteral("hit dice %1, not %2").arg(slotDice.join(u' '), dice.join(u' '));
}

int saveExtras(const char* aspect, const char* feat)
{
    int extra = 0;
    for (const AspectEntry& entry : Aspects) {
        if (entry.Target.compare(QLatin1String(aspect), Qt::CaseInsensitive) == 0
            || entry.BonusType.compare(QLatin1String(aspect), Qt::CaseInsensitive) == 0)
            extra += entry.Value;
    }
    return extra + (hasFeat(QLatin1String(feat)) ? 2 : 0);
}

// The grapple modifier of a size, as the block names it (a template may change it).
int grappleSizeModifier(const QString& size)
{
    const std::pair<const char*, int> sizes[] = {{"Fine", -16}, {"Diminutive", -12}, {"Tiny", -8},
                                                 {"Small", -4}, {"Medium", 0},       {"Large", 4},
                                                 {"Huge", 8},   {"Gargantuan", 12},  {"Colossal", 16}};
    for (const auto& [name, modifier] : sizes) {
        if (size.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return modifier;
    }
    return 0;
}

void checkCombatNumbers(const Character& c, const clsCreature& record, QStringList& faults)
{
    int bab = 0, fort = 0, reflex = 0, will = 0;
    for (const auto& [cls, n] : c.classes) {
        bab += cls->attackAt(n);
        fort += cls->saveAt(cls->fort, n);
        reflex += cls->saveAt(cls->reflex, n);
        will += cls->saveAt(cls->will, n);
    }
    if (CurrentNPC.BAB != bab)
        faults << QStringLiteral("base attack %1, not %2").arg(CurrentNPC.BAB).arg(bab);
    const struct {
        const char* name;
        int shown, due;
    } saves[] = {{"Fort", CurrentNPC.Saves.Fort.Value, fort + saveExtras("Fort", "Great Fortitude")},
                 {"Ref", CurrentNPC.Saves.Reflex.Value, reflex + saveExtras("Ref", "Lightning Reflexes")},
                 {"Will", CurrentNPC.Saves.Will.Value, will + saveExtras("Will", "Iron Will")}};
    for (const auto& save : saves) {
        if (save.shown != save.due)
            faults << QStringLiteral("base %1 save %2, not %3").arg(QLatin1String(save.name)).arg(save.shown).arg(save.due);
    }
    const int grapple = bab + modifier(CurrentNPC.Stats.Str) + grappleSizeModifier(record.msize)
                        + (hasFeat(QStringLiteral("Improved Grapple")) ? 4 : 0);
    if (record.grapple != signedNumber(grapple))
        faults << QStringLiteral("grapple %1, not %2").arg(record.grapple, signedNumber(grapple));
}

// The worn armour's weight: 0 none or light, 2 medium, 3 heavy.
int armourWeight()
{
    static const char* const heavy[] = {"full plate", "half-plate", "banded mail", "splint mail"};
    static const char* const medium[] = {"hide", "scale mail", "chainmail", "breastplate"};
    for (const NPCArmor& item : CurrentNPC.ArmorItems) {
        if (item.Type.compare(QLatin1String("armor"), Qt::CaseInsensitive) != 0)
            continue;
        const QString name = item.Name.toLower();
        for (const char* h : heavy) {
            if (name.contains(QLatin1String(h)))
                return 3;
        }
        for (const char* m : medium) {
            if (name.contains(QLatin1String(m)))
                return 2;
        }
    }
    return 0;
}

bool wearsArmourOrShield()
{
    for (const NPCArmor& item : CurrentNPC.ArmorItems) {
        const QString type = item.Type.trimmed().toLower();
        if ((type == u"armor" && !item.Name.contains(QLatin1String("bracers"), Qt::CaseInsensitive)) || type == u"shield")
            return true;
    }
    return false;
}

void checkSpeed(const Character& c, const clsCreature& record, QStringList& faults)
{
    const RaceRules& race = raceRules(c.rules.race);
    const int weight = armourWeight();
    int speed = race.speed;
    if (c.classLevel(QStringLiteral("Barbarian")) > 0 && weight < 3)
        speed += 10;
    const int monk = c.classLevel(QStringLiteral("Monk"));
    if (monk >= 3 && !wearsArmourOrShield())
        speed += 10 * (std::min(monk, 18) / 3);
    if (c.classLevel(QStringLiteral("Roadwarden Scout")) > 0)
        speed += 10;
    for (const Possession& item : CurrentNPC.Possessions) {
        if (item.Name.contains(QLatin1String("boots of striding and springing"), Qt::CaseInsensitive))
            speed += 10;
    }
    // Medium and heavy armour slow the speed with its bonuses.
    static const QHash<int, int> slowed = {{20, 15}, {30, 20}, {40, 30}, {50, 35}, {60, 40}, {70, 50}, {80, 55}, {90, 60}, {100, 70}};
    if (weight >= 2 && !race.keepsSpeedInArmour)
        speed = slowed.value(speed, speed);
    const QRegularExpressionMatch shown = QRegularExpression(QStringLiteral("^\\s*(\\d+) ft\\.")).match(record.speed);
    if (!shown.hasMatch() || shown.captured(1).toInt() != speed)
        faults << QStringLiteral("speed \"%1\", not %2 ft.").arg(record.speed).arg(speed);
}

// The alignment descriptor of a spell as the spell list gives it.
QString spellAlignment(const QString& spell)
{
    for (const SpellTableEntry& entry : SpellTable) {
        if (entry.SpellName.compare(spell, Qt::CaseInsensitive) == 0)
            return entry.Alignment;
    }
    return {};
}

// An alignment abbreviation is lawful or chaotic by its first letter, good or
// evil by its last ("N" is neither).
bool leans(const QString& alignment, QChar letter)
{
    if (alignment.size() != 2)
        return false;
    return (letter == u'L' || letter == u'C' ? alignment.front() : alignment.back()) == letter;
}

// Good and Evil, Law and Chaos oppose each other.
bool opposes(const QString& alignment, const QString& descriptor)
{
    return (descriptor == u"Good" && leans(alignment, u'E')) || (descriptor == u"Evil" && leans(alignment, u'G'))
           || (descriptor == u"Law" && leans(alignment, u'C')) || (descriptor == u"Chaos" && leans(alignment, u'L'));
}

const StringSextet* deityRow(const QString& name)
{
    for (const StringSextet& deity : DeityTable) {
        if (deity.Text1.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &deity;
    }
    return nullptr;
}

// A cleric's deity accepts the cleric's alignment (it is one step from the
// deity's own at most), and the deity's weapon is one the deity favours.
void checkDeity(const Character& c, QStringList& faults)
{
    if (c.classLevel(QStringLiteral("Cleric")) == 0 || CurrentNPC.Deity.isEmpty())
        return;
    const StringSextet* deity = deityRow(CurrentNPC.Deity);
    if (!deity) {
        faults << QStringLiteral("no deity %1").arg(CurrentNPC.Deity);
        return;
    }
    if (!deity->Text6.contains(u':' + CurrentNPC.Alignment + u':'))
        faults << QStringLiteral("a %1 cleric of %2, who accepts %3").arg(CurrentNPC.Alignment, deity->Text1, deity->Text6);
    if (!deity->Text4.contains(u':' + CurrentNPC.DeityWeapon + u':'))
        faults << QStringLiteral("%1 favours %2, not %3").arg(deity->Text1, deity->Text4, CurrentNPC.DeityWeapon);
}

// Items of an alignment: no good character carries an evil one, no evil
// character a good one.
void checkAlignedItems(QStringList& faults)
{
    static const struct {
        const char* item;
        const char* alignment;
    } aligned[] = {{"Robe of Bones", "Evil"},
                   {"Mantle of Faith", "Good"},
                   {"Silver holy symbol", "Good"},
                   {"Silver unholy symbol", "Evil"}};
    for (const Possession& possession : CurrentNPC.Possessions) {
        for (const auto& item : aligned) {
            if (possession.Name.contains(QLatin1String(item.item), Qt::CaseInsensitive)
                && opposes(CurrentNPC.Alignment, QLatin1String(item.alignment)))
                faults << QStringLiteral("a %1 character carries the %2").arg(CurrentNPC.Alignment, QLatin1String(item.item));
        }
    }
}

void checkAlignment(const Character& c, QStringList& faults)
{
    static const QStringList abbreviations = {"LG", "NG", "CG", "LN", "N", "CN", "LE", "NE", "CE"};
    if (!abbreviations.contains(CurrentNPC.Alignment))
        faults << QStringLiteral("alignment \"%1\"").arg(CurrentNPC.Alignment);
    for (const auto& [cls, n] : c.classes) {
        if (!cls->alignments.isEmpty() && !cls->alignments.contains(CurrentNPC.Alignment))
            faults << QStringLiteral("a %1 is %2").arg(cls->name, CurrentNPC.Alignment);
    }
    checkDeity(c, faults);
    checkAlignedItems(faults);
    // A cleric or druid casts no spell of an alignment opposed to its own.
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.ClassName != u"Cleric" && slot.ClassName != u"Druid")
            continue;
        for (const ClassSpell& spell : slot.Spells) {
            if (opposes(CurrentNPC.Alignment, spellAlignment(spell.SpellName)))
                faults << QStringLiteral("a %1 %2 has %3").arg(CurrentNPC.Alignment, slot.ClassName, spell.DisplayName);
        }
    }
}

// ---- Skills ----

// The skills a cleric's domains make class skills.
bool domainSkill(const QString& skill)
{
    static const struct {
        const char* domain;
        const char* skills;
    } grants[] = {{"Animal", ":Knowledge (Nature):"}, {"Plant", ":Knowledge (Nature):"}, {"Travel", ":Survival:"},
                  {"Trickery", ":Bluff:Disguise:Hide:"}};
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        for (const auto& grant : grants) {
            if (slot.Domains.contains(QLatin1String(grant.domain), Qt::CaseInsensitive)
                && QLatin1String(grant.skills).contains(u':' + skill + u':', Qt::CaseInsensitive))
                return true;
        }
        if (slot.Domains.contains(QLatin1String("Knowledge"), Qt::CaseInsensitive) && skill.startsWith(u"Knowledge"))
            return true;
    }
    return false;
}

// An ability score as the character's levels found it, before the items it
// bought raised it.
int scoreBeforeItems(const char* ability, int score)
{
    for (const AspectEntry& entry : Aspects) {
        if (entry.Target.compare(QLatin1String(ability), Qt::CaseInsensitive) == 0)
            score -= entry.Value;
    }
    return score;
}

// The class of each character level, in the order they are built.
std::vector<const ClassRules*> levelClasses(const Character& c)
{
    std::vector<const ClassRules*> levels;
    for (const auto& [cls, n] : c.classes)
        levels.insert(levels.end(), n, cls);
    return levels;
}

// Intelligence at first level: the gains of later levels and the items taken off.
int firstLevelIntelligence(const Character& c)
{
    const std::vector<const ClassRules*> levels = levelClasses(c);
    int intelligence = scoreBeforeItems("Int", CurrentNPC.Stats.Int);
    for (int level = 4; level <= int(levels.size()); level += 4)
        intelligence -= levels[level - 1]->abilityGain == u"Int" ? 1 : 0;
    return intelligence;
}

int pointsDue(const Character& c)
{
    const RaceRules& race = raceRules(c.rules.race);
    // Intelligence as each level found it.
    const std::vector<const ClassRules*> levels = levelClasses(c);
    int intelligence = firstLevelIntelligence(c);
    int total = 0;
    for (int level = 1; level <= int(levels.size()); ++level) {
        if (level % 4 == 0 && levels[level - 1]->abilityGain == u"Int")
            ++intelligence;
        const int points = std::max(1, levels[level - 1]->skillPoints + modifier(intelligence)) + race.extraSkillPoints;
        total += level == 1 ? 4 * points : points;
    }
    return total;
}

void checkSkills(const Character& c, QStringList& faults)
{
    int spent = 0;
    for (const NPCSkill& skill : CurrentNPC.Skills) {
        spent += skill.PointsSpent;
        if (skill.Ranks <= 0)
            continue;
        bool someClass = domainSkill(skill.SkillName);
        bool everyClass = true;
        for (const auto& [cls, n] : c.classes) {
            const bool listed = cls->isClassSkill(skill.SkillName);
            someClass = someClass || listed;
            everyClass = everyClass && listed;
        }
        const int limit = someClass ? c.level + 3 : (c.level + 3) / 2;
        if (skill.Ranks > limit)
            faults << QStringLiteral("%1 %2 ranks, more than %3").arg(skill.SkillName).arg(skill.Ranks).arg(limit);
        // A class rank costs 1 point, a cross-class rank 2; a skill of some of the
        // classes was bought either way.
        const int low = someClass ? skill.Ranks : 2 * skill.Ranks;
        const int high = everyClass ? skill.Ranks : 2 * skill.Ranks;
        if (skill.PointsSpent < low || skill.PointsSpent > high)
            faults << QStringLiteral("%1: %2 ranks for %3 points (%4 class skill)")
                          .arg(skill.SkillName)
                          .arg(skill.Ranks)
                          .arg(skill.PointsSpent)
                          .arg(someClass ? QStringLiteral("a") : QStringLiteral("no"));
    }
    const int due = pointsDue(c);
    if (spent + CurrentNPC.SkillPoints != due || CurrentNPC.SkillPoints > 1)
        faults << QStringLiteral("%1 skill points spent and %2 left, of %3").arg(spent).arg(CurrentNPC.SkillPoints).arg(due);
}

// The block's entry of a skill, such as "Survival +9 (+4 ranks, +3 wis, +2 nature sense)".
QString skillEntry(const clsCreature& record, const QString& skill)
{
    const QRegularExpression pattern(QStringLiteral("(^|, )(%1 [+-]\\d+( \\([^)]*\\))*)").arg(QRegularExpression::escape(skill)));
    return pattern.match(record.skills).captured(2);
}

int ranksOf(const QString& skill)
{
    int ranks = 0;
    for (const NPCSkill& held : CurrentNPC.Skills)
        ranks += held.SkillName == skill ? held.Ranks : 0;
    return ranks;
}

// What the skill line shows: skills that need training only with ranks, a
// druid's nature sense.
void checkSkillLine(const Character& c, const clsCreature& record, QStringList& faults)
{
    for (const NPCSkill& skill : CurrentNPC.Skills) {
        if (trainedOnly(skill.SkillName) && skill.Ranks <= 0 && !skillEntry(record, skill.SkillName).isEmpty())
            faults << QStringLiteral("%1 shown without ranks").arg(skill.SkillName);
    }
    if (c.classLevel(QStringLiteral("Druid")) > 0) {
        for (const QString skill : {QStringLiteral("Survival"), QStringLiteral("Knowledge (Nature)")}) {
            const QString entry = skillEntry(record, skill);
            const bool due = skill == u"Survival" || ranksOf(skill) > 0;
            if (due && !entry.contains(QLatin1String("+2 nature sense")))
                faults << QStringLiteral("no nature sense in \"%1\"").arg(entry.isEmpty() ? skill : entry);
        }
    }
}

// Jump by the speed the block shows: -12 up to 10 ft., -6 up to 20, 0 up to
// 30, then +4 for every further 10 ft. or part of them. Read from the
// entry's detail, so only where the block shows it.
void checkJump(const clsCreature& record, QStringList& faults)
{
    const QString entry = skillEntry(record, QStringLiteral("Jump"));
    const QRegularExpressionMatch shown = QRegularExpression(QStringLiteral("^\\s*(\\d+) ft\\.")).match(record.speed);
    if (!entry.contains(u'(') || !shown.hasMatch())
        return;
    const int speed = shown.captured(1).toInt();
    const int due = speed <= 10 ? -12 : speed <= 20 ? -6 : speed <= 30 ? 0 : 4 * ((speed - 21) / 10);
    const QRegularExpressionMatch item = QRegularExpression(QStringLiteral("([+-]\\d+) speed\\b")).match(entry);
    const int given = item.hasMatch() ? item.captured(1).toInt() : 0;
    if (given != due)
        faults << QStringLiteral("\"%1\" at %2 ft., not %3 speed").arg(entry).arg(speed).arg(signedNumber(due));
}

// Common and the race's own languages, one bonus language for each point of
// the first level's Intelligence modifier (as many as the race offers), one
// for every rank of Speak Language while there are languages left to learn,
// Druidic for a druid. A rank bought when nearly every language is known may
// teach none: its draw gives up after 25 known languages.
void checkLanguages(const Character& c, QStringList& faults)
{
    const int everyLanguage = 19; // of the d20 list, Druidic aside
    const int nearlyEvery = everyLanguage - 4; // from here 25 draws of known ones happen
    const RaceRules& race = raceRules(c.rules.race);
    const int bonus = std::min(std::max(0, modifier(firstLevelIntelligence(c))), race.bonusLanguages);
    const int druidic = c.classLevel(QStringLiteral("Druid")) > 0 ? 1 : 0;
    const int learnt = std::min(race.languages + bonus + ranksOf(QStringLiteral("Speak Language")), everyLanguage);
    const int due = learnt + druidic;
    const int known = CurrentNPC.Languages.split(QStringLiteral(", "), Qt::SkipEmptyParts).size();
    const bool rankTaughtNone = known < due && known - druidic >= nearlyEvery;
    if (known != due && !rankTaughtNone)
        faults << QStringLiteral("%1 languages, not %2: %3").arg(known).arg(due).arg(CurrentNPC.Languages);
}

// ---- Casting abilities and bardic knowledge ----

const CasterClass* casterClass(const QString& name)
{
    for (const CasterClass& caster : CoreCasters) {
        if (name == QLatin1String(caster.name))
            return &caster;
    }
    return nullptr;
}

// The highest spell level of the class's table at the level; -1 for none.
int highestSpellLevel(const CasterClass& caster, int level)
{
    int highest = -1;
    for (int spellLevel = 0; spellLevel <= 9; ++spellLevel)
        highest = tableEntry(caster.perDay, level, spellLevel) >= 0 ? spellLevel : highest;
    return highest;
}

// The lowest spell level of the class's table at the level; -1 for none.
int lowestSpellLevel(const CasterClass& caster, int level)
{
    for (int spellLevel = 0; spellLevel <= 9; ++spellLevel) {
        if (tableEntry(caster.perDay, level, spellLevel) >= 0)
            return spellLevel;
    }
    return -1;
}

// The scores the race script leaves are the rolls, dealt anew, each with its
// own ability's racial modifier and 3 at the least: a score over 3 names its
// roll, and the rolls left over fit the abilities at 3.
bool scoresAreTheRollsAdjusted(const QHash<QString, int>& scores, QList<int> rolls, const RaceRules& race)
{
    QList<int> bounds; // the highest roll each ability at 3 may hold
    for (auto score = scores.begin(); score != scores.end(); ++score) {
        const int modifier = race.abilityModifier(score.key());
        if (score.value() > 3) {
            if (!rolls.removeOne(score.value() - modifier))
                return false;
        } else {
            bounds << 3 - modifier;
        }
    }
    std::sort(rolls.begin(), rolls.end());
    std::sort(bounds.begin(), bounds.end());
    for (int i = 0; i < rolls.size(); ++i) {
        if (rolls[i] > bounds[i])
            return false;
    }
    return true;
}

// Whether a main-window ability box holds a number other than 0: the scores
// recorded after the race script are then the boxes' too.
bool abilityBoxesSet()
{
    const QXMain* main = QXMain::instance();
    for (const char* boxes : {"sStr", "sDex", "sCon", "sInt", "sWis", "sCha"}) {
        for (int row = 0; row < 3; ++row) {
            const auto* box = main ? main->findControl<forms::TextBox>(QLatin1String(boxes), row) : nullptr;
            bool number = false;
            const double value = box ? box->Text().toDouble(&number) : 0;
            if (number && value != 0)
                return true;
        }
    }
    return false;
}

// Judged on the scores the run records before the templates and the levels
// change them; the first records are the rolls in the first class's own
// order. An order the user fixes in the main window is not the class's, and
// scores the ability boxes set are not the trade's: neither is judged.
// - Every score is its roll with its own ability's racial modifier, 3 at the
//   least, whichever ability the roll went to.
// - A casting ability has 10 + its class's highest spell level wherever a
//   roll allows, and one the order left short takes the lowest roll that
//   meets the need, not a higher one. A roll another casting ability holds is
//   not counted: two needs can compete for it.
// - Where no roll meets the need, a casting ability takes a roll only where
//   it then casts a spell level its own did not, and then the highest. Judged
//   where the classes cast with one ability, since a higher need may move
//   another's roll first.
void checkCastingAbilities(const Character& c, QStringList& faults)
{
    if (GetTDS(QStringLiteral("Abilities"), QStringLiteral("Order"), QString()) != u"Class" || abilityBoxesSet())
        return;
    QHash<QString, int> needs;
    QHash<QString, int> firsts; // the score of an ability's lowest spell level
    QStringList needers;
    for (const auto& [cls, n] : c.classes) {
        const CasterClass* caster = casterClass(cls->name);
        if (!caster)
            continue;
        const bool arcane = cls->name == u"Wizard" || cls->name == u"Sorcerer";
        const int casterLevel = n + (arcane ? c.classLevel(QStringLiteral("Ashen Scholar")) : 0);
        const int spellLevel = highestSpellLevel(*caster, casterLevel);
        if (spellLevel < 0)
            continue;
        const QString key = QLatin1String(caster->key);
        const int first = 10 + lowestSpellLevel(*caster, casterLevel);
        needs[key] = std::max(needs.value(key), 10 + spellLevel);
        firsts[key] = firsts.contains(key) ? std::min(firsts[key], first) : first;
        needers << QStringLiteral("%1 level %2 spells").arg(cls->name).arg(spellLevel);
    }
    const RaceRules& race = raceRules(c.rules.race);
    const TextDataRecords& store = CurrentNPC.TDS;
    const auto score = [&](const QString& ability) {
        return GetTDS(QStringLiteral("NPCStat"), ability, QStringLiteral("0")).toInt();
    };
    // The roll an ability holds; for one at 3, the highest it may hold.
    const auto rolled = [&](const QString& ability) { return score(ability) - race.abilityModifier(ability); };
    const auto firstRoll = [&](const QString& ability) {
        const auto found = store.matching(QStringLiteral("NPCStat"), ability);
        return found.empty() ? 0 : store[found.front()].Text3.toInt();
    };
    const QStringList abilities = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    QStringList shown;
    QHash<QString, int> scores;
    QList<int> rolls;
    for (const QString& ability : abilities) {
        shown << ability + u' ' + QString::number(score(ability));
        scores[ability] = score(ability);
        rolls << firstRoll(ability);
    }
    if (!scoresAreTheRollsAdjusted(scores, rolls, race)) {
        QStringList dealt;
        for (const QString& ability : abilities)
            dealt << ability + u' ' + QString::number(firstRoll(ability));
        faults << QStringLiteral("scores %1 are not the rolls %2 with the racial modifiers")
                      .arg(shown.join(QStringLiteral(", ")), dealt.join(QStringLiteral(", ")));
    }
    for (auto need = needs.begin(); need != needs.end(); ++need) {
        const QString& ability = need.key();
        const int modifier = race.abilityModifier(ability);
        const int wanted = need.value() - modifier; // the roll that meets the need
        QString meets;  // an ability no class casts with that holds a roll meeting the need
        int lowest = 0; // the lowest such roll
        QString higher; // one that holds the highest roll under the need
        int highest = 0;
        for (const QString& other : abilities) {
            const int roll = rolled(other);
            if (needs.contains(other))
                continue;
            if (roll >= wanted && (meets.isEmpty() || roll < lowest)) {
                meets = other;
                lowest = roll;
            }
            if (roll < wanted && roll > highest) {
                higher = other;
                highest = roll;
            }
        }
        const QString why = QStringLiteral(" for %1 (%2)").arg(needers.join(QStringLiteral(", ")), shown.join(QStringLiteral(", ")));
        if (rolled(ability) < wanted && !meets.isEmpty())
            faults << QStringLiteral("%1 %2 under %3 while %4 has a roll that meets it").arg(ability).arg(score(ability)).arg(need.value()).arg(meets) + why;
        if (firstRoll(ability) < wanted && rolled(ability) >= wanted && !meets.isEmpty() && lowest < rolled(ability))
            faults << QStringLiteral("%1 %2 over %3 while %4's lower roll meets it").arg(ability).arg(score(ability)).arg(need.value()).arg(meets) + why;
        if (needs.size() != 1 || rolled(ability) >= wanted)
            continue;
        const int own = std::max(3, firstRoll(ability) + modifier);
        const int first = firsts.value(ability);
        if (score(ability) != own && (score(ability) < own || score(ability) < first))
            faults << QStringLiteral("%1 %2 from %3 casts no spell level more").arg(ability).arg(score(ability)).arg(own) + why;
        if (!higher.isEmpty() && highest + modifier > score(ability) && highest + modifier >= first)
            faults << QStringLiteral("%1 %2 while %3's roll would cast more").arg(ability).arg(score(ability)).arg(higher) + why;
    }
}

// Bardic knowledge: the bard level and the Intelligence modifier, +2 with 5
// ranks of Knowledge (History).
void checkBardicKnowledge(const Character& c, const clsCreature& record, QStringList& faults)
{
    const int bard = c.classLevel(QStringLiteral("Bard"));
    if (bard == 0)
        return;
    const int due = bard + modifier(CurrentNPC.Stats.Int) + (ranksOf(QStringLiteral("Knowledge (History)")) >= 5 ? 2 : 0);
    const QRegularExpressionMatch shown = QRegularExpression(QStringLiteral("bardic knowledge ([+-]\\d+)")).match(record.NPCSQ);
    if (!shown.hasMatch() || shown.captured(1).toInt() != due)
        faults << QStringLiteral("\"%1\", not bardic knowledge %2").arg(record.NPCSQ, signedNumber(due));
}

// ---- Feats ----

int casterLevel(const Character& c)
{
    int best = 0;
    for (const auto& [cls, n] : c.classes) {
        const QString name = cls->name;
        if (name == u"Paladin" || name == u"Ranger")
            best = std::max(best, n >= 4 ? n / 2 : 0);
        else if (name == u"Wizard" || name == u"Sorcerer")
            best = std::max(best, n + c.classLevel(QStringLiteral("Ashen Scholar")));
        else if (name == u"Bard" || name == u"Cleric" || name == u"Druid")
            best = std::max(best, n);
    }
    return best;
}

// Every prerequisite clause of the feat's two lists that the character fails.
QStringList unmetPrerequisites(const Character& c, const QString& featName)
{
    QStringList unmet;
    const FeatTableEntry* feat = nullptr;
    for (const FeatTableEntry& entry : FeatTable) {
        if (entry.Name.compare(featName, Qt::CaseInsensitive) == 0)
            feat = &entry;
    }
    if (!feat)
        return {QStringLiteral("no such feat")};
    for (const QString& clause : (feat->PrereqList + u':' + feat->CheckList).split(u':', Qt::SkipEmptyParts)) {
        const QStringList parts = clause.split(u'=');
        const QString key = parts[0].trimmed().toLower();
        const auto number = [&](int i) { return parts.value(i).toInt(); };
        bool met = true;
        if (key == u"rf")
            met = hasFeat(parts[1]);
        else if (key == u"bab")
            met = CurrentNPC.BAB >= number(1);
        else if (key == u"stat")
            met = abilityScore(parts[1]) >= number(2);
        else if (key == u"class")
            met = c.classLevel(parts[1]) >= number(2);
        else if (key == u"level")
            met = c.level >= number(1);
        else if (key == u"spellcasterlevel")
            met = casterLevel(c) >= number(1);
        else if (key == u"checkskillrank") {
            met = false;
            for (const NPCSkill& skill : CurrentNPC.Skills)
                met = met || (skill.SkillName == parts[1] && skill.Ranks >= number(2));
        } else if (clause == u"RunScript=TurnsUndead")
            met = c.classLevel(QStringLiteral("Cleric")) > 0 || c.classLevel(QStringLiteral("Paladin")) >= 4;
        else if (clause == u"RunScript=HasWildShape")
            met = c.classLevel(QStringLiteral("Druid")) >= 5;
        if (!met)
            unmet << clause;
    }
    return unmet;
}

// The War domain grants Weapon Focus with the deity's weapon.
bool warDomain()
{
    return std::any_of(CurrentNPC.ClassSlots.begin(), CurrentNPC.ClassSlots.end(), [](const ClassSlot& slot) {
        return slot.inUse() && slot.Domains.contains(QLatin1String("War"), Qt::CaseInsensitive);
    });
}

// A pick the character's feats must fill, and which feats fill it.
struct Pick {
    QString kind;
    std::function<bool(const QString& feat)> takes;
};

std::vector<Pick> picksDue(const Character& c)
{
    std::vector<Pick> picks;
    const auto any = [](const QString&) { return true; };
    const int general = 1 + c.level / 3 + raceRules(c.rules.race).extraFeats;
    for (int i = 0; i < general; ++i)
        picks.push_back({QStringLiteral("general"), any});
    for (const auto& [cls, n] : c.classes) {
        const ClassRules* rules = cls;
        for (int i = 0; i < cls->bonusFeatsAt(n); ++i)
            picks.push_back({cls->name + QStringLiteral(" bonus"),
                             [rules](const QString& feat) { return rules->bonusFeats.contains(feat, Qt::CaseInsensitive); }});
        for (const FeatGrant& grant : cls->grants) {
            if (grant.level > n)
                continue;
            const QStringList choices = grant.choices;
            picks.push_back({cls->name + QStringLiteral(" grant"),
                             [choices](const QString& feat) { return choices.contains(feat, Qt::CaseInsensitive); }});
        }
    }
    if (warDomain())
        picks.push_back({QStringLiteral("War domain"), [](const QString& feat) { return feat == u"Weapon Focus"; }});
    return picks;
}

// Whether every feat fills a pick of its own (a bipartite matching).
bool fillsPicks(const std::vector<Pick>& picks)
{
    const std::vector<NPCFeat>& feats = CurrentNPC.Feats;
    std::vector<int> holder(picks.size(), -1);
    std::function<bool(int, std::vector<bool>&)> place = [&](int feat, std::vector<bool>& tried) {
        for (std::size_t p = 0; p < picks.size(); ++p) {
            if (tried[p] || !picks[p].takes(feats[feat].FeatName))
                continue;
            tried[p] = true;
            if (holder[p] < 0 || place(holder[p], tried)) {
                holder[p] = feat;
                return true;
            }
        }
        return false;
    };
    for (int feat = 0; feat < static_cast<int>(feats.size()); ++feat) {
        std::vector<bool> tried(picks.size(), false);
        if (!place(feat, tried))
            return false;
    }
    return true;
}

bool granted(const Character& c, const QString& feat)
{
    for (const auto& [cls, n] : c.classes) {
        for (const FeatGrant& grant : cls->grants) {
            if (grant.level <= n && grant.choices.contains(feat, Qt::CaseInsensitive))
                return true;
        }
    }
    return feat == u"Weapon Focus" && warDomain();
}

// The War domain's Weapon Focus is with the deity's weapon (a heavy mace
// without a deity).
void checkWarDomainFeat(QStringList& faults)
{
    if (!warDomain())
        return;
    const QString weapon = CurrentNPC.DeityWeapon.isEmpty() ? QStringLiteral("Heavy Mace") : CurrentNPC.DeityWeapon;
    const bool held = std::any_of(CurrentNPC.Feats.begin(), CurrentNPC.Feats.end(), [&](const NPCFeat& f) {
        return f.FeatName == u"Weapon Focus" && f.FeatDetail == weapon;
    });
    if (!held)
        faults << QStringLiteral("War domain without Weapon Focus (%1): %2").arg(weapon, featList());
}

// Spell Mastery: each feat lists the spells it mastered, no spell under two
// feats, and the block's feat line names every mastered spell.
void checkSpellMastery(const clsCreature& record, QStringList& faults)
{
    QStringList listed, shared;
    for (const NPCFeat& feat : CurrentNPC.Feats) {
        if (feat.FeatName.compare(QStringLiteral("Spell Mastery"), Qt::CaseInsensitive) != 0 || feat.FeatDetail.isEmpty())
            continue;
        for (const QString& spell : feat.FeatDetail.split(QStringLiteral(", "))) {
            if (listed.contains(spell, Qt::CaseInsensitive))
                shared << spell;
            else
                listed << spell;
        }
    }
    if (!shared.isEmpty())
        faults << QStringLiteral("Spell Mastery feats share %1: %2").arg(shared.join(QStringLiteral(", ")), featList());
    int mastered = 0;
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.SpellListName.isEmpty())
            continue; // a slot this character casts nothing from keeps an earlier one's spells
        for (const ClassSpell& spell : slot.Spells) {
            if (spell.Mastered != 1)
                continue;
            ++mastered;
            const QRegularExpression named(
                QStringLiteral("(\\(|, | and )%1(,| and |\\))").arg(QRegularExpression::escape(spell.DisplayName)));
            if (!record.Feats.contains(named))
                faults << QStringLiteral("mastered %1 missing from \"%2\"").arg(spell.DisplayName, record.Feats);
        }
    }
    if (mastered != listed.size())
        faults << QStringLiteral("%1 spells mastered, %2 listed: %3").arg(mastered).arg(listed.size()).arg(featList());
}

void checkFeats(const Character& c, const clsCreature& record, QStringList& faults)
{
    checkWarDomainFeat(faults);
    checkSpellMastery(record, faults);
    std::vector<Pick> picks = picksDue(c);
    // The War domain gives nothing more to a character who took its Weapon Focus before.
    if (warDomain() && CurrentNPC.Feats.size() + 1 == picks.size())
        picks.pop_back();
    if (CurrentNPC.Feats.size() != picks.size())
        faults << QStringLiteral("%1 feats where %2 are due: %3").arg(CurrentNPC.Feats.size()).arg(picks.size()).arg(featList());
    else if (!fillsPicks(picks))
        faults << QStringLiteral("the feats do not fill the picks of their lists: ") + featList();
    for (const NPCFeat& feat : CurrentNPC.Feats) {
        if (granted(c, feat.FeatName))
            continue;
        const QStringList unmet = unmetPrerequisites(c, feat.FeatName);
        if (!unmet.isEmpty())
            faults << QStringLiteral("%1 without %2").arg(feat.FeatName, unmet.join(QStringLiteral(", ")));
    }
    // The d20 skill prerequisites, whatever the rule files say.
    for (const SkillPrerequisite& need : skillPrerequisites()) {
        if (hasFeat(need.feat) && ranksOf(need.skill) < need.ranks)
            faults << QStringLiteral("%1 with %2 ranks in %3").arg(need.feat).arg(ranksOf(need.skill)).arg(need.skill);
    }
}

// Every wizard's spellbook, whatever its Intelligence: all the cantrips of
// its class list, three first-level spells and one a point of first-level
// Intelligence bonus, and two more spells a wizard level after once
// Intelligence opens the first spell level (11); below that the wizard can
// learn no spell above cantrips.
void checkSpellbook(const Character& c, QStringList& faults)
{
    const int wizardLevel = c.classLevel(QStringLiteral("Wizard"));
    if (wizardLevel == 0)
        return;
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.ClassName != u"Wizard")
            continue;
        QStringList book;
        int aboveCantrips = 0;
        for (const ClassSpell& spell : slot.Spells) {
            if (spell.InSpellBook == 1)
                book << spell.SpellName.toLower();
            aboveCantrips += spell.InSpellBook == 1 && spell.SpellLevel > 0;
        }
        QStringList missing;
        for (const SpellListEntry& entry : slot.ClassSpellList) {
            if (entry.SpellLevel == 0 && !book.contains(entry.SpellName.toLower()) && !missing.contains(entry.SpellName))
                missing << entry.SpellName;
        }
        if (!missing.isEmpty())
            faults << QStringLiteral("cantrips not in the spellbook: %1").arg(missing.join(QStringLiteral(", ")));
        const int first = wizardFirstBook(firstLevelIntelligence(c));
        if (CurrentNPC.Stats.Int < 11) {
            if (aboveCantrips != first)
                faults << QStringLiteral("%1 spells above cantrips in the spellbook of Intelligence %2, not %3")
                              .arg(aboveCantrips)
                              .arg(CurrentNPC.Stats.Int)
                              .arg(first);
            continue;
        }
        // Fewer only when the class list holds no other spell the wizard could learn.
        const int highest = std::min({CurrentNPC.Stats.Int - 10, (wizardLevel + 1) / 2, 9});
        const auto learnable = [&](const SpellListEntry& entry) {
            return entry.SpellLevel >= 1 && entry.SpellLevel <= highest && !book.contains(entry.SpellName.toLower())
                   && SpellFitsAlignment(entry.SpellName);
        };
        const int due = first + 2 * (wizardLevel - 1);
        if (aboveCantrips < due && std::any_of(slot.ClassSpellList.begin(), slot.ClassSpellList.end(), learnable))
            faults << QStringLiteral("%1 spells above cantrips in the spellbook, not %2 or more").arg(aboveCantrips).arg(due);
    }
}

} // namespace

QStringList RulesFaults(const RulesCase& character)
{
    const Character c(character);
    const clsCreature& record = *CreatureRecord(CreatureIndex);
    QStringList faults;
    checkClasses(c, record, faults);
    checkCombatNumbers(c, record, faults);
    checkSpeed(c, record, faults);
    checkAlignment(c, faults);
    checkSkills(c, faults);
    checkSkillLine(c, record, faults);
    checkJump(record, faults);
    checkLanguages(c, faults);
    checkCastingAbilities(c, faults);
    checkBardicKnowledge(c, record, faults);
    checkFeats(c, record, faults);
    checkSpellbook(c, faults);
    faults << CombatFaults(character);
    faults << CompanionFaults(character);
    faults << GearFaults(character);
    return faults;
}

QStringList CastingAbilityFaults(const RulesCase& character)
{
    QStringList faults;
    checkCastingAbilities(Character(character), faults);
    return faults;
}
