// Gives the same caption as the sample and leaves plug-in mode.
#include "platform/components/component_interfaces.h"
#include "platform/vb/variant.h"

#include <QObject>

class TwinBuilder : public QObject, public BuilderPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BuilderPlugin_iid FILE "twin_builder.json")
    Q_INTERFACES(BuilderPlugin)
public:
    QString RegisterMenu() override { return QStringLiteral("Sample Builder"); }
    void CoreFunction(vb::ObjectRef& mainWindow, vb::ObjectRef&) override
    {
        mainWindow->invoke(mainWindow->memberId(QStringLiteral("ExitPlugInMode")), vb::Object::Access::Get, {});
    }
};

#include "twin_builder.moc"
