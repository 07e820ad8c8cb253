#pragma once
// Script-visible host classes declared as a member table. Each class lists its
// members once: name (case-insensitive), kind (property Get, Let, Set, or a
// method), parameters with their VB types, which are optional (with defaults)
// and which are ByRef. Argument conversion, optional defaults and ByRef
// write-back are done here, for every host class.
//
//   const vbs::HostClass& npcClass() {
//       static const vbs::HostClass cls = vbs::HostClass("clsSENPC")
//           .get("Name", vbs::on<Npc>([](Npc& n, vbs::HostArgs&) { return vb::Variant(n.name); }))
//           .let("Name", {{"Value", vbs::ParamType::String}},
//                vbs::on<Npc>([](Npc& n, vbs::HostArgs& a) { n.name = a.string(0); }))
//           .method("AddFeat", {{"Feat", vbs::ParamType::String},
//                               {"Level", vbs::ParamType::Integer, vbs::Optional, vb::Integer(1)}},
//                   vbs::on<Npc>([](Npc& n, vbs::HostArgs& a) { n.addFeat(a.string(0), a.integer(1)); }));
//       return cls;
//   }
//   class Npc : public vbs::HostObject { public: Npc() : HostObject(npcClass()) {} ... };
#include "platform/vb/object.h"
#include "platform/vb/same_lower.h"
#include "platform/vb/variant.h"

#include <QHash>
#include <QString>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vbs {

enum class MemberKind { Get, Let, Set, Method };

// The VB type a parameter is converted to before the member sees it.
enum class ParamType { Variant, Boolean, Byte, Integer, Long, Single, Double, Currency, Date, String, Object };

enum ParamFlag { Required = 0, Optional = 1, ByRef = 2, OptionalByRef = 3 };

struct Param {
    Param(QString name, ParamType type = ParamType::Variant, int flags = Required,
          vb::Variant defaultValue = vb::Variant())
        : name(std::move(name)), type(type), optional(flags & Optional), byRef(flags & ByRef),
          defaultValue(std::move(defaultValue))
    {
    }
    Param(const char* name, ParamType type = ParamType::Variant, int flags = Required,
          vb::Variant defaultValue = vb::Variant())
        : Param(QString::fromUtf8(name), type, flags, std::move(defaultValue))
    {
    }
    QString name;
    ParamType type;
    bool optional;
    bool byRef;
    vb::Variant defaultValue; // for an omitted optional parameter
};

// Shorthands for member tables: a String or an Integer parameter. An omitted
// optional one holds `missing` (Empty unless given).
inline Param text(const char* name, int flags = Required, vb::Variant missing = vb::Variant())
{
    return {name, ParamType::String, flags, std::move(missing)};
}
inline Param integer(const char* name, int flags = Required, vb::Variant missing = vb::Variant())
{
    return {name, ParamType::Integer, flags, std::move(missing)};
}

// The arguments a member receives, one per declared parameter, each already
// converted to its declared type (omitted optional ones hold their default).
// Writing to a ByRef parameter's value changes the caller's variable, array
// element or property after the member returns.
class HostArgs {
public:
    HostArgs(vb::Variant* values, int count, int passed) : values_(values), count_(count), passed_(passed) {}

    int count() const { return count_; }
    // How many the caller actually passed (the rest are defaults).
    int passed() const { return passed_; }
    bool isPassed(int i) const { return i < passed_; }

    // Writable access marks the argument as changed: only changed ByRef
    // arguments are written back to the caller.
    vb::Variant& operator[](int i)
    {
        touched_ |= i < 32 ? (1u << i) : ~0u;
        return values_[i];
    }
    const vb::Variant& operator[](int i) const { return values_[i]; }
    bool isTouched(int i) const { return (touched_ & (i < 32 ? (1u << i) : ~0u)) != 0; }

    QString string(int i) const { return values_[i].toString(); }
    vb::Integer integer(int i) const { return values_[i].toInteger(); }
    vb::Long lng(int i) const { return values_[i].toLong(); }
    double dbl(int i) const { return values_[i].toDouble(); }
    bool boolean(int i) const { return values_[i].toBool(); }
    vb::ObjectRef object(int i) const { return values_[i].toObject(); }

private:
    vb::Variant* values_;
    int count_;
    int passed_;
    unsigned touched_ = 0;
};

using HostFunction = std::function<vb::Variant(vb::Object& self, HostArgs& args)>;
using HostItems = std::function<std::vector<vb::Variant>(vb::Object& self)>;

// Adapts a lambda taking the concrete class (and returning a Variant, or nothing)
// to a HostFunction.
template <class T, class F>
HostFunction on(F f)
{
    return [f = std::move(f)](vb::Object& self, HostArgs& args) -> vb::Variant {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, T&, HostArgs&>>) {
            f(static_cast<T&>(self), args);
            return vb::Variant();
        } else {
            return vb::Variant(f(static_cast<T&>(self), args));
        }
    };
}

class HostClass {
public:
    explicit HostClass(QString typeName);

    // Property Get (with index parameters, if any).
    HostClass& get(const QString& name, HostFunction fn, std::vector<Param> params = {});
    // Property Let / Set: params end with the assigned value.
    HostClass& let(const QString& name, std::vector<Param> params, HostFunction fn);
    HostClass& set(const QString& name, std::vector<Param> params, HostFunction fn);
    HostClass& method(const QString& name, std::vector<Param> params, HostFunction fn);
    // The member used by obj(args) and when the object is read as a value.
    HostClass& defaultMember(const QString& name);
    // For Each over the object visits these items.
    HostClass& items(HostItems fn);

    const QString& typeName() const { return typeName_; }
    int memberId(const QString& name) const;
    int defaultMemberId() const { return default_; }
    QString memberName(int id) const { return members_[id].name; }
    bool hasItems() const { return static_cast<bool>(items_); }

    // Dispatch: checks the argument count (450), converts each argument to its
    // declared type, fills defaults, calls, and writes ByRef parameters back.
    vb::Variant invoke(vb::Object& self, int id, vb::Object::Access access, vb::ArgList args) const;
    std::vector<vb::Variant> enumerate(vb::Object& self) const;

private:
    struct Accessor {
        Accessor() = default;
        Accessor(HostFunction fn, std::vector<Param> params);
        HostFunction fn;
        std::vector<Param> params;
        bool anyByRef = false;
        explicit operator bool() const { return static_cast<bool>(fn); }
    };
    struct Member {
        QString name;
        Accessor get; // property Get or method
        Accessor let;
        Accessor set;
    };
    Member& member(const QString& name);

    QString typeName_;
    std::vector<Member> members_;
    std::unordered_map<QString, int, vb::LowerHash, vb::SameLower> index_; // name in any case -> id
    int default_ = vb::Object::NotFound;
    HostItems items_;
};

// Converts a value to a parameter type (13 type mismatch, 6 overflow).
vb::Variant convertTo(const vb::Variant& value, ParamType type);

// Base of host objects: members come from the class table.
class HostObject : public vb::Object {
public:
    explicit HostObject(const HostClass& cls) : class_(cls) {}

    QString typeName() const override { return class_.typeName(); }
    int memberId(const QString& name) const override { return class_.memberId(name); }
    int defaultMemberId() const override { return class_.defaultMemberId(); }
    const void* memberTableKey() const override { return &class_; }
    vb::Variant invoke(int id, Access access, vb::ArgList args) override
    {
        return class_.invoke(*this, id, access, args);
    }
    std::vector<vb::Variant> enumerate() override { return class_.enumerate(*this); }

    const HostClass& hostClass() const { return class_; }

private:
    const HostClass& class_;
};

} // namespace vbs
