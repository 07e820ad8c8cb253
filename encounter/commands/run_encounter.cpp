#include "encounter/commands/run_encounter.h"

#include "core/dice.h"
#include "designer/list_text.h"
#include "encounter/commands/command_entry.h"
#include "encounter/commands/encounter_command_frame.h"
#include "encounter/commands/encounter_script_engine.h"
#include "encounter/ed_object.h"
#include "encounter/ed_reports.h"
#include "encounter/encounter_resolution.h"
#include "encounter/tab/encounter_questions.h"
#include "platform/forms/forms.h"
#include "platform/vbscript/engine.h"

#include <stdexcept>

namespace {

const QString AnyChoice = QStringLiteral("Any");

template <class T>
T& encounterControl(forms::Form& window, const char* name, int index = -1)
{
    T* found = window.findControl<T>(QString::fromLatin1(name), index);
    if (!found)
        throw std::logic_error(std::string("missing encounter control ") + name);
    return *found;
}

QString shown(forms::Form& window, const char* name) { return encounterControl<forms::ComboBox>(window, name).Text(); }

// The level chosen, or one drawn from MinCR to MaxCR, both included.
vb::Integer encounterLevel(const QString& choice, const EncounterEntry& entry)
{
    if (choice != AnyChoice)
        return vb::CInt(choice);
    if (entry.MaxCR <= entry.MinCR)
        return vb::checkedInteger(entry.MinCR);
    const long sides = long(entry.MaxCR) - entry.MinCR + 1;
    return vb::checkedInteger(entry.MinCR + RollDiceString(QStringLiteral("1d") + QString::number(sides)) - 1);
}

QString chosenOrDrawn(const QString& choice, const QString& list)
{
    return choice == AnyChoice ? SelectionList(list, false) : choice;
}

void fillEncounter(forms::Form& window, clsSEED& ed, const EncounterEntry& entry)
{
    ed.ECL = encounterLevel(shown(window, "cboEDECL"), entry);
    ed.Condition = chosenOrDrawn(shown(window, "cboEDCon"), entry.Condition);
    ed.Action = chosenOrDrawn(shown(window, "cboEDAction"), entry.Action);
    ed.Environment = chosenOrDrawn(shown(window, "cboEDEnv"), entry.Environment);
    const QString size = shown(window, "cboEDECS");
    ed.EncounterSize = size == u"0" ? ResolveEncounterSizebyName(ed.EncounterName) : vb::CInt(size);
    ed.EncounterCR = ResolveEncounterCR(ed.ECL, ed.EncounterSize);
}

// The answers of question rows 0 to 3, stored under the encounter's name.
void storeAnswers(forms::Form& window, const clsSEED& ed)
{
    for (int row = 0; row < 4; ++row) {
        QString owner;
        ED_HandleQ(ed, encounterControl<forms::Label>(window, "lEDQ", row), encounterControl<forms::ComboBox>(window, "cboEDQ", row),
                   owner);
    }
}

void writeHeading(const clsSEED& ed)
{
    const QString paragraphs[] = {
        QStringLiteral("<Fontsize=2><b>Encounter Designer</b> </fontsize><br>"),
        QStringLiteral("<Fontsize=2><b>Encounter Type:</b> ") + ed.EncounterName + QStringLiteral("</fontsize> <br>"),
        QStringLiteral("<Fontsize=2><b>Encounter Environment:</b> ") + ed.Environment + QStringLiteral(" <br>"),
        QStringLiteral("<Fontsize=2><b>Encounter Activity:</b> ") + ed.Action + QStringLiteral(" </fontsize><br>"),
        QStringLiteral("<Fontsize=2><b>Encounter Condition:</b> ") + ed.Condition + QStringLiteral(" </fontsize><br>"),
        QStringLiteral("<Fontsize=2><b>Encounter ECL:</b> ") + QString::number(ed.ECL) + QStringLiteral("  <b>Size:</b> ")
            + QString::number(ed.EncounterSize) + QStringLiteral(" </fontsize><br>"),
    };
    for (const QString& paragraph : paragraphs)
        SaveRawData(paragraph);
}

} // namespace

void cRunEncounter_Click(forms::Form& window)
{
    RunEncounterCommand(window, "cRunEncounter", StoreReset::AtStartAndEnd, [&] {
        const vb::Ref<clsSEED> ed = vb::make<clsSEED>();
        const QString name = shown(window, "cboEDName");
        ed->EncounterName = name != AnyChoice ? name
                                        : ResolveEncounter(shown(window, "cboEDECL"), shown(window, "cboEDEnv"),
                                                           shown(window, "cboEDCon"), shown(window, "cboEDAction"),
                                                           QStringLiteral("RE"));
        const std::optional<EncounterEntry> entry = MatchingEntry(ed->EncounterName);
        fillEncounter(window, *ed, entry.value_or(EncounterEntry{}));
        storeAnswers(window, *ed);
        vbs::Engine engine;
        if (entry)
            PrepareEncounterEngine(engine, ed, entry->ScriptFile);
        const QString report = (entry ? entry->EntryProcedure : ed->EncounterName) + QStringLiteral(".RTF");
        SaveDesignerFile(report);
        writeHeading(*ed);
        if (entry)
            engine.run(entry->EntryProcedure);
        LoadReport(report);
    });
}
