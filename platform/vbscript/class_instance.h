#pragma once
// An instance of a script Class, and the procedure references GetRef returns.
#include "platform/vb/object.h"
#include "platform/vb/variant.h"
#include "platform/vbscript/ast.h"
#include "platform/vbscript/collectable.h"

#include <memory>
#include <typeinfo>

namespace vbs {

class Runtime;

class ClassInstance : public vb::Object, public Collectable {
public:
    // A new instance, after its Class_Initialize has run.
    static vb::ObjectRef create(Runtime& rt, ClassDef& def);

    QString typeName() const override { return def_.name; }
    int memberId(const QString& name) const override;
    int defaultMemberId() const override { return def_.defaultMember; }
    const void* memberTableKey() const override { return &def_; }
    vb::Variant invoke(int id, Access access, vb::ArgList args) override;

    // From code of the class itself: private members too.
    vb::Variant invokeMember(Runtime& rt, int id, Access access, vb::ArgList args);

    vb::Object& object() override { return *this; }
    void forEachValue(const std::function<void(const vb::Variant&)>& visit) const override;
    std::vector<vb::Variant> takeValues() override;

    const ClassDef& classDef() const { return def_; }
    // The object when it is a script class instance of this runtime, else null.
    static ClassInstance* of(vb::Object& o, const Runtime& rt)
    {
        if (typeid(o) != typeid(ClassInstance))
            return nullptr;
        auto& instance = static_cast<ClassInstance&>(o);
        return instance.rt_ == &rt ? &instance : nullptr;
    }
    // The procedure a call of public member id runs (a method or a property
    // Get), null when it is a field, private or missing.
    const Procedure* publicGetter(int id) const
    {
        if (id < 0 || id >= static_cast<int>(def_.members.size()))
            return nullptr;
        const ClassMember& m = def_.members[id];
        return m.isPublic && m.field < 0 ? m.get : nullptr;
    }
    // The procedure an assignment (Let or Set) to public member id runs, null
    // when it is a field, private or has none.
    const Procedure* publicSetter(int id, Access access) const
    {
        if (id < 0 || id >= static_cast<int>(def_.members.size()))
            return nullptr;
        const ClassMember& m = def_.members[id];
        if (!m.isPublic || m.field >= 0)
            return nullptr;
        return access == Access::Let ? m.let : (m.set ? m.set : m.let);
    }
    // The same from code of the class itself: private members too.
    const Procedure* getter(int id) const
    {
        const ClassMember& m = def_.members[id];
        return m.field < 0 ? m.get : nullptr;
    }
    bool isPublicMember(int id) const
    {
        return id >= 0 && id < static_cast<int>(def_.members.size()) && def_.members[id].isPublic;
    }
    vb::Variant& field(int index) { return fields_[index]; }

protected:
    void finalRelease() noexcept override;

private:
    ClassInstance(Runtime& rt, ClassDef& def);

    ClassDef& def_;
    std::shared_ptr<CodeUnit> unit_; // keeps the class's code alive
    std::weak_ptr<Runtime> runtime_;
    const Runtime* rt_; // compared only: runtime_ owns
    std::vector<vb::Variant> fields_;
    vb::MemoryCharge charge_;
};

// GetRef("name"): an object whose default member calls the procedure.
class ProcedureRef : public vb::Object {
public:
    ProcedureRef(Runtime& rt, Procedure& proc);

    QString typeName() const override { return QStringLiteral("Object"); }
    int memberId(const QString&) const override { return NotFound; }
    int defaultMemberId() const override { return 0; }
    vb::Variant invoke(int id, Access access, vb::ArgList args) override;

private:
    Procedure& proc_;
    std::shared_ptr<CodeUnit> unit_;
    std::weak_ptr<Runtime> runtime_;
    vb::MemoryCharge charge_;
};

} // namespace vbs
