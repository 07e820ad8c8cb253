#include "statblock_writer/writer_movement.h"

#include "core/ability_modifier.h"
#include "core/npc_record.h"
#include "core/type_descriptor.h"
#include "designer/text_data_store.h"
#include "scripting/shown_speed.h"
#include "startup/rule_tables/size_lookups.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_text.h"

void WriteSizeAndType(WriterRun& run)
{
    statement([&] { run.record().msize = CurrentNPC.RaceSize; });
    statement([&] { run.record().mtype = CurrentNPC.RaceType; });
    statement([&] { run.record().mdescriptor = TypeDescriptorText(); });
}

void WriteSpeed(WriterRun& run)
{
    QString detail;
    for (const MovementRecord& mode : CurrentNPC.Movement) {
        if (mode.Speed == 0)
            continue;
        if (vb::Trim(mode.Mode) == u"Ground") {
            statement([&] { run.record().speed += u' ' + ShownSpeed(mode) + QStringLiteral(" ft. "); });
            statement([&] { detail += u' ' + ShownSpeed(mode) + QStringLiteral(" ft. "); });
            statement([&] { run.record().speed += QStringLiteral(" (") + vb::CStr(vb::CDbl(ShownSpeed(mode)) / 5) + QStringLiteral(" squares)"); });
        } else {
            statement([&] { run.record().speed += mode.Mode + u' ' + ShownSpeed(mode) + QStringLiteral(" ft. "); });
            statement([&] { detail += mode.Mode + u' ' + ShownSpeed(mode) + QStringLiteral(" ft. "); });
        }
        if (!mode.Quality.isEmpty()) {
            statement([&] { run.record().speed += u'(' + mode.Quality + QStringLiteral(") "); });
            detail += u'(' + mode.Quality + QStringLiteral(") ");
        }
        statement([&] { run.record().speed = vb::Trim(run.record().speed) + QStringLiteral(", "); });
        detail += QStringLiteral(", ");
    }
    statement([&] { run.record().speed = dropLast(vb::Trim(run.record().speed)); });
    statement([&] { AddTDS(QStringLiteral("Detail"), QStringLiteral("Speed"), dropLast(vb::Trim(detail))); });
}

void WriteBaseAttackAndGrapple(WriterRun& run)
{
    statement([&] { run.record().base_attack = vb::checkedLong(static_cast<long long>(CurrentNPC.BAB) + CurrentNPC.EpicBAB); });
    const vb::Integer strength = StatBonus(CurrentNPC.Stats.Str);
    vb::Integer size = 0;
    statement([&] { size = GrappleSizeModifier(CurrentNPC.RaceSize); });
    statement([&] { AddTDS(QStringLiteral("Detail_Grapple"), QStringLiteral("Base"), vb::CStr(run.record().base_attack)); });
    AddTDS(QStringLiteral("Detail_Grapple"), QStringLiteral("Str"), vb::CStr(strength));
    AddTDS(QStringLiteral("Detail_Grapple"), QStringLiteral("Size"), vb::CStr(size));
    const auto grapple = [&](int extra) {
        run.record().grapple = CorrectNumber(vb::CInt(run.record().base_attack + strength + size + extra), 0);
    };
    if (test([] { return characterHasFeat(QStringLiteral("Improved Grapple")); })) {
        statement([&] { grapple(4); });
        AddTDS(QStringLiteral("Detail_Grapple"), QStringLiteral("Improved Grapple"), QStringLiteral("4"));
    } else {
        statement([&] { grapple(0); });
    }
}
