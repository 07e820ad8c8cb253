#include "statblock_writer/writer_initiative.h"

#include "core/ability_modifier.h"
#include "core/npc_record.h"
#include "designer/text_data_store.h"
#include "platform/forms/combo_box.h"
#include "statblock_output/lines/character_lines.h"
#include "statblock_output/lines/modifier_text.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/lines/script_modifiers.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_text.h"

namespace {

// The initiative ability as a modifier of the initiative list.
void recordInitiativeAbility(WriterRun& run)
{
    const QString ability = vb::lowerTrim(CurrentNPC.Options.InitiativeBonus);
    if (ability == u"dex" || ability == u"dexterity")
        ModifyInit(StatBonus(CurrentNPC.Stats.Dex), QStringLiteral("Dex"), QStringLiteral("Replace"));
    else if (ability == u"ref" || ability == u"reflex")
        ModifyInit(StatBonus(vb::CInt(run.record().Ref)), QStringLiteral("Ref"), QStringLiteral("Replace"));
}

} // namespace

void WriteInitiative(WriterRun& run)
{
    if (vb::Trim(CurrentNPC.Alignment).isEmpty()) {
        statement([&] {
            const QString shown = windowControl<forms::ComboBox>("cboAlignment").Text();
            run.record().Alignment = CorrectAlignment(vb::lowerTrim(shown), 1);
        });
    }
    statement([&] { run.record().armor_class = ArmorClassLine(run.index); });
    statement([&] { recordInitiativeAbility(run); });

    vb::Integer total = 0;
    QString parts;
    for (const InitiativeModRecord& mod : CurrentNPC.InitiativeMods) {
        statement([&] { total = vb::checkedInteger(static_cast<long long>(total) + mod.Value); });
        if (mod.Value != 0)
            parts += CorrectNumber(mod.Value, 0) + u' ' + mod.Kind + QStringLiteral(", ");
    }
    statement([&] { run.record().Initiative.clear(); });
    statement([&] { run.record().InitShort.clear(); });
    statement([&] { parts = dropLast(vb::Trim(parts)); });
    statement([&] {
        neighbour(statBlockOutputNeighbours().EDAddTDS, "ED.AddTDS")(QStringLiteral("Detail"), QStringLiteral("Initiative"), parts);
    });
    const QString shownTotal = CorrectNumber(total, 0);
    statement([&] {
        run.record().Initiative = vb::Trim(parts).isEmpty() ? shownTotal : shownTotal + QStringLiteral(" (") + parts + u')';
    });
    statement([&] { run.record().InitShort = shownTotal; });
}
