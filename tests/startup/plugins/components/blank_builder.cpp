// A component whose caption is empty.
#include "platform/components/component_interfaces.h"

#include <QObject>

class BlankBuilder : public QObject, public BuilderPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BuilderPlugin_iid FILE "blank_builder.json")
    Q_INTERFACES(BuilderPlugin)
public:
    QString RegisterMenu() override { return QStringLiteral("  "); }
    void CoreFunction(vb::ObjectRef&, vb::ObjectRef&) override {}
};

#include "blank_builder.moc"
