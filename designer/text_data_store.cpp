/*
 * Thin operations on CurrentNPC.TDS, the store of group, key and value records. Matching and
 * storage belong to the store type, and these functions choose which matches to change or read.
 */
#include "designer/text_data_store.h"

#include "core/npc_record.h"

#include <QStringList>

void ResetTDS() { CurrentNPC.TDS = TextDataRecords(); }

void AddTDS(const QString& group, const QString& key, const QString& value) { CurrentNPC.TDS.add(group, key, value); }

void AlterTDS(const QString& group, const QString& key, const QString& value)
{
    TextDataRecords& store = CurrentNPC.TDS;
    for (std::size_t position : store.matching(group, key))
        store.setValue(position, value);
}

void RemoveTDS(const QString& group, const QString& key) { CurrentNPC.TDS.remove(group, key); }

QString GetTDS(const QString& group, const QString& key, const QString& fallback)
{
    const TextDataRecords& store = CurrentNPC.TDS;
    const auto found = store.matching(group, key);
    // With several matches the last one wins: two records of one group and key holding 1 and then
    // 3 give 3.
    return found.empty() ? fallback : store[found.back()].Text3;
}

void Add_TDS(const QString& group, const QString& key, const QString& number)
{
    TextDataRecords& store = CurrentNPC.TDS;
    const auto found = store.matching(group, key);
    if (found.empty()) {
        store.add(group, key, number);
        return;
    }
    for (std::size_t position : found) {
        // Both values go through CInt and the sum is widened to long long, so checkedInteger can
        // reject a result past 16 bits; 32000 plus 1000 gives 33000 and fails rather than
        // wrapping.
        const long long sum = static_cast<long long>(vb::CInt(store[position].Text3)) + vb::CInt(number);
        store.setValue(position, vb::CStr(vb::checkedInteger(sum)));
    }
}

QString GetTDSList(const QString& groups)
{
    const QStringList names = groups.split(QLatin1Char(':'));
    QString result;
    for (const StringTriple& record : CurrentNPC.TDS) {
        for (const QString& name : names) {
            // Blank names in the list are skipped, so "Skills::Feats" behaves as "Skills:Feats"; a
            // record's group is lower-cased and compared with the trimmed, lower-cased name.
            if (vb::Trim(name).isEmpty() || record.Name.toLower() != vb::lowerTrim(name))
                continue;
            // Each piece is the signed value, then a space and NamePart2: value 2 with Listen
            // gives "+2 Listen", and a zero value gives "+0".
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
