#pragma once
// Calls a host object's member by name, as a script would.
#include "platform/vb/object.h"
#include "platform/vb/variant.h"
#include "tests/support/qt_print.h"

#include <QString>
#include <vector>

inline vb::Variant callMember(vb::Object& object, const QString& member, vb::Object::Access access,
                              std::vector<vb::Variant> args = {})
{
    std::vector<vb::Variant*> pointers;
    for (auto& arg : args)
        pointers.push_back(&arg);
    return object.invoke(object.memberId(member), access, pointers);
}

inline vb::Variant getMember(vb::Object& object, const QString& member, std::vector<vb::Variant> args = {})
{
    return callMember(object, member, vb::Object::Access::Get, std::move(args));
}

inline void letMember(vb::Object& object, const QString& member, const vb::Variant& value)
{
    callMember(object, member, vb::Object::Access::Let, {value});
}
