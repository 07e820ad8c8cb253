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
        // "Climb|to climb a rope": a synergy that applies only in that case.
        const QString target = vb::Trim(synergy.Detail.section(u'|', 0, 0));
        const QString when = vb::Trim(synergy.Detail.section(u'|', 1));
        for (size_t i = 0; i < CurrentNPC.Skills.size(); ++i) {
            const NPCSkill& skill = CurrentNPC.Skills[i];
            if (skill.SkillName != synergy.Name || skill.Ranks < synergy.Value)
                continue;
            if (when.isEmpty()) {
                AddSkill(target, 50.5, 0, 0);
                SkillSynergyBonus(target, synergy.Mark);
                continue;
            }
            for (NPCSkill& gaining : CurrentNPC.Skills) {
                if (vb::sameText(gaining.SkillName, target))
                    AddSkillCondition(gaining, synergy.Mark, when);
            }
        }
    }
}
