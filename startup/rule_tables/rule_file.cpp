#include "startup/rule_tables/rule_file.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"

#include <QFileInfo>

QString ReadRuleFile(const QString& fileName)
{
    const QString path = paths::ruleFile(fileName);
    QString why;
    const auto text = textfile::read(path, &why);
    if (text)
        return *text;
    if (!QFileInfo::exists(path))
        throw vb::VbError(53, QStringLiteral("File not found: %1").arg(fileName));
    throw vb::VbError(75, QStringLiteral("the file %1").arg(why));
}

vb::Integer WholeNumberOrZero(const QString& text)
{
    try {
        return vb::CInt(text);
    } catch (const vb::VbError&) {
        return 0;
    }
}
