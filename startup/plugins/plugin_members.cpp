#include "startup/plugins/plugin_members.h"

#include "core/files/paths.h"
#include "startup/plugins/plugin_state.h"

void addPluginMembers(vbs::HostClass& table)
{
    table.method("GetDesignerPath", {}, [](vb::Object&, vbs::HostArgs&) { return vb::Variant(paths::installFolder()); });
    table.method("InitPlugInMode", {}, [](vb::Object&, vbs::HostArgs&) {
        PlugInMode = 1;
        return vb::Variant();
    });
    table.method("ExitPlugInMode", {}, [](vb::Object&, vbs::HostArgs&) {
        PlugInMode = 0;
        return vb::Variant();
    });
}
