#pragma once
// Parameter declarations shared by the Designer's skill member areas.
#include "platform/vbscript/host_class.h"

namespace skillparams {

using vbs::integer;
using vbs::text;

// A member with one text argument and no result.
template <class F>
void textMethod(vbs::HostClass& table, const char* name, const char* param, F f)
{
    table.method(name, {text(param)}, [f](vb::Object&, vbs::HostArgs& a) {
        f(a.string(0));
        return vb::Variant();
    });
}

// A member with a text and a whole number and no result.
template <class F>
void textIntegerMethod(vbs::HostClass& table, const char* name, const char* first, const char* second, F f)
{
    table.method(name, {text(first), integer(second)}, [f](vb::Object&, vbs::HostArgs& a) {
        f(a.string(0), a.integer(1));
        return vb::Variant();
    });
}

} // namespace skillparams
