#include "encounter/commands/encounter_commands_wiring.h"

#include "encounter/commands/design_encounter.h"
#include "encounter/commands/run_encounter.h"
#include "encounter/commands/table_designer_run.h"
#include "platform/forms/command_button.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

namespace {

void wire(QXMain& window, const char* name, void (*command)(forms::Form&))
{
    if (auto* button = window.findControl<forms::CommandButton>(QString::fromLatin1(name)))
        button->Click = [&window, command] { command(window); };
}

void wireCommands(QXMain& window)
{
    wire(window, "cRunEncounter", cRunEncounter_Click);
    wire(window, "DE_Command", DE_Command_Click);
    wire(window, "SD_Command", SD_Command_Click);
}

} // namespace

void registerEncounterCommands()
{
    mainWindowParts().addControls.push_back(wireCommands);
}
