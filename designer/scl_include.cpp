#include "designer/scl_include.h"

#include "core/config_record.h"
#include "core/files/files.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "platform/vb/vb_error.h"

namespace {
// The file's full path in the rules folder; in a rules folder the program
// refuses, the path as a missing folder gives it.
QString fullPath(const QString& name)
{
    try {
        return paths::ruleFile(name);
    } catch (const vb::VbError&) {
        return paths::resolve(paths::installFolder(), Config.RulesFolder + u'\\' + name);
    }
}
} // namespace

void SclInclude(QString& fileName)
{
    const QString name = fileName;
    fileName = fullPath(name);
    try {
        CurrentNPC.Scripts.IncludeCode = ReadWholeFile(paths::confined(paths::rulesFolder(), name));
    } catch (const vb::VbError& e) {
        msgbox::show(QStringLiteral("Error Running ") + fileName + QStringLiteral(" [Line: 0 Col: 0]\r\nError: ")
                         + e.description(),
                     msgbox::OKOnly, QString());
    }
}
