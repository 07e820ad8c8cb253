#include "designer/skills/skill_limits.h"

#include "core/npc_record.h"
#include "designer/designer_object.h"
#include "designer/skills/name_list.h"
#include "designer/skills/skill_list.h"
#include "designer/skills/skill_table.h"

#include <algorithm>

std::vector<QString> ForbiddenSkills(1);

namespace {

// A family's word and its limit and counter properties.
struct Family {
    const char* word;
    vb::Integer clsSEDesigner::*maxRank;
    vb::Integer clsSEDesigner::*maxSkills;
    vb::Integer clsSEDesigner::*totalSkills;
    vb::Integer clsSEDesigner::*totalRanks;
};

using D = clsSEDesigner;
constexpr Family families[] = {
    {"craft", &D::MaxCraftRank, &D::MaxCraftSkills, &D::TotalCraftSkills, &D::TotalCraftRanks},
    {"perform", &D::MaxPerformRank, &D::MaxPerformSkills, &D::TotalPerformSkills, &D::TotalPerformRanks},
    {"knowledge", &D::MaxKnowledgeRank, &D::MaxKnowledgeSkills, &D::TotalKnowledgeSkills, &D::TotalKnowledgeRanks},
    {"Profession", &D::MaxProfessionRank, &D::MaxProfessionSkills, &D::TotalProfessionSkills,
     &D::TotalProfessionRanks},
};

const Family* familyOf(const QString& name)
{
    static const QString words[] = {QString::fromLatin1(families[0].word), QString::fromLatin1(families[1].word),
                                    QString::fromLatin1(families[2].word), QString::fromLatin1(families[3].word)};
    static_assert(std::size(words) == std::size(families));
    const int found = FirstSkillFamily(name, words);
    return found < 0 ? nullptr : &families[found];
}

bool forbidden(const QString& name)
{
    for (const QString& entry : ForbiddenSkills) {
        if (entry == name)
            return true;
    }
    return false;
}

} // namespace

void ForbiddenSkill(const QString& names)
{
    for (const QString& name : ColonPieces(names))
        AddName(ForbiddenSkills, name);
}

void ForbiddenSkillCat(const QString& family)
{
    for (const SkillTableEntry& entry : SkillTable) {
        if (InSkillFamily(entry.SkillName, family))
            AddName(ForbiddenSkills, entry.SkillName);
    }
}

bool IsForbiddenSkill(const QString& name) { return forbidden(name); }

void ClearForbiddenSkills() { ClearNames(ForbiddenSkills); }

vb::Integer SkillMonitor(const QString& name, vb::Integer ranks, vb::Integer current)
{
    vb::Integer allowed = forbidden(name) ? vb::Integer(0) : ranks;
    if (allowed < 1)
        return allowed;
    const Family* family = familyOf(name);
    if (!family)
        return allowed;
    clsSEDesigner& designer = Designer();
    const vb::Integer maxRank = designer.*family->maxRank;
    const vb::Integer maxSkills = designer.*family->maxSkills;
    vb::Integer& totalSkills = designer.*family->totalSkills;
    vb::Integer& totalRanks = designer.*family->totalRanks;
    if (maxRank > 0)
        allowed = static_cast<vb::Integer>(std::clamp<int>(maxRank - current, 0, allowed));
    if (maxSkills > 0 && totalSkills >= maxSkills)
        allowed = 0;
    if (allowed < 1)
        return allowed;
    totalSkills = vb::checkedInteger(totalSkills + 1);
    totalRanks = vb::checkedInteger(totalRanks + allowed);
    return allowed;
}

vb::Integer SpecificSkillCount(const QString& prefix)
{
    long long count = 0;
    for (const NPCSkill& skill : CurrentNPC.Skills) {
        if (!vb::Trim(skill.SkillName).isEmpty() && InSkillFamily(skill.SkillName, prefix))
            ++count;
    }
    return vb::checkedInteger(count);
}

QString SkillSelectionTweak(const QString& name)
{
    const Family* family = familyOf(name);
    if (!family)
        return name;
    const vb::Integer held = SpecificSkillCount(QString::fromLatin1(family->word));
    return held > 0 && held >= Designer().*family->maxSkills ? QString() : name;
}
