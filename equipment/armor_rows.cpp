#include "equipment/armor_rows.h"

#include "core/designer_wishes.h"
#include "core/dice.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "core/random_source.h"
#include "core/text_helpers.h"
#include "equipment/armor_table.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/equipment_object.h"
#include "equipment/parsed_rule_files.h"
#include "equipment/rules_folder_files.h"
#include "platform/vb/vb_error.h"
#include "startup/rule_tables/field_reader.h"
#include "startup/rule_tables/rarity.h"

#include <QFileInfo>
#include <optional>

namespace {

constexpr vb::Integer NoRow = -1;

vb::Integer dashOrInteger(const QString& field)
{
    return field == u"-" ? vb::Integer(-99) : vb::CInt(field);
}

// The rows of one armor file, in order; a bad record raises an error with the
// rows before it in rows.
void parseArmorRows(const QString& fileName, const QString& text, std::vector<ArmorItem>& rows)
{
    FieldReader reader(text);
    while (auto record = reader.next(11)) {
        if (!record->complete)
            throw vb::VbError(62, QStringLiteral("Input past end of file: %1 ends inside the record of line %2")
                                      .arg(fileName)
                                      .arg(record->line));
        ArmorItem row;
        row.Name = record->text(0).trimmed();
        row.Cost = vb::CDbl(record->text(1));
        row.ArmorBonus = vb::CInt(record->text(2));
        row.MaxDexBonus = dashOrInteger(record->text(3));
        row.CheckPenalty = dashOrInteger(record->text(4));
        row.SpellFailure = dashOrInteger(record->text(5));
        row.Value7 = dashOrInteger(record->text(6));
        row.Value8 = dashOrInteger(record->text(7));
        row.Value9 = vb::CInt(record->text(8));
        row.Tags = record->text(9).trimmed();
        row.ArmorType = vb::CInt(record->text(10));
        rows.push_back(row);
    }
}

void readArmorFile(const QString& fileName, const QString& text, vb::Integer& reload)
{
    static ParsedRuleFiles<ArmorItem> parsed;
    if (reload != 0) {
        reload = 0;
        ArmorTable.clear();
    } else if (ArmorTable.size() == 1 && ArmorTable.front().Name.isEmpty()) {
        ArmorTable.clear();
    }
    const std::vector<ArmorItem>* rows = parsed.find(fileName, text);
    if (!rows) {
        std::vector<ArmorItem> read;
        try {
            parseArmorRows(fileName, text, read);
        } catch (...) {
            ArmorTable.insert(ArmorTable.end(), read.begin(), read.end());
            throw;
        }
        rows = &parsed.keep(fileName, text, std::move(read));
    }
    ArmorTable.insert(ArmorTable.end(), rows->begin(), rows->end());
    if (ArmorTable.empty())
        ArmorTable.resize(1);
}

// The last row of that name, trimmed and in any case.
vb::Integer rowNamed(const QString& name)
{
    vb::Integer found = NoRow;
    for (std::size_t i = 0; i < ArmorTable.size(); ++i) {
        if (vb::sameText(ArmorTable[i].Name, name))
            found = static_cast<vb::Integer>(i);
    }
    return found;
}

vb::Integer listDraw(const std::vector<StringPair>& list)
{
    auto takesPart = [](const StringPair& entry) {
        return vb::lowerTrim(entry.Text2) != u"none" && !isExceptionItem(entry.Text1);
    };
    long long total = 0;
    for (const StringPair& entry : list)
        total += takesPart(entry) ? RarityWeight(entry.Text2) : 0;
    if (total < 1)
        return NoRow;
    const long long roll = RollDiceString(QStringLiteral("1d") + QString::number(total));
    long long sum = 0;
    for (const StringPair& entry : list) {
        if (!takesPart(entry))
            continue;
        const vb::Integer weight = RarityWeight(entry.Text2);
        if (sum < roll && roll <= sum + weight)
            return rowNamed(entry.Text1);
        sum += weight;
    }
    return NoRow;
}

// One uniform pick among the rows that pass, or -1 when none does.
template <class Passes>
vb::Integer uniformRow(Passes passes)
{
    std::vector<vb::Integer> candidates;
    for (std::size_t i = 0; i < ArmorTable.size(); ++i) {
        if (passes(ArmorTable[i]))
            candidates.push_back(static_cast<vb::Integer>(i));
    }
    if (candidates.empty())
        return NoRow;
    const auto k = static_cast<std::size_t>(randomness::source().next() * candidates.size());
    return candidates[std::min(k, candidates.size() - 1)];
}

vb::Integer lastRowExactly(const QString& name)
{
    vb::Integer found = NoRow;
    for (std::size_t i = 0; i < ArmorTable.size(); ++i) {
        if (ArmorTable[i].Name == name)
            found = static_cast<vb::Integer>(i);
    }
    return found;
}

struct Wish {
    const QString& choice;       // the designer's box
    const QString& scriptChoice; // CurrentNPC.Options.Armor or .Shield
    const std::vector<StringPair>& list;
};

// Designer choice, script choice, then the list; nothing decided yet gives nullopt.
std::optional<vb::Integer> wishedRow(const Wish& wish)
{
    QString wanted;
    if (vb::lowerTrim(wish.choice) != u"random")
        wanted = wish.choice;
    else if (!wish.scriptChoice.trimmed().isEmpty())
        wanted = wish.scriptChoice;
    if (!wanted.trimmed().isEmpty()) {
        const vb::Integer row = rowNamed(wanted);
        if (row != NoRow)
            return row;
    }
    if (!wish.list.empty() && !wish.list.front().Text1.trimmed().isEmpty())
        return listDraw(wish.list);
    return std::nullopt;
}

bool isTowerShield(vb::Integer row)
{
    return row != NoRow && ArmorTable[static_cast<std::size_t>(row)].Name.toLower() == u"tower shield";
}

} // namespace

