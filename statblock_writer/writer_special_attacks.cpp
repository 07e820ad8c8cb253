#include "statblock_writer/writer_special_abilities.h"

#include "core/npc_record.h"
#include "designer/list_text.h"
#include "statblock_output/presentation/npc_info.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_text.h"

#include <QStringList>

namespace {

void addImportFeat(WriterRun& run, const QString& feat)
{
    QString& feats = run.record().Feats_DMGenie;
    feats = feats.isEmpty() ? feat : feats + QStringLiteral(", ") + feat;
}

// " +3d6" for a die size, " 1/day" for a period.
QString usesText(const SpecialAttackRecord& attack)
{
    const QStringList pieces = (attack.PerWhat + u'd').split(u'd');
    if (pieces.size() > 1 && vb::IsNumeric(pieces[1]))
        return QStringLiteral(" +") + vb::CStr(attack.Per) + attack.PerWhat;
    return u' ' + vb::CStr(attack.Per) + u'/' + attack.PerWhat;
}

} // namespace

void WriteSpecialAttacks(WriterRun& run)
{
    for (const SpecialAttackRecord& attack : CurrentNPC.SpecialAttacks) {
        if (attack.Name.isEmpty())
            continue;
        const QString name = vb::lowerTrim(attack.Name);
        if (name == u"turn undead" || name == u"rebuke undead")
            statement([&] { addImportFeat(run, QStringLiteral("Turn or Rebuke Undead")); });
        if (name == u"smite evil")
            statement([&] { addImportFeat(run, QStringLiteral("Smite Evil")); });
        statement([&] { run.record().special_attacks += attack.Name; });
        if (!attack.PerWhat.isEmpty())
            statement([&] { run.record().special_attacks += usesText(attack); });
        statement([&] { run.record().special_attacks += QStringLiteral(", "); });
        if (!attack.Description.isEmpty()) {
            const QString text = QString(attack.Description).replace(QStringLiteral("<AbilityArg1>"), vb::CStr(attack.Per));
            statement([&] { run.record().SBInfo += text + QStringLiteral("<br>"); });
            statement([&] { NPC_Info(run.index, vb::Trim(text)); });
        }
    }
    if (test([&] { return !vb::Trim(run.record().special_attacks).isEmpty(); })) {
        statement([&] { run.record().special_attacks = LowerCaseOutsideTags(dropLast(vb::Trim(run.record().special_attacks))); });
        statement([&] { run.record().NPCSA = FormatCommaList(run.record().special_attacks); });
    }
}
