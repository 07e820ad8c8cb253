/*
 * Keeps the character's feat list in CurrentNPC.Feats and answers the feat clauses' questions
 * about it with linear scans. The lookups stop at their first match, and DoClassBonus only counts
 * open picks.
 */
#include "skills_feats/feats/feat_list.h"

#include "core/npc_record.h"
#include "platform/vb/same_lower.h"

bool HasFeat(const QString& name)
{
    for (const NPCFeat& feat : CurrentNPC.Feats) {
        if (vb::sameLowerTrim(feat.FeatName, name))
            return true;
    }
    return false;
}

bool HasFeatDetail(const QString& name, const QString& detail)
{
    for (const NPCFeat& feat : CurrentNPC.Feats) {
        if (feat.FeatName == name && feat.FeatDetail == detail)
            return true;
    }
    return false;
}

void AppendFeat(const QString& name, const QString& detail, const QString& source)
{
    std::vector<NPCFeat>& feats = CurrentNPC.Feats;
    // Entry 0 is reused while its name is blank. An empty list gets one new entry, which is then
    // filled. A list whose first name is set gets a new entry at the back, and that one is filled.
    if (feats.empty() || !feats.front().FeatName.isEmpty())
        feats.emplace_back();
    NPCFeat& entry = feats.front().FeatName.isEmpty() ? feats.front() : feats.back();
    entry.FeatName = name;
    entry.FeatDetail = detail;
    entry.FeatSource = source;
}

void AddFeatEntry(const QString& name, const QString& detail, const QString& source)
{
    AppendFeat(name, detail, source);
}

void AppendFeatDetail(const QString& feat, const QString& detail)
{
    for (NPCFeat& entry : CurrentNPC.Feats) {
        if (entry.FeatName.toLower() != feat.toLower())
            continue;
        if (vb::Trim(entry.FeatDetail).isEmpty())
            entry.FeatDetail = detail;
        else
            entry.FeatDetail += QStringLiteral(", ") + detail;
    }
}

bool LacksSkillRanks(const QString& skill, vb::Integer ranks)
{
    for (const NPCSkill& entry : CurrentNPC.Skills) {
        // Any one entry of that exact name at or above ranks is enough; other entries with the
        // same name are not summed.
        if (entry.SkillName == skill && entry.Ranks >= ranks)
            return false;
    }
    return true;
}

bool BABAtLeast(vb::Integer value)
{
    return CurrentNPC.BAB < value;
}

void DoClassBonus(bool epic)
{
    vb::Integer& counter = epic ? CurrentNPC.EpicBonusFeatCount : CurrentNPC.BonusFeatCount;
    counter = vb::checkedInteger(static_cast<long long>(counter) + 1);
}
