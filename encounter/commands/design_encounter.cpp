#include "encounter/commands/design_encounter.h"

#include "core/creature.h"
#include "core/files/files.h"
#include "core/shared_state.h"
#include "encounter/commands/command_entry.h"
#include "encounter/commands/encounter_command_frame.h"
#include "encounter/commands/encounter_script_engine.h"
#include "encounter/ed_object.h"
#include "encounter/ed_reports.h"
#include "encounter/encounter_resolution.h"
#include "platform/forms/forms.h"
#include "platform/vb/variant.h"
#include "platform/vbscript/engine.h"

#include <stdexcept>

namespace {

const QString ReportName = QStringLiteral("DesignEncounter.RTF");
const QString Placeholder = QStringLiteral("[ECL Rating]");

forms::ComboBox& rowBox(forms::Form& window, int row, int index)
{
    auto* box = window.findControl<forms::ComboBox>(QStringLiteral("e%1Cbo").arg(row), index);
    if (!box)
        throw std::logic_error("missing element row box");
    return *box;
}

// The rating of the creature record CreatureIndex designates, as the list takes it.
QString currentRating()
{
    const QString rating = CreatureRecord(CreatureIndex)->challenge_rating;
    return vb::IsNumeric(rating) ? rating : QStringLiteral("H");
}

bool rowInUse(forms::Form& window, int row)
{
    return vb::Trim(rowBox(window, row, 0).Text()).toLower() != u"none";
}

void putEncounterLevel(clsSEED& ed)
{
    const QString path = ReportPath(ReportName);
    QString report = ReadWholeFile(path);
    ed.ECL = vb::CInt(CalcECL(ed.EncounterCR));
    report.replace(Placeholder, QStringLiteral("Encounter ECL: ") + QString::number(ed.ECL));
    SaveTextFile(path, report);
}

} // namespace

void BuildEncounterCRList(const vb::Ref<clsSEED>& ed, vbs::Engine& engine, const forms::ComboBox& element,
                          const forms::ComboBox& count, const forms::ComboBox& firstAnswer,
                          const forms::ComboBox& secondAnswer)
{
    const EncounterEntry entry = EntryForName(element.Text());
    PrepareEncounterEngine(engine, ed, entry.ScriptFile);
    ed->EncounterName = entry.Name;
    const vb::Integer creatures = vb::CInt(count.Text());
    for (vb::Integer i = 0; i < creatures; ++i) {
        const vb::Integer before = CreatureIndex;
        vb::Variant first(firstAnswer.Text());
        vb::Variant second(secondAnswer.Text());
        engine.run(entry.EntryProcedure, std::vector<vb::Variant*>{&first, &second});
        if (CreatureIndex != before)
            ed->EncounterCR += currentRating() + u':';
    }
}

void DE_Command_Click(forms::Form& window)
{
    RunEncounterCommand(window, "DE_Command", StoreReset::AtStartAndEnd, [&] {
        const vb::Ref<clsSEED> ed = vb::make<clsSEED>();
        vbs::Engine engine;
        ed->EncounterCR = QStringLiteral(":");
        SaveDesignerFile(ReportName);
        SaveRawData(QStringLiteral("<Fontsize=2><b>") + Placeholder + QStringLiteral("</b> </fontsize><br>"));
        for (int row = 1; row <= 4; ++row) {
            if (rowInUse(window, row))
                BuildEncounterCRList(ed, engine, rowBox(window, row, 0), rowBox(window, row, 1),
                                     rowBox(window, row, 2), rowBox(window, row, 3));
        }
        putEncounterLevel(*ed);
        LoadReport(ReportName);
    });
}
