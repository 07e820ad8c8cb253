#include "statblock_writer/writer_possessions.h"

#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_text.h"

#include <QStringList>

#include <array>

namespace {

// The item types listed, in the order of the sentence.
const std::array<const char*, 9> ListedTypes = {"armor", "shield", "weapons", "misc", "potions",
                                                 "scrolls", "general", "mundane", "wealth"};

// The names of one item type in the order first bought, each with its count.
struct ItemList {
    QStringList names;
    QList<int> counts;

    void add(const QString& name)
    {
        const qsizetype at = names.indexOf(name);
        if (at >= 0) {
            ++counts[at];
        } else {
            names << name;
            counts << 1;
        }
    }
    // "name, " for each item; an item held more than once as "name (2), ".
    QString text() const
    {
        QString list;
        for (qsizetype i = 0; i < names.size(); ++i)
            list += names[i] + (counts[i] > 1 ? QStringLiteral(" (%1)").arg(counts[i]) : QString()) + QStringLiteral(", ");
        return list;
    }
};

} // namespace

void WritePossessions(WriterRun& run)
{
    std::array<ItemList, ListedTypes.size()> lists;
    QString info;
    for (const Possession& item : CurrentNPC.Possessions) {
        if (!vb::Trim(item.Name).isEmpty()) {
            const QString type = vb::lowerTrim(item.Category);
            for (std::size_t i = 0; i < ListedTypes.size(); ++i) {
                if (type == QLatin1String(ListedTypes[i]))
                    lists[i].add(LowerCaseKeepingNumerals(vb::Trim(item.Name)));
            }
        }
        if (!vb::Trim(item.Text).isEmpty())
            info = vb::Trim(info).isEmpty() ? item.Text : info + QStringLiteral("<br><br>") + item.Text;
    }
    statement([&] { run.record().AttackOptions = CurrentNPC.ExtraLines.AttackOptions; });
    statement([&] { run.record().Aura = CurrentNPC.ExtraLines.Aura; });
    statement([&] { run.record().Weakness = CurrentNPC.ExtraLines.Weakness; });

    QString sentence;
    for (const ItemList& list : lists)
        sentence += list.text();
    if (vb::Trim(sentence).isEmpty())
        return;
    sentence = QStringLiteral("Possessions: ") + dropLast(vb::Trim(sentence)) + u'.';
    statement([&] { run.record().SBInfo += sentence; });
    statement([&] { run.record().NPCPossessions = QString(sentence).remove(QStringLiteral("Possessions: ")); });
    statement([&] { run.record().NPCPossessionsInfo = info; });
}
