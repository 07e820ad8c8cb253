/*
 * Turns a name into system bytes, refusing any name holding a NUL or invalid UTF-16.
 */
#include "core/files/system_name.h"

#include <QFile>

namespace paths {

std::optional<QByteArray> systemName(const QString& name)
{
    if (name.contains(QChar(u'\0')) || !name.isValidUtf16())
        return std::nullopt;
    return QFile::encodeName(name);
}

} // namespace paths
