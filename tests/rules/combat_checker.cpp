#include "tests/rules/combat_checker.h"

#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "equipment/armor_table.h"
#include "tests/rules/d20_rules.h"

#include <QRegularExpression>
#include <optional>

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

// The armour ("Armor") or shield ("Shield") the character bought, with the
// quality marks before or after the name.
std::optional<Worn> worn(const char* category)
{
    static const QRegularExpression marks(QStringLiteral("^(mwk |\\+(\\d+) )|( mw| \\+(\\d+))$"));
    for (const Possession& item : CurrentNPC.Possessions) {
        if (item.Category != QLatin1String(category))
            continue;
        Worn w;
        w.name = plain(item.Name);
        QString base = w.name;
        for (auto m = marks.globalMatch(w.name); m.hasNext();) {
            const QRegularExpressionMatch mark = m.next();
            w.masterwork = true;
            w.enhancement = std::max({w.enhancement, mark.captured(2).toInt(), mark.captured(4).toInt()});
        }
        base.remove(marks);
        for (const ArmorItem& row : ArmorTable) {
            if (row.Name.compare(base, Qt::CaseInsensitive) == 0)
                w.row = &row;
        }
        return w;
    }
    return std::nullopt;
}

const char* const ArmourWeights[] = {"no", "light", "medium", "heavy"};

void checkAllowed(const RulesCase& c, const std::optional<Worn>& armour, const std::optional<Worn>& shield,
                  QStringList& faults)
{
    int heaviest = 0, castsIn = 3;
    bool shields = false;
    for (const ClassLevel& cl : c.classes) {
        const ClassRules& rules = classRules(cl.name);
        heaviest = std::max(heaviest, rules.armour);
        shields = shields || rules.shield;
        castsIn = std::min(castsIn, rules.castsIn);
    }
    if (castsIn < 3) {
        heaviest = std::min(heaviest, castsIn);
        shields = false;
    }
    if (armour && armour->row && armour->row->ArmorType > heaviest)
        faults << QStringLiteral("wears %1 (%2 armour) where %3 armour is the heaviest its classes allow")
                      .arg(armour->name, QLatin1String(ArmourWeights[armour->row->ArmorType]), QLatin1String(ArmourWeights[heaviest]));
    if (shield && !shields)
        faults << QStringLiteral("carries %1 where its classes allow no shield").arg(shield->name);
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

void checkArmourClass(const clsCreature& record, const std::optional<Worn>& armour, const std::optional<Worn>& shield,
                      QStringList& faults)
{
    static const QRegularExpression line(QStringLiteral("^(-?\\d+) \\((.*)\\), touch (-?\\d+), flat-footed (-?\\d+)$"));
    static const QRegularExpression partText(QStringLiteral("^([+-]\\d+) (.+)$"));
    const QString text = plain(record.armor_class);
    const QRegularExpressionMatch m = line.match(text);
    if (!m.hasMatch()) {
        if (!QRegularExpression(QStringLiteral("^\\d+, touch \\d+, flat-footed \\d+$")).match(text).hasMatch())
            faults << QStringLiteral("armour class \"%1\" does not read").arg(text);
        return;
    }
    const int total = m.captured(1).toInt();
    int sum = 10, armourPart = 0, shieldPart = 0, natural = 0, dex = 0, dodge = 0;
    for (const QString& part : m.captured(2).split(QStringLiteral(", "))) {
        const QRegularExpressionMatch p = partText.match(part);
        if (!p.hasMatch()) {
            faults << QStringLiteral("armour class part \"%1\" does not read").arg(part);
            continue;
        }
        const int value = p.captured(1).toInt();
        const QString label = p.captured(2).toLower();
        sum += value;
        if (label == u"armor")
            armourPart += value;
        else if (label == u"shield")
            shieldPart += value;
        else if (label.contains(u"natural"))
            natural += value;
        else if (label == u"dex")
            dex += value;
        else if (label.contains(u"dodge"))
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
    if (m.captured(3).toInt() != touch)
        faults << QStringLiteral("touch armour class %1, not %2").arg(m.captured(3)).arg(touch);
    const int flatFooted = total - std::max(0, dex) - dodge;
    if (m.captured(4).toInt() != flatFooted)
        faults << QStringLiteral("flat-footed armour class %1, not %2").arg(m.captured(4)).arg(flatFooted);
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

} // namespace combat

QStringList CombatFaults(const RulesCase& character)
{
    using namespace combat;
    const clsCreature& record = *CreatureRecord(CreatureIndex);
    const std::optional<Worn> armour = worn("Armor");
    const std::optional<Worn> shield = worn("Shield");
    QStringList faults;
    for (const std::optional<Worn>* w : {&armour, &shield}) {
        if (*w && !(*w)->row)
            faults << QStringLiteral("%1 is in no armour table").arg((*w)->name);
    }
    checkAllowed(character, armour, shield, faults);
    checkArmourClass(record, armour, shield, faults);
    checkArmourCheckPenalty(record, armour, shield, faults);
    checkInitiative(record, faults);
    return faults;
}
