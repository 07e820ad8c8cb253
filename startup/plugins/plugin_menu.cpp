#include "startup/plugins/plugin_menu.h"

#include "core/debug_log.h"
#include "core/message_box.h"
#include "platform/components/component_interfaces.h"
#include "platform/components/component_use.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"
#include "startup/chooser/script_install.h"
#include "startup/main_window/qx_main.h"
#include "startup/main_window/qxmain_script_object.h"
#include "startup/plugins/plugin_state.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {

QString buildersFolder() { return componentHome() + QStringLiteral("/Builders"); }

ComponentSpec builderSpec(const QString& fileName, const QString& progId)
{
    return {buildersFolder(), fileName, BuilderPlugin_iid, progId};
}

vb::ObjectRef encounterObject()
{
    const auto& ed = pluginNeighbours().ED;
    return ed ? ed() : vb::ObjectRef();
}

void addCommand(QXMain& window, const QString& caption, int index, int row)
{
    auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuInterfaces"));
    if (!menu)
        return;
    auto* item = new QAction(caption, menu);
    item->setObjectName(QStringLiteral("mnuCoreTask"));
    item->setProperty("Index", index);
    item->setProperty("Tag", QString());
    menu->insertAction(window.menuItem(QStringLiteral("mnuTestScreen")), item);
    QObject::connect(item, &QAction::triggered, item, [row] { mnuCoreTask_Click(row); });
}

} // namespace

QString GetPluginCaption(const QString& fileName, const QString& progId)
{
    QString caption;
    useComponent<BuilderPlugin>(builderSpec(fileName, progId),
                                [&](BuilderPlugin& plugin) { caption = ownedCopy(plugin.RegisterMenu()); });
    return caption;
}

void RunPlugin(const QString& fileName, const QString& progId)
{
    // The component gets references of its own: what it leaves in them is
    // dropped here, while it is still loaded.
    useComponent<BuilderPlugin>(builderSpec(fileName, progId), [](BuilderPlugin& plugin) {
        vb::ObjectRef mainWindow = QXMainRef();
        vb::ObjectRef ed = encounterObject();
        plugin.CoreFunction(mainWindow, ed);
    });
}

int AddPluginEntry(const QString& caption, const QString& fileName, const QString& baseName)
{
    if (PluginTable.empty() || !vb::Trim(PluginTable.front().Name).isEmpty())
        PluginTable.emplace_back();
    PluginTable.back() = {caption, fileName, baseName};
    return static_cast<int>(PluginTable.size()) - 1;
}

void BuildPluginMenu(QXMain& window)
{
    PluginTable.assign(1, StringTriple{});
    const QString folder = buildersFolder();
    if (!DirectoryExists(folder) && !QDir().mkpath(folder)) {
        DebugLogAlways(QStringLiteral("Plug-ins: could not create %1").arg(folder));
        return;
    }
    int nextIndex = 2;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (!name.endsWith(QStringLiteral(".so")))
            continue;
        const QString base = name.section(u'.', 0, 0);
        QString caption;
        try {
            caption = GetPluginCaption(base + QStringLiteral(".so"), base + QStringLiteral(".Main"));
        } catch (const vb::VbError&) {
            continue;
        }
        if (vb::Trim(caption).isEmpty())
            continue;
        addCommand(window, caption, nextIndex++, AddPluginEntry(caption, name, base));
    }
}

void mnuCoreTask_Click(int row)
{
    const StringTriple entry = PluginTable.at(row);
    try {
        RunPlugin(entry.Text3 + QStringLiteral(".so"), entry.Text3 + QStringLiteral(".Main"));
    } catch (const vb::VbError& e) {
        msgbox::show(QStringLiteral("Error Number : %1\r\nError Description : %2").arg(e.number()).arg(e.description()),
                     msgbox::Critical, QStringLiteral("Error - ") + e.description());
    }
}
