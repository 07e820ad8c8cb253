#pragma once
// A host object for the engine tests: one member per parameter kind, optional
// and ByRef parameters, Let/Set/Get of one property, a default member, a
// collection, a failing member and hooks that run code while a script runs.
#include "platform/vbscript/host_class.h"

#include <QStringList>
#include <functional>

class Probe : public vbs::HostObject {
public:
    Probe();

    QString name = QStringLiteral("probe");
    vb::Variant held;            // the Set/Let property "Held"
    QString lastAccess;          // "Let" or "Set"
    QStringList items{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    std::function<vb::Variant(const vb::Variant&)> hook; // run by "Call"
};
