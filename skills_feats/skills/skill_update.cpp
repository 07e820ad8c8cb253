#include "skills_feats/skills/skill_update.h"

#include "core/ability_modifier.h"
#include "core/npc_record.h"
#include "designer/skills/skill_table.h"
#include "designer/traits_engine.h"
#include "platform/vb/same_lower.h"

namespace {

struct KeyAbility {
    QString word;
    vb::Integer AbilityScores::*score;
};

// In the order they are tested.
const KeyAbility KeyAbilities[] = {
    {QStringLiteral("Int"), &AbilityScores::Int}, {QStringLiteral("Wis"), &AbilityScores::Wis},
    {QStringLiteral("Cha"), &AbilityScores::Cha}, {QStringLiteral("Str"), &AbilityScores::Str},
    {QStringLiteral("Con"), &AbilityScores::Con}, {QStringLiteral("Dex"), &AbilityScores::Dex},
};

void rate(NPCSkill& skill, const QString& tableAbility)
{
    const QString own = vb::Trim(skill.SkillStat);
    const QString key = own.isEmpty() ? vb::Trim(tableAbility) : own;
    for (const KeyAbility& ability : KeyAbilities) {
        if (vb::sameLower(key, ability.word)) {
            skill.StatBonus = StatBonus(CurrentNPC.Stats.*ability.score);
            skill.SkillStat = ability.word;
            return;
        }
    }
}

} // namespace

void SkillUpdate()
{
    vb::Variant race(CurrentNPC.FirstRaceName);
    vb::Variant level(vb::Integer(0));
    vb::Variant* arguments[] = {&race, &level};
    TraitsEngine().run(QStringLiteral("TraitHandler"), arguments);
    CurrentNPC.FirstRaceName = race.toString();
    SkillStatUpdate();
}

void SkillStatUpdate()
{
    for (NPCSkill& skill : CurrentNPC.Skills) {
        for (const SkillTableEntry& entry : SkillTable) {
            if (vb::sameLowerTrim(entry.SkillName, skill.SkillName))
                rate(skill, entry.KeyAbility);
        }
    }
}
