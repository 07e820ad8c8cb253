// A random-table parser component: answers with the install folder it was
// told and the reference it was given.
#include "platform/components/component_interfaces.h"
#include "platform/vb/variant.h"

#include <QObject>

class TableParserComponent : public QObject, public RandomTableParser {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RandomTableParser_iid FILE "table_parser_component.json")
    Q_INTERFACES(RandomTableParser)
public:
    void SyncObjects(vb::ObjectRef& form, vb::ObjectRef&) override
    {
        folder_ = form->invoke(form->memberId(QStringLiteral("GetDesignerPath")), vb::Object::Access::Get, {}).toString();
    }
    QString GetResult(QString& text) override { return folder_ + QStringLiteral(" | ") + text; }

private:
    QString folder_;
};

#include "table_parser_component.moc"
