/*
 * Keeps EDTDS as a flat list that every lookup scans from start to end, so the list only grows:
 * removal overwrites matching entries in place rather than erasing them.
 */
#include "encounter/ed_store.h"

#include "platform/vb/vb_rules.h"

std::vector<StringTriple> EDTDS(1);

namespace {

bool matches(const StringTriple& entry, const QString& group, const QString& key)
{
    return entry.Name.compare(group, Qt::CaseInsensitive) == 0
           && entry.NamePart2.compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

void ResetEDTDS() { EDTDS.assign(1, StringTriple()); }

void EDAddTDS(const QString& group, const QString& key, const QString& value)
{
    if (EDTDS.empty())
        ResetEDTDS();
    // Example: on a fresh store, adding ("Gold", "Total", "5") overwrites blank entry 0; a later
    // pair whose current value is blank is appended, and a pair with a non-blank value is updated
    // in place.
    if (vb::Trim(EDTDS.front().Name).isEmpty())
        EDTDS.front() = {group, key, value};
    else if (vb::Trim(EDGetTDS(group, key)).isEmpty())
        EDTDS.push_back({group, key, value});
    else
        EDAlterTDS(group, key, value);
}

QString EDGetTDS(const QString& group, const QString& key, const QString& defaultValue)
{
    QString result = defaultValue;
    // Every entry is scanned and the last match kept, so a pair appended twice reads its newer
    // value.
    for (const StringTriple& entry : EDTDS)
        if (matches(entry, group, key))
            result = entry.Text3;
    return result;
}

void EDAlterTDS(const QString& group, const QString& key, const QString& value)
{
    for (StringTriple& entry : EDTDS)
        if (matches(entry, group, key))
            entry.Text3 = value;
}

void EDRemoveTDS(const QString& group, const QString& key)
{
    const QString nothing = QStringLiteral("Nothing");
    for (StringTriple& entry : EDTDS)
        if (matches(entry, group, key))
            entry = {nothing, nothing, nothing};
}
