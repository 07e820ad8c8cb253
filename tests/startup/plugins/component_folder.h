#pragma once
// A test install folder that components are loaded from, with the main
// window's component members and ED in place. The components' registration
// entry points return at once: the wait for them has a limit no busy machine
// reaches.
#include "../install_folder.h"
#include "encounter/ed_object.h"
#include "encounter/qxmain_encounter_members.h"
#include "platform/components/dll_reg.h"
#include "startup/main_window/qxmain_script_object.h"
#include "startup/plugins/plugin_members.h"
#include "startup/plugins/plugin_state.h"

#include <QFile>

class ComponentFolder : public InstallFolder {
public:
    ComponentFolder()
    {
        static const QXMainMemberArea areas[] = {addPluginMembers, addEncounterMembers};
        setQXMainMemberAreas(areas);
        pluginNeighbours().ED = EDRef;
        PlugInMode = 0;
        DLLReg().setTimeLimit(std::chrono::hours(1));
    }

    // Copies a built library into the folder under a name such as "Builders/x.so".
    void add(const char* library, const QString& name) const
    {
        makeFolder(QFileInfo(name).path());
        QFile::copy(QString::fromUtf8(library), path(name));
    }

    // The folder itself, without a trailing "/".
    QString home() const { return path(QString()).chopped(1); }
};
