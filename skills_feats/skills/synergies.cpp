/*
 * For each synergy-table entry with a non-blank source, each skill named exactly as that source
 * with at least Value ranks adds the Detail skill and passes it the Mark through
 * SkillSynergyBonus.
 */
#include "skills_feats/skills/synergies.h"

#include "core/npc_record.h"
#include "designer/skills/skill_list.h"
#include "startup/rule_tables/synergy_table.h"

void ApplySynergyBonus()
{
    for (const PairEntry& synergy : SynergyTable) {
        // A blank source marks the empty table.
        if (vb::Trim(synergy.Name).isEmpty())
            continue;
        for (size_t i = 0; i < CurrentNPC.Skills.size(); ++i) {
            const NPCSkill& skill = CurrentNPC.Skills[i];
            if (skill.SkillName != synergy.Name || skill.Ranks < synergy.Value)
                continue;
            AddSkill(synergy.Detail, 50.5, 0, 0);
            SkillSynergyBonus(synergy.Detail, synergy.Mark);
        }
    }
}
