/*
 * Adds the script-callable members GetSEED, SyncED and ED_ASO to the main window's host class
 * table. SyncED and ED_ASO need the main window to exist, and they forward their arguments to the
 * encounter tab functions of the same names.
 */
#include "encounter/qxmain_encounter_members.h"

#include "encounter/ed_object.h"
#include "encounter/sync_ed.h"
#include "encounter/tab/encounter_questions.h"
#include "platform/vb/vb_error.h"
#include "startup/main_window/qx_main.h"

namespace {
QXMain& loadedWindow()
{
    QXMain* window = QXMain::instance();
    // Raises VB error 91 instead of dereferencing null when a script calls before the main window
    // is loaded.
    if (!window)
        throw vb::VbError(91, QStringLiteral("The main window is not loaded"));
    return *window;
}
} // namespace

void addEncounterMembers(vbs::HostClass& table)
{
    table.method("GetSEED", {}, [](vb::Object&, vbs::HostArgs&) { return vb::Variant(EDRef()); });
    table.method("SyncED", {{"Name", vbs::ParamType::String}}, [](vb::Object&, vbs::HostArgs& a) {
        SyncED(loadedWindow(), a.string(0));
        return vb::Variant();
    });
    table.method("ED_ASO",
                 {{"Name", vbs::ParamType::String}, {"First", vbs::ParamType::Integer}, {"Last", vbs::ParamType::Integer}},
                 [](vb::Object&, vbs::HostArgs& a) {
                     // The arguments arrive by position: the entry name, then the first and last
                     // question rows.
                     ED_ASO(loadedWindow(), a.string(0), a.integer(1), a.integer(2));
                     return vb::Variant();
                 });
}
