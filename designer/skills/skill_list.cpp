#include "designer/skills/skill_list.h"

#include "core/debug_log.h"
#include "core/npc_record.h"
#include "core/random_source.h"
#include "core/text_helpers.h"
#include "designer/skills/core_skills.h"
#include "equipment/aspects.h"
#include "platform/vb/vb_rules.h"

#include <algorithm>

namespace {

constexpr double BonusWeight = 50.5;
constexpr double GrantWeight = 50.51;

std::vector<NPCSkill>& skills()
{
    if (CurrentNPC.Skills.empty())
        CurrentNPC.Skills.resize(1);
    return CurrentNPC.Skills;
}

// Adds amount to field of every matching skill, adding the skill first when
// it is missing; after applies to each changed record.
template <class After>
void addBonus(const QString& name, vb::Integer amount, double weight, vb::Integer NPCSkill::*field, After after)
{
    if (!HasSkill(name))
        AddSkill(name, weight, 0, 0);
    for (NPCSkill& skill : skills()) {
        if (!vb::sameText(skill.SkillName, name))
            continue;
        skill.*field = vb::checkedInteger(skill.*field + amount);
        after(skill);
    }
}

void addBonus(const QString& name, vb::Integer amount, double weight, vb::Integer NPCSkill::*field)
{
    addBonus(name, amount, weight, field, [](NPCSkill&) {});
}

} // namespace

bool InSkillFamily(const QString& name, const QString& family)
{
    return LowerTrimStartsWith(name, family);
}

int FirstSkillFamily(const QString& name, std::span<const QString> families)
{
    // Only a family whose first letter is the name's can hold it; letters
    // beyond ASCII may lower-case to an ASCII one, so they are not sifted.
    const auto firstLetter = [](QStringView text) -> int {
        for (QChar c : text) {
            if (c != u' ')
                return c.unicode() < 0x80 ? int(QChar::toLower(c.unicode())) : -1;
        }
        return -1;
    };
    const int letter = firstLetter(name);
    for (std::size_t i = 0; i < families.size(); ++i) {
        const int familyLetter = letter < 0 ? -1 : firstLetter(families[i]);
        if ((familyLetter < 0 || familyLetter == letter) && InSkillFamily(name, families[i]))
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

// "Skill Decision: " and the value, built in one allocation.
QString decisionLine(QStringView value)
{
    static constexpr QStringView prefix = u"Skill Decision: ";
    QString line(prefix.size() + value.size(), Qt::Uninitialized);
    std::copy(prefix.begin(), prefix.end(), line.begin());
    std::copy(value.begin(), value.end(), line.begin() + prefix.size());
    return line;
}

QString decisionLine(long long value)
{
    vb::WholeDigits digits;
    return decisionLine(vb::wholeText(value, digits));
}

} // namespace

bool PerChance(vb::Integer percent)
{
    static const QString yes = decisionLine(u"True");
    static const QString no = decisionLine(u"False");
    DebugLogPassing([&] { return decisionLine(percent); });
    const int roll = static_cast<int>(randomness::source().next() * 99) + 1;
    DebugLogPassing([&] { return decisionLine(roll); });
    const bool result = roll <= percent;
    DebugLog(result ? yes : no);
    return result;
}

void AddSkill(const QString& name, double weight, vb::Integer mode, vb::Integer core)
{
    if (name == u"None")
        return;
    std::vector<NPCSkill>& list = skills();
    int found = -1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (vb::sameText(list[i].SkillName, name))
            found = i;
    }
    DebugLog(QStringLiteral("Adding New Skill: Checked if skill exists [%1]").arg(found));

    NPCSkill* target = nullptr;
    if (list.front().SkillName.isEmpty()) {
        target = &list.front();
        target->SkillName = name;
        target->FeatBonusDetail.clear();
    } else if (found < 0) {
        NPCSkill added;
        added.SkillName = name;
        added.Weight = weight;
        list.push_back(std::move(added));
        target = &list.back();
    } else {
        target = &list[found];
    }
    // A new entry of a skill that one of the character's classes lists is a
    // class skill from the start, whenever the entry is made.
    if (found < 0 && IsCore(name))
        target->IsCore = 1;
    DebugLog(QStringLiteral("Adding New Skill: Added new skill to array"));

    const bool unset = target->Weight <= 0;
    if (mode == 0 || (mode == 1 && (unset || target->Weight <= weight))
        || (mode == 2 && (unset || target->Weight >= weight)))
        target->Weight = weight;

    if (core == 1)
        CoreSkill(name);
    DebugLog(QStringLiteral("Adding New Skill: Enforce Issues Resolved"));
}

bool HasSkill(const QString& name)
{
    const QString checking = QStringLiteral("Checking to see if skill already exists: ");
    DebugLogPassing([&] { return checking + name; });
    bool found = false;
    for (const NPCSkill& skill : skills())
        found = found || vb::sameText(skill.SkillName, name);
    DebugLog(checking + vb::CStr(found));
    return found;
}

bool HasSkillRanks(const QString& name)
{
    for (const NPCSkill& skill : skills()) {
        if (skill.SkillName == name && skill.Ranks > 0)
            return true;
    }
    return false;
}

void SkillRaceBonus(const QString& name, vb::Integer bonus, const QString& source)
{
    if (CheckAspect(source, name) != 0)
        return;
    addBonus(name, bonus, BonusWeight, &NPCSkill::RaceBonus, [&](NPCSkill&) {
        AddAspect(source, name, bonus, QStringLiteral("Racial"), false);
    });
}

void SkillFeatBonus(const QString& name, vb::Integer bonus, const QString& detail)
{
    addBonus(name, bonus, BonusWeight, &NPCSkill::FeatBonus, [&](NPCSkill& skill) {
        skill.FeatBonusDetail = skill.FeatBonusDetail.isEmpty() ? detail : skill.FeatBonusDetail + QStringLiteral(", ") + detail;
    });
}

void SkillCompBonus(const QString& name, vb::Integer bonus)
{
    addBonus(name, bonus, GrantWeight, &NPCSkill::CompBonus);
}

void SkillRankBonus(const QString& name, vb::Integer ranks)
{
    addBonus(name, ranks, GrantWeight, &NPCSkill::Ranks);
}

void SkillSynergyBonus(const QString& name, vb::Integer bonus)
{
    addBonus(name, bonus, GrantWeight, &NPCSkill::SynergyBonus);
}

void SkillCompBonusbyCat(const QString& family, vb::Integer bonus)
{
    for (NPCSkill& skill : skills()) {
        if (!vb::Trim(skill.SkillName).isEmpty() && InSkillFamily(skill.SkillName, family))
            skill.CompBonus = vb::checkedInteger(skill.CompBonus + bonus);
    }
}

void SetSkillStat(const QString& name, const QString& stat)
{
    for (NPCSkill& skill : skills()) {
        if (vb::sameText(skill.SkillName, name))
            skill.SkillStat = stat;
    }
}
