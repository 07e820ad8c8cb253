#include "designer/text_data_store.h"

#include "core/npc_record.h"
#include "platform/vb/same_lower.h"

#include <QStringList>

namespace {

const QString Nothing = QStringLiteral("Nothing");

bool matches(const StringTriple& record, const QString& group, const QString& key)
{
    return vb::sameLower(record.Name, group) && vb::sameLower(record.NamePart2, key);
}

} // namespace

void ResetTDS()
{
    CurrentNPC.TDS.assign(1, StringTriple{});
}

void AddTDS(const QString& group, const QString& key, const QString& value)
{
    std::vector<StringTriple>& store = CurrentNPC.TDS;
    if (!store.empty() && vb::Trim(store[0].Name).isEmpty())
        store[0] = {group, key, value};
    else
        store.push_back({group, key, value});
}

void AlterTDS(const QString& group, const QString& key, const QString& value)
{
    for (StringTriple& record : CurrentNPC.TDS)
        if (matches(record, group, key))
            record.Text3 = value;
}

void RemoveTDS(const QString& group, const QString& key)
{
    for (StringTriple& record : CurrentNPC.TDS)
        if (matches(record, group, key))
            record = {Nothing, Nothing, Nothing};
}

QString GetTDS(const QString& group, const QString& key, const QString& fallback)
{
    QString result = fallback;
    for (const StringTriple& record : CurrentNPC.TDS)
        if (matches(record, group, key))
            result = record.Text3;
    return result;
}

void Add_TDS(const QString& group, const QString& key, const QString& number)
{
    bool found = false;
    for (StringTriple& record : CurrentNPC.TDS) {
        if (!matches(record, group, key))
            continue;
        found = true;
        const long long sum = static_cast<long long>(vb::CInt(record.Text3)) + vb::CInt(number);
        record.Text3 = vb::CStr(vb::checkedInteger(sum));
    }
    if (!found)
        AddTDS(group, key, number);
}

QString GetTDSList(const QString& groups)
{
    const QStringList names = groups.split(QLatin1Char(':'));
    QString result;
    for (const StringTriple& record : CurrentNPC.TDS) {
        for (const QString& name : names) {
            if (vb::Trim(name).isEmpty() || record.Name.toLower() != vb::lowerTrim(name))
                continue;
            const QString piece = CorrectNumber(vb::CInt(record.Text3), 0) + QLatin1Char(' ') + record.NamePart2;
            if (vb::Trim(result).isEmpty())
                result = piece;
            else
                result += QStringLiteral(", ") + piece;
        }
    }
    return result;
}

QString CorrectNumber(vb::Integer number, vb::Integer blankZero)
{
    if (number > 0)
        return QLatin1Char('+') + vb::CStr(number);
    if (number < 0)
        return vb::CStr(number);
    return blankZero == 1 ? QString() : QStringLiteral("+0");
}
