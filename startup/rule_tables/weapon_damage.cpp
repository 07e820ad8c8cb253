#include "startup/rule_tables/weapon_damage.h"

#include "core/text_helpers.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"
#include "startup/rule_tables/rule_file.h"

#include <QStringList>
#include <optional>

std::vector<WeaponDamageRow> WeaponDamageTable;

namespace {
const QString* sizeText(const WeaponDamageRow& row, const QString& size)
{
    const QString s = size.toLower();
    const std::pair<const char16_t*, const QString*> sizes[] = {
        { u"fine", &row.Fine }, { u"diminutive", &row.Diminutive }, { u"tiny", &row.Tiny },
        { u"small", &row.Small }, { u"medium", &row.Medium }, { u"large", &row.Large },
        { u"huge", &row.Huge }, { u"gargantuan", &row.Gargantuan }, { u"colossal", &row.Colossal },
    };
    for (const auto& [name, text] : sizes) {
        if (s == QStringView(name))
            return text;
    }
    return nullptr;
}

// The rows of the file's text; a line of fewer than nine fields raises an
// error with the rows before it in rows.
void parseRows(const QString& fileName, const QString& text, std::vector<WeaponDamageRow>& rows)
{
    int lineNumber = 0;
    for (const QString& line : SplitLines(text)) {
        ++lineNumber;
        if (vb::Trim(line).isEmpty())
            continue;
        const QStringList f = line.split(u',');
        if (f.size() < 9)
            throw vb::VbError(9, QStringLiteral("Subscript out of range: %1 line %2 has fewer than nine damage fields").arg(fileName).arg(lineNumber));
        rows.push_back({ f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8] });
    }
}

// The table last read whole: the table is loaded again for every character,
// and the same text gives the same rows.
struct KeptTable {
    std::optional<QString> text;
    std::vector<WeaponDamageRow> rows;
};
} // namespace

void LoadWeaponDamageTable()
{
    static KeptTable kept;
    const QString fileName = QStringLiteral("weapondamage.txt");
    WeaponDamageTable.clear();
    const QString text = ReadRuleFile(fileName);
    if (kept.text == text) {
        WeaponDamageTable = kept.rows;
        return;
    }
    kept = KeptTable{};
    parseRows(fileName, text, WeaponDamageTable);
    kept = KeptTable{text, WeaponDamageTable};
}

QString StepDamageBySize(const QString& damage, const QString& size)
{
    QString result;
    const QString key = vb::Trim(damage);
    for (const WeaponDamageRow& row : WeaponDamageTable) {
        if (vb::Trim(row.Medium) != key)
            continue;
        if (const QString* text = sizeText(row, size))
            result = *text;
    }
    return result;
}

QString DamageBySize(const QString& damage, const QString& size)
{
    if (damage.isEmpty())
        return {};
    if (!damage.contains(u'/'))
        return StepDamageBySize(damage, size);
    QString result;
    for (const QString& part : damage.split(u'/')) {
        if (vb::Trim(part).isEmpty())
            continue;
        result = result.isEmpty() ? StepDamageBySize(part, size) : result + u'/' + StepDamageBySize(part, size);
    }
    return result;
}

QString NextDamageDie(const QString& damage)
{
    static const QStringList chains[] = {
        { "1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "3d6", "4d6", "6d6", "8d6", "12d6" },
        { "1d10", "2d8", "3d8", "4d8", "6d8", "8d8", "12d8" },
    };
    const QString key = vb::lowerTrim(damage);
    for (const QStringList& chain : chains) {
        const qsizetype i = chain.indexOf(key);
        if (i >= 0 && i + 1 < chain.size())
            return chain[i + 1];
    }
    return damage;
}