void LoadArmorItems(const QString& fileName, vb::Integer& reload)
{
    const QString named = ScriptRuleFile(fileName);
    readArmorFile(fileName, ReadScriptRuleFile(fileName), reload);
    const QStringList family = paths::rulesFolderFiles(QStringLiteral("*_armor.txt"));
    const QString namedFile = family.isEmpty() ? QString() : QFileInfo(named).canonicalFilePath();
    for (const QString& path : family) {
        if (QFileInfo(path).canonicalFilePath() == namedFile)
            continue;
        readArmorFile(QFileInfo(path).fileName(), ReadScriptRuleFile(QFileInfo(path).fileName()), reload);
    }
}

double ArmorCost(vb::Integer bonus)
{
    if (bonus >= 1 && bonus <= 10)
        return 1000.0 * bonus * bonus;
    if (bonus >= 11 && bonus <= 20)
        return 0;
    return 100000;
}

bool AllowArmor(const QString& tags)
{
    if (tags.trimmed().isEmpty())
        return true;
    const QString races = TagValue(tags, QStringLiteral("Race")).trimmed();
    if (races.isEmpty())
        return true;
    return neighbour(equipmentNeighbours().CompareRace, "NPC.CompareRace")(races);
}

vb::Integer GetArmor()
{
    if (const auto row = wishedRow({ArmorChoice.Text1, CurrentNPC.Options.Armor, ArmorList}))
        return *row;
    for (int attempt = 0; attempt < 101; ++attempt) {
        vb::Integer row = NoRow;
        if (ArmorChoice.Text1 == u"Random") {
            const int heaviest = CurrentNPC.ArmorType;
            const int lightest = heaviest - Equipment().ArmorType;
            row = uniformRow([&](const ArmorItem& item) {
                return AllowArmor(item.Tags) && item.ArmorType >= lightest && item.ArmorType <= heaviest
                       && !isExceptionItem(item.Name);
            });
        } else if (ArmorChoice.Text1 != u"None") {
            row = lastRowExactly(ArmorChoice.Text1);
        }
        if (row != NoRow)
            return row;
    }
    return NoRow;
}

vb::Integer GetShield()
{
    if (const auto row = wishedRow({ShieldChoice.Text1, CurrentNPC.Options.Shield, ShieldList}))
        return *row;
    for (int attempt = 0; attempt < 20; ++attempt) {
        vb::Integer row = NoRow;
        if (ShieldChoice.Text1 == u"Random") {
            if (CurrentNPC.ShieldType == 1)
                row = uniformRow([](const ArmorItem& item) {
                    return !isExceptionItem(item.Name) && item.ArmorType == ShieldArmorType && AllowArmor(item.Tags);
                });
        } else if (ShieldChoice.Text1 != u"None") {
            row = lastRowExactly(ShieldChoice.Text1);
        }
        if (row != NoRow && !isTowerShield(row))
            return row;
    }
    return NoRow;
}

std::vector<ArmorRowRules> ArmorRowRulesTable()
{
    std::vector<ArmorRowRules> rules;
    for (const ArmorItem& row : ArmorTable)
        rules.push_back({row.SpellFailure == -99 ? vb::Integer(0) : row.SpellFailure, row.ArmorType});
    return rules;
}

std::vector<ArmorItemRef> WornArmorItems()
{
    std::vector<ArmorItemRef> items;
    for (const NPCArmor& item : CurrentNPC.ArmorItems)
        items.push_back({item.Type, item.Type, item.ID});
    return items;
}
