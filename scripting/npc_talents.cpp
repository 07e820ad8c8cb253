#include "scripting/npc_talents.h"

#include "core/npc_record.h"

namespace npc {

namespace {

// StringTriple as a talent entry: Name the talent, NamePart2 the branch, Text3 the detail.
bool same(const QString& stored, const QString& wanted)
{
    return vb::lowerTrim(stored) == vb::lowerTrim(wanted);
}

bool inBranch(const StringTriple& entry, const QString& branch)
{
    return same(entry.NamePart2, branch);
}

bool isTalent(const StringTriple& entry, const QString& branch, const QString& talent)
{
    return inBranch(entry, branch) && same(entry.Name, talent);
}

void place(const StringTriple& entry)
{
    auto& talents = CurrentNPC.Talents;
    if (talents.empty())
        talents.resize(1);
    if (vb::Trim(talents[0].NamePart2).isEmpty())
        talents[0] = entry;
    else
        talents.push_back(entry);
}

} // namespace

void AddTalentParent(const QString& branch)
{
    place({QString(), branch, QString()});
}

void AddTalent(const QString& branch, const QString& talent, const QString& detail)
{
    if (!HasTalent(branch))
        AddTalentParent(branch);
    place({talent, branch, vb::Trim(detail).isEmpty() ? QString() : detail});
}

vb::Integer GetTalents(const QString& branch)
{
    vb::Integer count = 0;
    for (const StringTriple& entry : CurrentNPC.Talents) {
        if (inBranch(entry, branch))
            ++count;
    }
    return count;
}

QString GetTalentList(const QString& branch)
{
    QString list = QStringLiteral(":");
    for (const StringTriple& entry : CurrentNPC.Talents) {
        if (inBranch(entry, branch))
            list += entry.Name + u':';
    }
    return list;
}

bool HasTalent(const QString& branch)
{
    return GetTalents(branch) > 0;
}

bool HasTalentBranch(const QString& branch, const QString& talent)
{
    for (const StringTriple& entry : CurrentNPC.Talents) {
        if (isTalent(entry, branch, talent))
            return true;
    }
    return false;
}

bool HasTalentDetail(const QString& branch, const QString& talent, const QString& detail)
{
    for (const StringTriple& entry : CurrentNPC.Talents) {
        if (isTalent(entry, branch, talent) && same(entry.Text3, detail))
            return true;
    }
    return false;
}

QString GetTalentDetail(const QString& branch, const QString& talent)
{
    QString detail;
    for (const StringTriple& entry : CurrentNPC.Talents) {
        if (isTalent(entry, branch, talent))
            detail = entry.Text3;
    }
    return detail;
}

void AlterTalentDetail(const QString& branch, const QString& talent, const QString& detail)
{
    for (StringTriple& entry : CurrentNPC.Talents) {
        if (isTalent(entry, branch, talent))
            entry.Text3 = detail;
    }
}

void AlterTalentBranch(const QString& branch, const QString& text)
{
    for (StringTriple& entry : CurrentNPC.Talents) {
        if (inBranch(entry, branch))
            entry.Name = text;
    }
}

} // namespace npc
