/*
 * Applies default skill edits for a race, class or terrain name to CurrentNPC.Skills. A fixed
 * table maps lower-cased names to an entry. BuildSkillList applies the entry that lists the wanted
 * name. It may reset the list to a single empty record, may unmark the core skills, then adds the
 * listed skills through AddDefaultSkill and finally marks held skills of the listed families core.
 */
#include "skills_feats/skills/default_skill_list.h"

#include "core/npc_record.h"
#include "designer/skills/skill_list.h"

#include <QStringList>

namespace {

struct DefaultSkills {
    QStringList names;   // names of the case
    bool remake;         // the list starts anew
    bool clearCore;      // core skills are unmarked first
    QStringList skills;  // added in this order
    QStringList families; // held skills of these families become core
    int bonusSkills = 0; // the first this many added skills get a racial bonus of 2
};

const std::vector<DefaultSkills>& defaultSkills()
{
    // Each name appears in only one entry, so the first match is the only match.
    static const std::vector<DefaultSkills> table = {
        {{"human"}, true, false, {"Listen", "Search", "Spot", "Knowledge (Local)"}, {}},
        {{"elf"},
         true,
         false,
         {"Listen", "Search", "Spot", "Knowledge (Nature)", "Knowledge (History)", "Balance"},
         {},
         3},
        {{"halfling", "dwarf", "gnome", "half-orc", "half-elf"}, true, false, {}, {}},
        {{"rogue"},
         false,
         true,
         {"Appraise", "Balance", "Bluff", "Climb", "Decipher Script", "Diplomacy", "Disable Device", "Disguise",
          "Escape Artist", "Forgery", "Gather Information", "Hide", "Intimidate", "Jump", "Knowledge (Local)",
          "Listen", "Move Silently", "Open Lock", "Search", "Sense Motive", "Sleight of Hand", "Spot", "Swim",
          "Tumble", "Use Magic Device", "Use Rope"},
         {"craft", "profession", "perform"}},
        {{"fighter"}, false, true, {"Climb", "Handle Animal", "Intimidate", "Jump", "Ride", "Swim", "Heal"}, {"craft"}},
        {{"sorcerer"},
         false,
         true,
         {"Bluff", "Knowledge (Arcana)", "Concentration", "Spellcraft", "Bluff", "Gather Information"},
         {"craft", "profession"}},
        {{"mountains"}, false, false, {"Knowledge (Geography)", "Profession (Miner)", "Balance", "Climb"}, {}},
        {{"forest"},
         false,
         false,
         {"Knowledge (Geography)", "Knowledge (Nature)", "Survival", "Craft (Woodworking)"},
         {}},
        {{"water"}, false, false, {"Knowledge (Nature)", "Craft (Shipmaking)", "Swim"}, {}},
        {{"city"},
         false,
         false,
         {"Knowledge (Nobility and Royalty)", "Knowledge (History)", "Gather Information", "Diplomacy"},
         {}},
    };
    return table;
}

void markFamilyCore(const QString& family)
{
    for (NPCSkill& skill : CurrentNPC.Skills) {
        if (InSkillFamily(skill.SkillName, family))
            skill.IsCore = 1;
    }
}

} // namespace

void BuildSkillList(const QString& name)
{
    const QString wanted = vb::lowerTrim(name);
    for (const DefaultSkills& entry : defaultSkills()) {
        if (!entry.names.contains(wanted))
            continue;
        if (entry.remake)
            CurrentNPC.Skills.assign(1, NPCSkill{});
        if (entry.clearCore)
            ClearCoreSkillMarks();
        for (int i = 0; i < entry.skills.size(); ++i)
            AddDefaultSkill(entry.skills[i], i < entry.bonusSkills ? 2 : 0, 0);
        // Families are marked after the adds, so skills just added in a family are made core too.
        for (const QString& family : entry.families)
            markFamilyCore(family);
        return;
    }
}

void AddDefaultSkill(const QString& name, vb::Integer raceBonus, vb::Integer featBonus)
{
    AddSkill(name, 50.5, 0, 0);
    if (raceBonus > 0)
        SkillRaceBonus(name, raceBonus, QString());
    if (featBonus > 0)
        SkillFeatBonus(name, featBonus, QString());
}

void ClearCoreSkillMarks()
{
    for (NPCSkill& skill : CurrentNPC.Skills) {
        if (skill.IsCore == 1) {
            skill.IsCore = 0;
            // The weight is reset along with the mark.
            skill.Weight = 1.1;
        }
    }
}
