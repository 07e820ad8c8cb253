#include "encounter/qxmain_encounter_members.h"

#include "encounter/ed_object.h"
#include "encounter/sync_ed.h"
#include "platform/vb/vb_error.h"
#include "startup/main_window/qx_main.h"

void addEncounterMembers(vbs::HostClass& table)
{
    table.method("GetSEED", {}, [](vb::Object&, vbs::HostArgs&) { return vb::Variant(EDRef()); });
    table.method("SyncED", {{"Name", vbs::ParamType::String}}, [](vb::Object&, vbs::HostArgs& a) {
        QXMain* window = QXMain::instance();
        if (!window)
            throw vb::VbError(91, QStringLiteral("The main window is not loaded"));
        SyncED(*window, a.string(0));
        return vb::Variant();
    });
}
