// "Sample Builder": declares plug-in mode through the main window and leaves
// an object of its own where ED was. Quick registration entry points.
#include "platform/components/component_interfaces.h"
#include "platform/vb/variant.h"

#include <QObject>

namespace {
class Leftover : public vb::Object {
public:
    QString typeName() const override { return QStringLiteral("Leftover"); }
    int memberId(const QString&) const override { return NotFound; }
    vb::Variant invoke(int, Access, vb::ArgList) override { return {}; }
};
} // namespace

class SampleBuilder : public QObject, public BuilderPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BuilderPlugin_iid FILE "sample_builder.json")
    Q_INTERFACES(BuilderPlugin)
public:
    QString RegisterMenu() override { return QStringLiteral("Sample Builder"); }
    void CoreFunction(vb::ObjectRef& mainWindow, vb::ObjectRef& ed) override
    {
        mainWindow->invoke(mainWindow->memberId(QStringLiteral("InitPlugInMode")), vb::Object::Access::Get, {});
        ed = vb::make<Leftover>();
    }
};

extern "C" long DllRegisterServer() { return 0; }
extern "C" long DllUnregisterServer() { return 0; }

#include "sample_builder.moc"
