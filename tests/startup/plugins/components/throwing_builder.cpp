// A command that fails with a script error. No registration entry points.
#include "platform/components/component_interfaces.h"
#include "platform/vb/vb_error.h"

#include <QObject>

class ThrowingBuilder : public QObject, public BuilderPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BuilderPlugin_iid FILE "throwing_builder.json")
    Q_INTERFACES(BuilderPlugin)
public:
    QString RegisterMenu() override { return QStringLiteral("Throwing Builder"); }
    void CoreFunction(vb::ObjectRef&, vb::ObjectRef&) override
    {
        throw vb::VbError(5, QStringLiteral("Thrown by the component"));
    }
};

#include "throwing_builder.moc"
