#pragma once
// The bytes the system's file calls are given for a name or path.
#include <QByteArray>
#include <QString>
#include <optional>

namespace paths {

// name as the system takes it; nothing when the system would cut or change
// it: a NUL ends a name there, and text that is no valid Unicode (a lone
// surrogate) has no bytes of its own.
std::optional<QByteArray> systemName(const QString& name);

} // namespace paths
