#pragma once
// Calls a host object's member by name, the way a script's late-bound call does.
#include "platform/vb/object.h"
#include "platform/vb/variant.h"

#include <gtest/gtest.h>
#include <vector>

inline vb::Variant callMember(vb::Object& object, const QString& name, std::vector<vb::Variant> args = {},
    vb::Object::Access access = vb::Object::Access::Get)
{
    const int id = object.memberId(name);
    EXPECT_NE(id, vb::Object::NotFound) << name.toStdString();
    std::vector<vb::Variant*> pointers;
    for (vb::Variant& a : args)
        pointers.push_back(&a);
    return object.invoke(id, access, pointers);
}

inline void letMember(vb::Object& object, const QString& name, vb::Variant value)
{
    callMember(object, name, {std::move(value)}, vb::Object::Access::Let);
}
