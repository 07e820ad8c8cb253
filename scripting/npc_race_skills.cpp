#include "scripting/npc_race_skills.h"

#include "core/dice.h"
#include "core/npc_record.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/natural_attack_damage.h"
#include "equipment/weapon_list.h"
#include "scripting/npc_neighbours.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

// The text with more behind ", ", or the more alone when the text is blank.
QString joined(const QString& text, const QString& more)
{
    return vb::Trim(text).isEmpty() ? more : text + QStringLiteral(", ") + more;
}

// Natural weapons take their damage from the size tables unless given one.
void addNamedWeapon(const QString& name, const QString& damage)
{
    const QString lower = name.toLower();
    QString (*table)(const QString&) = nullptr;
    QString shown = name;
    if (lower == u"bite") {
        shown = QStringLiteral("Bite");
        table = GetBite;
    } else if (lower == u"claws") {
        shown = QStringLiteral("Claws");
        table = GetClaw;
    } else if (lower == u"slam") {
        shown = QStringLiteral("Slam");
        table = GetSlam;
    }
    const QString dice = table && damage.isEmpty() ? table(CurrentNPC.RaceSize) : damage;
    AddWeapon(shown, dice, 0, 0);
}

// Skills with ranks, not drawn yet, whose names do not occur in exclude.
std::vector<const NPCSkill*> eligibleSkills(const QString& exclude, const std::vector<const NPCSkill*>& drawn)
{
    std::vector<const NPCSkill*> skills;
    for (const NPCSkill& skill : CurrentNPC.Skills)
        if (skill.Ranks > 0 && std::find(drawn.begin(), drawn.end(), &skill) == drawn.end()
            && (exclude.isEmpty() || !exclude.contains(skill.SkillName)))
            skills.push_back(&skill);
    return skills;
}

} // namespace

void TemplateName(const QString& name, const QString& raceType)
{
    const bool dash = neighbour(npcNeighbours().NameDash, "Designer.NameDash")();
    TemplateRecord& info = CurrentNPC.TemplateInfo;
    info.TemplateName += (dash ? QStringLiteral("/") : QStringLiteral(" ")) + name;
    if (vb::lowerTrim(raceType) != u"base creature")
        info.BaseRaceType = raceType;
}

void SetRaceType(const QString& raceType)
{
    CurrentNPC.TemplateInfo.BaseRaceType = raceType;
}

bool CompareRaceType(const QString& list)
{
    const QString base = vb::lowerTrim(CurrentNPC.TemplateInfo.BaseRaceType);
    const QString racial = vb::lowerTrim(CurrentNPC.TemplateInfo.RacialNameType);
    for (const QString& entry : list.split(u':')) {
        const QString word = vb::lowerTrim(entry);
        if (!word.isEmpty() && (word == base || word == racial))
            return true;
    }
    return false;
}

void RacialName(const QString& name, const QString& nameType)
{
    CurrentNPC.TemplateInfo.RaceNameOriginal = name;
    CurrentNPC.RaceName = name;
    CurrentNPC.TemplateInfo.RacialNameType = nameType;
    neighbour(npcNeighbours().SetRacialSkillPoints, "Designer.SetRacialSkillPoints")(nameType, 0);
}

void WeaponFamiliarity(const QString& weapon)
{
    QString& familiar = CurrentNPC.Options.WeaponFamiliarity;
    if (familiar.contains(weapon))
        return;
    familiar = joined(familiar, vb::Trim(weapon));
}

void NewWeaponType(const QString& name, const QString& weaponKind, const QString& text3, const QString& text4,
                   const QString& attackSlot, const QString& damage, vb::Integer flag)
{
    addNamedWeapon(name, damage);
    WeaponType(name, weaponKind, text3, text4, attackSlot);
    for (NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        if (weapon.Name.toLower() != name.toLower())
            continue;
        if (weapon.Name.toLower() == u"claws")
            weapon.Name = QStringLiteral("2 Claws");
        weapon.Crit = QStringLiteral("2");
        weapon.CritRange = 1;
        weapon.Uncounted = flag;
        if (!damage.isEmpty())
            weapon.Damage = damage;
    }
}

void AttackFlavor(const QString& weapon, const QString& flavor)
{
    bool matched = false;
    for (NPCWeapon& item : CurrentNPC.WeaponItems) {
        if (item.BaseName == weapon) {
            item.Flavor = joined(item.Flavor, flavor);
            matched = true;
        }
    }
    if (matched)
        return;
    for (NPCWeapon& item : CurrentNPC.WeaponItems)
        if (item.HandText.contains(weapon))
            item.Flavor = joined(item.Flavor, flavor);
}

void WeaponMaxAttacks(const QString& name, const QString& weaponKind, const QString& attackSlot,
                      vb::Integer maxAttacks)
{
    for (NPCWeapon& weapon : CurrentNPC.WeaponItems)
        if (weapon.BaseName.toLower() == name.toLower() && weapon.AttackType.toLower() == weaponKind.toLower()
            && weapon.HandText.toLower() == attackSlot.toLower())
            weapon.MaxAttacks = maxAttacks;
}

void RacialSkillSelection(const QString& detail)
{
    const QString key = vb::Trim(detail).isEmpty() ? QStringLiteral("Racial") : detail;
    const NpcNeighbours& n = npcNeighbours();
    const auto& addTDS = neighbour(n.AddTDS, "Designer.AddTDS");
    const auto& skillUpdate = neighbour(n.SkillUpdate, "QXMain.SkillUpdate");
    const auto& skillPurchase = neighbour(n.SkillPurchase, "QXMain.SkillPurchase");
    addTDS(QStringLiteral("Skill_Detail"), key, vb::CStr(CurrentNPC.SkillPoints));
    skillUpdate();
    skillPurchase();
}

vb::Integer GetSkillRanks(const QString& skill)
{
    vb::Integer ranks = 0;
    for (const NPCSkill& held : CurrentNPC.Skills)
        if (held.SkillName == skill)
            ranks = held.Ranks;
    return ranks;
}

QString GetSkill(const QString& kind, vb::Integer count, const QString& exclude)
{
    if (vb::lowerTrim(kind) != u"ranked")
        return {};
    // Each draw is among the skills still eligible, so the loop ends after at
    // most count draws even when fewer skills qualify.
    QString result;
    QString excluded = exclude;
    std::vector<const NPCSkill*> drawn;
    for (vb::Integer found = 0; found < count; ++found) {
        const std::vector<const NPCSkill*> eligible = eligibleSkills(excluded, drawn);
        if (eligible.empty())
            break;
        const NPCSkill* skill = eligible[RollDiceString(QStringLiteral("1d%1").arg(eligible.size())) - 1];
        drawn.push_back(skill);
        const QString name = vb::Trim(skill->SkillName);
        result = name + QStringLiteral(", ") + result;
        excluded += QStringLiteral(", ") + name;
    }
    if (result.isEmpty())
        return result;
    result = vb::Trim(result);
    result.chop(1);
    return result;
}
