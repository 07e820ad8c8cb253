#include "statblock_writer/writer_languages.h"

#include "core/npc_record.h"
#include "designer/text_data_store.h"
#include "statblock_output/presentation/npc_info.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_text.h"

void WriteLanguagesAndPersonalInfo(WriterRun& run)
{
    const QString languages = vb::Trim(CurrentNPC.Languages);
    const QString added = vb::Trim(CurrentNPC.ExtraLines.LanguageLine);
    const QString physical = vb::Trim(CurrentNPC.NPCPhysical);
    // Added languages alone take no separator in front.
    statement([&] {
        run.record().NPCLanguages = added.isEmpty() || languages.isEmpty() ? languages + added : languages + QStringLiteral(", ") + added;
    });
    if (!CurrentNPC.Deity.isEmpty())
        statement([] { AddTDS(QStringLiteral("Detail"), QStringLiteral("Deity"), CurrentNPC.Deity); });
    const bool aspects = test([] { return boxTicked("CheckPhysicalAspects"); });
    if (aspects) {
        const QString info = CurrentNPC.Deity.isEmpty()
            ? QStringLiteral("<b>Personal Info:</b> ")
            : QStringLiteral("<b>Personal Info:</b> Deity: ") + CurrentNPC.Deity + QStringLiteral("; ");
        if (!physical.isEmpty())
            statement([&] { NPC_Info(run.index, info + physical); });
    }
    const QString front = QStringLiteral("Languages: ") + languages + u'.';
    statement([&] {
        QString& info = run.record().SBInfo;
        if (!physical.isEmpty() && aspects)
            info = front + QStringLiteral("\r\n") + physical + QStringLiteral("<br>") + vb::Trim(info);
        else
            info = front + QStringLiteral("<br>") + vb::Trim(info);
    });
}
