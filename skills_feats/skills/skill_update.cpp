/*
 * Refreshes skill ratings. SkillUpdate runs the script handler "TraitHandler" and then
 * SkillStatUpdate. SkillStatUpdate indexes the skills by trimmed, case-insensitive name and, for
 * each skill-table entry, has rate give the matching skills the modifier of their key ability.
 */
#include "skills_feats/skills/skill_update.h"

#include "core/ability_modifier.h"
#include "core/npc_record.h"
#include "designer/skills/skill_table.h"
#include "designer/traits_engine.h"
#include "platform/vb/same_lower.h"

#include <unordered_map>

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

// The skill's own SkillStat takes priority over the table's ability. A key matching none of the
// six words leaves the skill unchanged.
void rate(NPCSkill& skill, const QString& tableAbility)
{
    const QString own = vb::Trim(skill.SkillStat);
    const QString key = own.isEmpty() ? vb::Trim(tableAbility) : own;
    for (const KeyAbility& ability : KeyAbilities) {
        if (vb::sameLower(key, ability.word)) {
            skill.StatBonus = StatBonus(CurrentNPC.Stats.*ability.score);
            // The word is rewritten in its table spelling: " wis " becomes "Wis".
            skill.SkillStat = ability.word;
            return;
        }
    }
}

} // namespace

void SkillUpdate()
{
    // The race name is passed by reference and read back, so the handler may change it.
    vb::Variant race(CurrentNPC.FirstRaceName);
    vb::Variant level(vb::Integer(0));
    vb::Variant* arguments[] = {&race, &level};
    TraitsEngine().run(QStringLiteral("TraitHandler"), arguments);
    CurrentNPC.FirstRaceName = race.toString();
    SkillStatUpdate();
}

// Each table entry rates every skill of its name (trimmed, in any case), in
// table order; a skill's rating never touches another skill.
void SkillStatUpdate()
{
    struct TrimLowerHash {
        std::size_t operator()(QStringView name) const { return vb::lowerTrimHash(name); }
    };
    struct SameTrimLower {
        bool operator()(QStringView a, QStringView b) const { return vb::sameLowerTrim(a, b); }
    };
    std::vector<NPCSkill>& skills = CurrentNPC.Skills;
    // The keys are views into the skills' names. They stay valid because rating changes only
    // StatBonus and SkillStat, never the name or the vector.
    std::unordered_multimap<QStringView, std::size_t, TrimLowerHash, SameTrimLower> byName(skills.size());
    for (std::size_t i = 0; i < skills.size(); ++i)
        byName.emplace(skills[i].SkillName, i);
    for (const SkillTableEntry& entry : SkillTable) {
        const auto [first, last] = byName.equal_range(entry.SkillName);
        for (auto it = first; it != last; ++it)
            rate(skills[it->second], entry.KeyAbility);
    }
}
