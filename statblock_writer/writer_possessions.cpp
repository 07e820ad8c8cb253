#include "statblock_writer/writer_possessions.h"

#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_text.h"

#include <array>

namespace {

// The item types listed, in the order of the sentence.
const std::array<const char*, 9> ListedTypes = {"armor", "shield", "weapons", "misc", "potions",
                                                 "scrolls", "general", "mundane", "wealth"};

} // namespace

void WritePossessions(WriterRun& run)
{
    std::array<QString, ListedTypes.size()> lists;
    QString info;
    for (const Possession& item : CurrentNPC.Possessions) {
        if (!vb::Trim(item.Name).isEmpty()) {
            const QString type = vb::lowerTrim(item.Category);
            for (std::size_t i = 0; i < ListedTypes.size(); ++i) {
                if (type == QLatin1String(ListedTypes[i]))
                    lists[i] += LowerTrim(item.Name) + QStringLiteral(", ");
            }
        }
        if (!vb::Trim(item.Text).isEmpty())
            info = vb::Trim(info).isEmpty() ? item.Text : info + QStringLiteral("<br><br>") + item.Text;
    }
    statement([&] { run.record().AttackOptions = CurrentNPC.ExtraLines.AttackOptions; });
    statement([&] { run.record().Aura = CurrentNPC.ExtraLines.Aura; });
    statement([&] { run.record().Weakness = CurrentNPC.ExtraLines.Weakness; });

    QString sentence;
    for (const QString& list : lists)
        sentence += list;
    if (vb::Trim(sentence).isEmpty())
        return;
    sentence = QStringLiteral("Possessions: ") + dropLast(vb::Trim(sentence)) + u'.';
    statement([&] { run.record().SBInfo += sentence; });
    statement([&] { run.record().NPCPossessions = QString(sentence).remove(QStringLiteral("Possessions: ")); });
    statement([&] { run.record().NPCPossessionsInfo = info; });
}
