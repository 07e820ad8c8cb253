#include "equipment/rules_folder_files.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"

QString ScriptRuleFile(const QString& name)
{
    return paths::confined(paths::rulesFolder(), name);
}

QString ReadScriptRuleFile(const QString& name)
{
    const auto text = textfile::read(ScriptRuleFile(name));
    if (!text)
        throw vb::VbError(53, QStringLiteral("File not found: %1").arg(name));
    return *text;
}
