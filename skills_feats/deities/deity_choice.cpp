#include "skills_feats/deities/deity_choice.h"

#include "core/colon_lists.h"
#include "core/dice.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "platform/vb/vb_error.h"
#include "platform/forms/combo_box.h"
#include "scripting/trait_catalogue.h"
#include "startup/main_window/qx_main.h"
#include "startup/rule_tables/alignment_table.h"
#include "startup/rule_tables/deities.h"

#include <QStringList>
#include <functional>

namespace {

QString chosenRace()
{
    const QXMain* window = QXMain::instance();
    const auto* races = window ? window->findControl<forms::ComboBox>(QStringLiteral("cboRaceSelection")) : nullptr;
    return races ? races->Text() : QString();
}

QString racialGods()
{
    const QString race = chosenRace().toLower();
    QString gods;
    for (const TraitRecord& trait : Traits) {
        if (trait.Name.toLower() == race && vb::lowerTrim(trait.Kind) == u"race")
            gods = TagValue(trait.Background, QStringLiteral("RacialGod"));
    }
    return gods;
}

struct God {
    QString name; // as written, untrimmed
    vb::Integer weight = 0;
};

QList<God> godEntries(const QString& list)
{
    QList<God> gods;
    for (const QString& entry : list.split(u':')) {
        if (vb::Trim(entry).isEmpty())
            continue;
        const QStringList parts = entry.split(u'|');
        if (parts.size() < 2)
            throw vb::VbError(9, QStringLiteral("Subscript out of range: racial god '%1' has no weight").arg(entry));
        gods.append(God{parts[0], vb::CInt(parts[1])});
    }
    return gods;
}

// The trimmed name of one god drawn with chance weight / total; "" for none.
QString weightedGod(const QList<God>& gods, const std::function<bool(const God&)>& selected)
{
    long long total = 0;
    for (const God& god : gods) {
        if (selected(god))
            total = vb::checkedInteger(total + god.weight);
    }
    if (total < 1)
        return QString();
    const long long roll = RollDiceString(QStringLiteral("1d") + QString::number(total));
    long long sum = 0;
    for (const God& god : gods) {
        if (!selected(god))
            continue;
        if (roll > sum && roll <= sum + god.weight)
            return vb::Trim(god.name);
        sum += god.weight;
    }
    return QString();
}

// The last deity row whose trimmed, lower-cased name is the name lower-cased.
const StringSextet* deityRow(const QString& name, bool trimmedName = true)
{
    const QString wanted = trimmedName ? vb::lowerTrim(name) : name.toLower();
    const StringSextet* found = nullptr;
    for (const StringSextet& row : DeityTable) {
        if (vb::lowerTrim(row.Text1) == wanted)
            found = &row;
    }
    return found;
}

QString pickFromDeity(const QString& deity, QString StringSextet::*list)
{
    const StringSextet* row = deityRow(deity);
    return row ? RandomPick(row->*list) : QString();
}

} // namespace

QString PickDeityAndAlignment()
{
    const QString gods = racialGods();
    if (gods.isEmpty()) {
        if (DeityTable.empty())
            return QString();
        const long long roll = RollDiceString(QStringLiteral("1d") + QString::number(DeityTable.size()));
        const StringSextet& row = DeityTable[static_cast<std::size_t>(roll - 1)];
        CurrentNPC.Deity = row.Text1;
        return RandomPick(row.Text6);
    }
    const QString drawn = weightedGod(godEntries(gods), [](const God&) { return true; });
    if (drawn.isEmpty())
        return QString();
    const StringSextet* row = deityRow(drawn, false);
    if (!row)
        return QString();
    CurrentNPC.Deity = row->Text1;
    return RandomPick(row->Text6);
}

QString PickDeityAlignment(const QString& deity) { return pickFromDeity(deity, &StringSextet::Text6); }

QString PickDeityWeapon(const QString& deity) { return pickFromDeity(deity, &StringSextet::Text4); }

QString ChooseDeityForAlignment(const QString& alignment)
{
    const QString gods = racialGods();
    if (gods.isEmpty()) {
        QString names;
        for (const StringSextet& row : DeityTable) {
            if (row.Text6.contains(u':' + alignment + u':'))
                names += u':' + row.Text1;
        }
        return names.isEmpty() ? QString() : RandomPick(names + u':');
    }
    const QString drawn = weightedGod(godEntries(gods), [&alignment](const God& god) {
        return DeityFitsAlignment(god.name, alignment);
    });
    if (drawn.isEmpty())
        return QString();
    const StringSextet* row = deityRow(drawn, false);
    return row ? row->Text1 : QString();
}

bool DeityFitsAlignment(const QString& name, const QString& alignment)
{
    const QString wanted = u':' + alignment.toLower() + u':';
    for (const StringSextet& row : DeityTable) {
        if (row.Text1.toLower() == name.toLower() && row.Text6.toLower().contains(wanted))
            return true;
    }
    return false;
}

QString PickAlignmentFromTable(const QString& choice)
{
    QString result;
    for (const PairEntry& row : AlignmentTable) {
        if (vb::lowerTrim(row.Name) == vb::lowerTrim(choice))
            result = RandomPick(row.Detail);
    }
    return result;
}
