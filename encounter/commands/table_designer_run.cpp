#include "encounter/commands/table_designer_run.h"

#include "encounter/commands/command_entry.h"
#include "encounter/commands/encounter_command_frame.h"
#include "encounter/commands/encounter_script_engine.h"
#include "encounter/ed_object.h"
#include "encounter/ed_reports.h"
#include "platform/forms/forms.h"
#include "platform/vbscript/engine.h"

#include <stdexcept>

namespace {

const QString TableReportName = QStringLiteral("Designer.RTF");

void runEntry(vbs::Engine& engine, const vb::ObjectRef& ed, const QString& name)
{
    const EncounterEntry entry = EntryForName(name);
    PrepareEncounterEngine(engine, ed, entry.ScriptFile);
    engine.run(TableDesignerProcedure(entry.EntryProcedure));
}

} // namespace

QString TableDesignerProcedure(const QString& entryProcedure)
{
    QString name = entryProcedure;
    for (const QChar c : {u' ', u'-', u'(', u')', u'[', u']'})
        name.remove(c);
    return name;
}

void SD_Command_Click(forms::Form& window)
{
    auto* chosen = window.findControl<forms::ListBox>(QStringLiteral("nSDList"));
    if (!chosen)
        throw std::logic_error("missing encounter control nSDList");
    if (chosen->ListCount() == 0)
        return;
    RunEncounterCommand(window, "SD_Command", StoreReset::Never, [&] {
        forms::fire(chosen->Click);
        const vb::ObjectRef ed = vb::make<clsSEED>();
        vbs::Engine engine;
        SaveDesignerFile(TableReportName);
        for (int i = 0; i < chosen->ListCount(); ++i) {
            if (!vb::Trim(chosen->List(i)).isEmpty())
                runEntry(engine, ed, chosen->List(i));
        }
        LoadReport(TableReportName);
    });
}
