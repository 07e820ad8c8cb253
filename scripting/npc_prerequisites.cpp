#include "scripting/npc_prerequisites.h"

#include "core/colon_lists.h"
#include "core/npc_record.h"
#include "equipment/equipment_neighbours.h"
#include "platform/vb/same_lower.h"
#include "platform/vb/vb_error.h"
#include "scripting/npc_combat.h"
#include "scripting/npc_neighbours.h"

#include <QStringList>

namespace npc {
namespace {

constexpr int MaxSkillDraws = 25;

// The entries of a colon list that are not blank, untrimmed.
QStringList entries(const QString& list)
{
    QStringList result;
    for (const QString& piece : list.split(u':'))
        if (!vb::Trim(piece).isEmpty())
            result << piece;
    return result;
}

bool listNames(const QString& list, const QString& value)
{
    for (const QString& entry : entries(list))
        if (vb::sameLowerTrim(entry, value))
            return true;
    return false;
}

// Size words and their modifiers; -1 for any other word.
int sizeModifier(const QString& size)
{
    static const struct {
        const char16_t* word;
        int modifier;
    } sizes[] = {{u"fine", 16},  {u"diminutive", 12}, {u"tiny", 8},         {u"small", 4},     {u"medium", 0},
                 {u"large", -4}, {u"huge", -8},       {u"gargantuan", -12}, {u"colossal", -16}};
    const QString word = vb::lowerTrim(size);
    for (const auto& entry : sizes)
        if (word == entry.word)
            return entry.modifier;
    return -1;
}

long long skillTotal(const NPCSkill& skill)
{
    return static_cast<long long>(skill.Ranks) + skill.RaceBonus + skill.StatBonus + skill.FamiliarBonus
           + skill.CompBonus + skill.InsightBonus;
}

// Every skill-table skill in which the character has no rank, as a colon list.
QString skillsWithoutRanks()
{
    QString list = QStringLiteral(":");
    for (const QString& skill : neighbour(npcNeighbours().SkillTableSkills, "SkillTable")())
        if (!CheckNPCSkill(skill, QStringLiteral("1")))
            list += skill + u':';
    return list;
}

} // namespace

bool CheckNPCBAB(vb::Long value)
{
    return CurrentNPC.BAB >= value;
}

bool CheckNPCFeat(const QString& feat)
{
    return neighbour(npcNeighbours().HasFeat, "HasFeat")(feat);
}

bool CheckNPCFeatdetail(const QString& feat, const QString& detail)
{
    return neighbour(npcNeighbours().HasFeatDetail, "HasFeatDetail")(feat, detail);
}

QString CheckNPCFeatdetailbyList(const QString& feat, const QString& list)
{
    QString result = QStringLiteral(":");
    for (const QString& detail : entries(list))
        if (CheckNPCFeatdetail(feat, detail))
            result += vb::Trim(detail) + u':';
    return result == u":" ? QStringLiteral("None") : result;
}

bool CheckNPCFeatCount(const QString& list, vb::Integer count)
{
    int held = 0;
    for (const QString& feat : entries(list))
        if (CheckNPCFeat(vb::Trim(feat)))
            ++held;
    return held >= count;
}

bool CheckNPCSkill(const QString& skill, const QString& ranks)
{
    const vb::Integer wanted = vb::CInt(ranks);
    return !neighbour(npcNeighbours().LacksSkillRanks, "LacksSkillRanks")(skill, wanted);
}

vb::Integer CheckNPCSize(const QString& size)
{
    const int wanted = sizeModifier(size);
    const int own = sizeModifier(CurrentNPC.RaceSize);
    if (own == wanted)
        return 0;
    return own > wanted ? 1 : 2;
}

vb::Integer CompareActualRank(const QString& skill, vb::Integer value)
{
    vb::Integer result = value;
    for (const NPCSkill& entry : CurrentNPC.Skills)
        if (entry.SkillName.toLower() == skill.toLower() && entry.Ranks > value)
            result = entry.Ranks;
    return result;
}

vb::Integer CompareActualResist(const QString& save, vb::Integer value)
{
    const SaveRecord* record = SaveNamed(save);
    if (!record)
        return value;
    const vb::Integer actual = vb::checkedInteger(static_cast<long long>(record->Value) + record->Epic);
    return actual > value ? actual : value;
}

bool CompareRace(const QString& list)
{
    return listNames(list, CurrentNPC.RaceName);
}

bool CompareBackground(const QString& list)
{
    return listNames(list, CurrentNPC.BackGroundProfession);
}

bool CompareClass(const QString& list)
{
    const auto& getIndex = neighbour(npcNeighbours().GetIndex, "Designer.GetIndex");
    for (const QString& entry : entries(list))
        if (getIndex(entry) >= 0)
            return true;
    return false;
}

bool CompareAlignment(const QString& list)
{
    return listNames(list, CurrentNPC.Alignment);
}

vb::Integer SkillCountByStat(const QString& stat, vb::Integer minimum, bool total)
{
    int count = 0;
    for (const NPCSkill& skill : CurrentNPC.Skills) {
        if (vb::Trim(skill.SkillName).isEmpty() || vb::lowerTrim(skill.SkillStat) != vb::lowerTrim(stat))
            continue;
        const long long amount = total ? skillTotal(skill) : skill.Ranks;
        if (amount >= minimum)
            ++count;
    }
    return vb::checkedInteger(count);
}

void UnSkilledRanks(vb::Integer ranks, const QString& list)
{
    const QString candidates = vb::Trim(list).isEmpty() ? skillsWithoutRanks() : list;
    for (int draw = 0; draw < MaxSkillDraws; ++draw) {
        const QString skill = RandomPick(candidates);
        if (skill.isEmpty())
            continue;
        if (!CheckNPCSkill(skill, QStringLiteral("1")))
            neighbour(npcNeighbours().SkillRankBonus, "Designer.SkillRankBonus")(skill, ranks);
        return;
    }
}

QString PrimaryStat(vb::Integer slot)
{
    if (slot < 0 || slot >= ClassSlotCount)
        throw vb::VbError(9);
    return CurrentNPC.ClassSlots[slot].PrimaryStat;
}

} // namespace npc
