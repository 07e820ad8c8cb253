#include "skills_feats/skills/skill_update.h"

#include "core/ability_modifier.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "designer/skills/skill_table.h"
#include "designer/traits_engine.h"

namespace {

struct KeyAbility {
    const char* word;
    vb::Integer AbilityScores::*score;
};

// In the order they are tested.
constexpr KeyAbility KeyAbilities[] = {
    {"Int", &AbilityScores::Int}, {"Wis", &AbilityScores::Wis}, {"Cha", &AbilityScores::Cha},
    {"Str", &AbilityScores::Str}, {"Con", &AbilityScores::Con}, {"Dex", &AbilityScores::Dex},
};

void rate(NPCSkill& skill, const QString& tableAbility)
{
    const QString own = vb::Trim(skill.SkillStat);
    const QString key = (own.isEmpty() ? vb::Trim(tableAbility) : own).toLower();
    for (const KeyAbility& ability : KeyAbilities) {
        const QString word = QString::fromLatin1(ability.word);
        if (key == word.toLower()) {
            skill.StatBonus = StatBonus(CurrentNPC.Stats.*ability.score);
            skill.SkillStat = word;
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
        const QString name = vb::lowerTrim(skill.SkillName);
        for (const SkillTableEntry& entry : SkillTable) {
            if (LowerTrimEquals(entry.SkillName, name))
                rate(skill, entry.KeyAbility);
        }
    }
}
