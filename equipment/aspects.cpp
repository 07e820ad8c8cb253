#include "equipment/aspects.h"

std::vector<AspectEntry> Aspects(1);

namespace {

bool matches(const AspectEntry& entry, const QString& target, const QString& bonusType)
{
    return entry.Target.toLower() == target.toLower() && entry.BonusType.toLower() == bonusType.toLower();
}

void appendAspect(const QString& target, const QString& bonusType, vb::Integer value, const QString& source)
{
    const AspectEntry entry{target, bonusType, value, source};
    if (Aspects.empty())
        Aspects.push_back(entry);
    else if (Aspects.front().Target.isEmpty())
        Aspects.front() = entry;
    else
        Aspects.push_back(entry);
}

} // namespace

void ResetAspects()
{
    Aspects.assign(1, AspectEntry{});
}

vb::Integer CheckAspect(const QString& target, const QString& bonusType)
{
    vb::Integer value = 0;
    for (const AspectEntry& entry : Aspects)
        if (matches(entry, target, bonusType))
            value = entry.Value;
    return value;
}

void ModifyAspect(const QString& target, const QString& bonusType, vb::Integer value)
{
    for (AspectEntry& entry : Aspects)
        if (matches(entry, target, bonusType))
            entry.Value = value;
}

void RemoveAspect(const QString& target, const QString& bonusType)
{
    for (AspectEntry& entry : Aspects)
        if (matches(entry, target, bonusType))
            entry = AspectEntry{};
}

void Add_Aspect(const QString& target, const QString& bonusType, vb::Integer value, const QString& source)
{
    bool matched = false;
    for (AspectEntry& entry : Aspects) {
        if (matches(entry, target, bonusType)) {
            entry.Value = vb::checkedInteger(entry.Value + value);
            matched = true;
        }
    }
    if (!matched)
        appendAspect(target, bonusType, value, source);
}

bool AddAspect(const QString& target, const QString& bonusType, vb::Integer value, const QString& source,
               bool stack)
{
    if (CheckAspect(target, bonusType) != 0 && !stack)
        return false;
    Add_Aspect(target, bonusType, value, source);
    return true;
}

vb::Integer Check_Aspect(const QString& target, const QString& bonusType, vb::Integer value,
                         const QString& source, bool stack)
{
    if (AddAspect(target, bonusType, value, source, false))
        return value;
    bool seen = false;
    for (AspectEntry& entry : Aspects) {
        if (!matches(entry, target, bonusType))
            continue;
        if (stack) {
            seen = true;
        } else if (entry.Value < value) {
            const vb::Integer rise = vb::checkedInteger(value - entry.Value);
            entry.Value = value;
            entry.Source = source;
            return rise;
        }
    }
    if (seen) {
        appendAspect(target, bonusType, value, source);
        return value;
    }
    return 0;
}
