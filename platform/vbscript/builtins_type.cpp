// Type tests: IsArray, IsDate, IsEmpty, IsNull, IsNumeric, IsObject, VarType, TypeName.
#include "platform/vb/vb_date.h"
#include "platform/vbscript/builtins.h"

namespace vbs {

namespace {
using vb::Variant;
using vb::VarType;

Variant fnIsArray(BuiltinCall& c) { return Variant(c[0].isArray()); }
Variant fnIsEmpty(BuiltinCall& c) { return Variant(c[0].isEmpty()); }
Variant fnIsNull(BuiltinCall& c) { return Variant(c[0].isNull()); }
Variant fnIsObject(BuiltinCall& c) { return Variant(c[0].isObject()); }

Variant fnIsDate(BuiltinCall& c)
{
    const Variant& v = c[0];
    if (v.type() == VarType::Date)
        return Variant(true);
    if (v.isString())
        return Variant(vb::parseDate(v.asString()).has_value());
    return Variant(false);
}

Variant fnIsNumeric(BuiltinCall& c)
{
    const Variant& v = c[0];
    switch (v.type()) {
    case VarType::Empty: case VarType::Boolean: case VarType::Byte: case VarType::Integer:
    case VarType::Long: case VarType::Single: case VarType::Double: case VarType::Currency:
        return Variant(true);
    case VarType::String: return Variant(vb::IsNumeric(v.asString()));
    default: return Variant(false);
    }
}

Variant fnVarType(BuiltinCall& c)
{
    const Variant& v = c[0];
    if (v.isObject() && v.asObject() && v.asObject()->defaultMemberId() != vb::Object::NotFound) {
        // An object with a default value reports that value's type.
        try {
            return Variant(static_cast<vb::Integer>(v.resolved().varType()));
        } catch (...) {
            return Variant(static_cast<vb::Integer>(v.varType()));
        }
    }
    return Variant(static_cast<vb::Integer>(v.varType()));
}

Variant fnTypeName(BuiltinCall& c) { return Variant(c[0].typeName()); }

} // namespace

void registerTypeFunctions(BuiltinTable& t)
{
    t.add("IsArray", 1, 1, fnIsArray);
    t.add("IsDate", 1, 1, fnIsDate);
    t.add("IsEmpty", 1, 1, fnIsEmpty);
    t.add("IsNull", 1, 1, fnIsNull);
    t.add("IsNumeric", 1, 1, fnIsNumeric);
    t.add("IsObject", 1, 1, fnIsObject);
    t.add("VarType", 1, 1, fnVarType);
    t.add("TypeName", 1, 1, fnTypeName);
}

} // namespace vbs
