#include "startup/plugins/plugin_state.h"

#include "core/files/paths.h"

std::vector<StringTriple> PluginTable(1);
vb::Integer PlugInMode = 0;

namespace {
QString& homeOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString componentHome()
{
    if (!homeOverride().isEmpty())
        return homeOverride();
    return paths::installFolder();
}

void setComponentHome(const QString& folder) { homeOverride() = folder; }

PluginNeighbours& pluginNeighbours()
{
    static PluginNeighbours neighbours;
    return neighbours;
}
