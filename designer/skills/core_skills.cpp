#include "designer/skills/core_skills.h"

#include "core/colon_lists.h"
#include "core/npc_record.h"
#include "core/random_source.h"
#include "designer/skills/name_list.h"
#include "designer/skills/skill_limits.h"
#include "designer/skills/skill_list.h"
#include "designer/skills/skill_table.h"
#include "platform/vb/same_lower.h"

#include <QStringList>
#include <functional>

std::vector<QString> CoreSkills(1);

namespace {

constexpr int MaxDraws = 100;
constexpr int MaxRankedDraws = 25;
constexpr vb::Integer HighestRank = 50;
const QString None = QStringLiteral("None");

// Held skills whose lower-cased name equals name's (no trimming).
template <class Change>
bool forEachNamed(const QString& name, Change change)
{
    bool matched = false;
    for (NPCSkill& skill : CurrentNPC.Skills) {
        if (vb::sameLower(skill.SkillName, name)) {
            change(skill);
            matched = true;
        }
    }
    return matched;
}

bool forbiddenDraw(const QString& name)
{
    if (ForbiddenSkills.empty() || ForbiddenSkills.front().isEmpty())
        return false;
    for (const QString& entry : ForbiddenSkills) {
        if (vb::sameLower(entry, name))
            return true;
    }
    return false;
}

QString drawFrom(const std::vector<QString>& candidates, bool skipForbidden)
{
    if (candidates.empty())
        return None;
    const std::size_t n = candidates.size();
    for (int i = 0; i < MaxDraws; ++i) {
        const QString& draw = candidates[std::min(static_cast<std::size_t>(randomness::source().next() * n), n - 1)];
        if (!HasSkill(draw) && !(skipForbidden && forbiddenDraw(draw)))
            return draw;
    }
    return None;
}

std::vector<QString> tableNames(const std::function<bool(const QString&)>& keep)
{
    std::vector<QString> names;
    for (const SkillTableEntry& entry : SkillTable) {
        if (keep(entry.SkillName))
            names.push_back(entry.SkillName);
    }
    return names;
}

} // namespace

void CoreSkill(const QString& names)
{
    for (const QString& name : ColonPieces(names)) {
        for (NPCSkill& skill : CurrentNPC.Skills) {
            if (vb::sameText(skill.SkillName, name))
                skill.IsCore = 1;
        }
        AddName(CoreSkills, name);
    }
}

void CoreSkillCat(const QString& families)
{
    static const QStringList words = {QStringLiteral("craft"), QStringLiteral("profession"),
                                      QStringLiteral("perform"), QStringLiteral("knowledge")};
    for (const QString& family : ColonPieces(families)) {
        const QString lowered = family.toLower();
        if (words.contains(lowered)) {
            for (NPCSkill& skill : CurrentNPC.Skills) {
                if (InSkillFamily(skill.SkillName, lowered))
                    skill.IsCore = 1;
            }
        }
        for (const SkillTableEntry& entry : SkillTable) {
            if (InSkillFamily(entry.SkillName, family))
                AddName(CoreSkills, entry.SkillName);
        }
    }
}

void ClearCoreSkills()
{
    for (NPCSkill& skill : CurrentNPC.Skills) {
        if (skill.ConstantCore == 0)
            skill.IsCore = 0;
    }
    ClearNames(CoreSkills);
}

void CoreSkill_Constant(const QString& name)
{
    const auto mark = [](NPCSkill& skill) { skill.ConstantCore = 1; };
    if (forEachNamed(name, mark))
        return;
    AddSkill(name, 61.41, 0, 0);
    forEachNamed(name, mark);
}

bool IsConstantCoreSkill(const QString& name)
{
    bool constant = false;
    forEachNamed(name, [&](NPCSkill& skill) { constant = constant || skill.ConstantCore == 1; });
    return constant;
}

bool IsCore(const QString& name)
{
    for (const QString& entry : CoreSkills) {
        if (vb::sameLower(entry, name))
            return true;
    }
    return false;
}

void RandomCoreSkills(vb::Integer count)
{
    int remaining = count;
    for (vb::Integer rank = HighestRank; rank >= 0; --rank) {
        for (NPCSkill& skill : CurrentNPC.Skills) {
            if (skill.Ranks == rank && remaining != 0 && !vb::Trim(skill.SkillName).isEmpty()) {
                skill.IsCore = 1;
                AddName(CoreSkills, skill.SkillName);
                --remaining;
            }
        }
    }
    for (; remaining > 0; --remaining) {
        const QString drawn = GetRandomSkill();
        if (drawn != None)
            CoreSkill(drawn);
    }
}

QString RandomSkill()
{
    return drawFrom(tableNames([](const QString&) { return true; }), true);
}

QString RandomSkillCat(const QString& family)
{
    return drawFrom(tableNames([&](const QString& n) { return InSkillFamily(n, family); }), false);
}

QString RandomSkillList(const QString& list)
{
    const QStringList pieces = list.split(u',');
    return drawFrom(std::vector<QString>(pieces.begin(), pieces.end()), false);
}

QString RandomSkillCore()
{
    return drawFrom(CoreSkills, true);
}

QString GetRandomSkill()
{
    for (int i = 0; i < MaxDraws; ++i) {
        const QString drawn = RandomSkill();
        if (!drawn.isEmpty() && drawn.compare(None, Qt::CaseInsensitive) != 0)
            return drawn;
    }
    return None;
}

QString GetRandomRankedSkill(vb::Integer count)
{
    QString ranked = QStringLiteral(":");
    for (const NPCSkill& skill : CurrentNPC.Skills) {
        if (skill.Ranks >= 1 && !vb::Trim(skill.SkillName).isEmpty())
            ranked += skill.SkillName + u':';
    }
    if (ranked == u":")
        return {};
    const int wanted = count < 1 ? 1 : count;
    QString result = QStringLiteral(":");
    int taken = 0;
    for (int draw = 0; draw < MaxRankedDraws && taken < wanted; ++draw) {
        const QString name = RandomPick(ranked);
        if (name.isEmpty() || result.contains(u':' + name + u':', Qt::CaseInsensitive))
            continue;
        result += name + u':';
        ++taken;
    }
    return result;
}
