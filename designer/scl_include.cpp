#include "designer/scl_include.h"

#include "core/files/files.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "platform/vb/vb_error.h"

void SclInclude(QString& fileName)
{
    const QString name = fileName;
    fileName = paths::ruleFile(name);
    try {
        CurrentNPC.Scripts.IncludeCode = ReadWholeFile(paths::confined(paths::rulesFolder(), name));
    } catch (const vb::VbError& e) {
        msgbox::show(QStringLiteral("Error Running ") + fileName + QStringLiteral(" [Line: 0 Col: 0]\r\nError: ")
                         + e.description(),
                     msgbox::OKOnly, QString());
    }
}
