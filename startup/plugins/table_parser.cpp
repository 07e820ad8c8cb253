#include "startup/plugins/table_parser.h"

#include "core/files/paths.h"
#include "platform/components/component_interfaces.h"
#include "platform/components/component_use.h"
#include "startup/main_window/qxmain_script_object.h"
#include "startup/plugins/plugin_state.h"

QString RunTableParser(const QString& text)
{
    const ComponentSpec spec{paths::resolve(componentHome(), QStringLiteral("Rules")), QStringLiteral("Brevolin.so"),
                             RandomTableParser_iid, QStringLiteral("Brevolin.CoreParser")};
    QString result;
    useComponent<RandomTableParser>(spec, [&](RandomTableParser& parser) {
        vb::ObjectRef form = QXMainRef();
        const auto& edSlot = pluginNeighbours().ED;
        vb::ObjectRef ed = edSlot ? edSlot() : vb::ObjectRef();
        parser.SyncObjects(form, ed);
        QString reference = text;
        result = ownedCopy(parser.GetResult(reference));
    });
    return result;
}
