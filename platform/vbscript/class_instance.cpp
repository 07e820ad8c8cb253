#include "platform/vbscript/class_instance.h"

#include "platform/vbscript/interpreter.h"
#include "platform/vbscript/runtime.h"

namespace vbs {

namespace {
// Element indexes from arguments.
std::vector<vb::Long> indexesOf(vb::ArgList args)
{
    std::vector<vb::Long> idx;
    idx.reserve(args.size());
    for (vb::Variant* a : args)
        idx.push_back(a->toLong());
    return idx;
}

// A fixed array field's upper bounds; one that doesn't fit a Long is reported
// at the field's declaration.
std::vector<vb::Long> upperBounds(const ClassDef& def, const ClassField& f)
{
    std::vector<vb::Long> bounds;
    bounds.reserve(f.bounds.size());
    try {
        for (const vb::Variant& b : f.bounds)
            bounds.push_back(b.toLong());
    } catch (const vb::VbError& e) {
        RunError located = RunError::fromVbError(e);
        located.located = true;
        located.line = f.line;
        located.column = f.column;
        located.sourceLine = def.unit->lineText(f.line);
        located.sourceName = def.unit->name;
        throw located;
    }
    return bounds;
}
} // namespace

ClassInstance::ClassInstance(Runtime& rt, ClassDef& def)
    : Collectable(rt.collectables), def_(def), unit_(def.unit->shared_from_this()), runtime_(rt.weak_from_this()), rt_(&rt)
{
    fields_.resize(def.fields.size());
    charge_.set(std::int64_t(sizeof(ClassInstance) + fields_.capacity() * sizeof(vb::Variant)));
    for (size_t i = 0; i < def.fields.size(); ++i) {
        const ClassField& f = def.fields[i];
        if (f.isArray) {
            std::vector<vb::Long> bounds = upperBounds(def, f);
            rt.reserveArray(bounds);
            fields_[i] = vb::Variant::newArray(std::move(bounds), !f.bounds.empty());
        }
    }
}

vb::ObjectRef ClassInstance::create(Runtime& rt, ClassDef& def)
{
    vb::Ref<ClassInstance> obj(new ClassInstance(rt, def));
    if (def.initialize)
        callProcedure(rt, *def.initialize, obj.get(), {});
    return obj;
}

int ClassInstance::memberId(const QString& name) const
{
    const int id = def_.member(name);
    return id >= 0 && def_.members[id].isPublic ? id : NotFound;
}

vb::Variant ClassInstance::invoke(int id, Access access, vb::ArgList args)
{
    if (id < 0 || id >= static_cast<int>(def_.members.size()) || !def_.members[id].isPublic)
        throw vb::VbError(438);
    auto rt = runtime_.lock();
    if (!rt)
        throw vb::VbError(424);
    RunScope run(*rt); // a call from the host runs under the time-out
    return invokeMember(*rt, id, access, args);
}

vb::Variant ClassInstance::invokeMember(Runtime& rt, int id, Access access, vb::ArgList args)
{
    const ClassMember& m = def_.members[id];
    if (m.field >= 0) {
        vb::Variant& value = fields_[m.field];
        if (access == Access::Get) {
            if (args.empty())
                return value;
            if (value.isArray()) {
                const auto idx = indexesOf(args);
                return value.arrayForWrite().at(idx.data(), static_cast<int>(idx.size()));
            }
            if (value.isObject() && value.asObject()) {
                vb::Variant holder = value;
                return holder.asObject()->invoke(holder.asObject()->defaultMemberId(), Access::Get, args);
            }
            throw vb::VbError(13);
        }
        const vb::Variant& assigned = *args.back();
        if (access == Access::Set && !assigned.isObject())
            throw vb::VbError(424);
        if (args.size() == 1) {
            value = access == Access::Set ? assigned : assigned.resolved();
            return {};
        }
        if (!value.isArray())
            throw vb::VbError(13);
        const auto idx = indexesOf(args.first(args.size() - 1));
        value.arrayForWrite().at(idx.data(), static_cast<int>(idx.size())) =
            access == Access::Set ? assigned : assigned.resolved();
        return {};
    }
    Procedure* proc = access == Access::Get ? m.get : access == Access::Let ? m.let : (m.set ? m.set : m.let);
    if (!proc)
        throw vb::VbError(438);
    vb::Ref<ClassInstance> keep(this);
    if (access == Access::Get && proc->params.empty() && !args.empty()) {
        // A parameterless property or function indexed: obj.List(2).
        vb::Variant result = callProcedure(rt, *proc, this, {});
        if (result.isArray()) {
            const auto idx = indexesOf(args);
            return result.arrayForWrite().at(idx.data(), static_cast<int>(idx.size()));
        }
        if (result.isObject() && result.asObject())
            return result.asObject()->invoke(result.asObject()->defaultMemberId(), Access::Get, args);
        throw vb::VbError(450);
    }
    return callProcedure(rt, *proc, this, args);
}

void ClassInstance::forEachValue(const std::function<void(const vb::Variant&)>& visit) const
{
    for (const vb::Variant& v : fields_)
        visit(v);
}

std::vector<vb::Variant> ClassInstance::takeValues()
{
    std::vector<vb::Variant> values(fields_.size());
    values.swap(fields_);
    return values;
}

void ClassInstance::finalRelease() noexcept
{
    if (def_.terminate) {
        if (auto rt = runtime_.lock()) {
            setRefCount(1); // alive while Class_Terminate runs
            try {
                // Under the time-out of the run letting it go, else under the release time-out.
                RunScope run(*rt, rt->releaseTimeoutMs());
                callProcedure(*rt, *def_.terminate, this, {});
            } catch (...) {
                // errors in Class_Terminate are dropped, as VBScript does; the
                // run sees a time-out (Runtime::timedOut)
            }
            if (refCount() > 1) { // Class_Terminate stored Me somewhere
                setRefCount(refCount() - 1);
                return;
            }
        }
    }
    delete this;
}

ProcedureRef::ProcedureRef(Runtime& rt, Procedure& proc)
    : proc_(proc), unit_(proc.unit->shared_from_this()), runtime_(rt.weak_from_this())
{
    charge_.set(sizeof(ProcedureRef));
}

vb::Variant ProcedureRef::invoke(int id, Access access, vb::ArgList args)
{
    if (id != 0 || access != Access::Get)
        throw vb::VbError(438);
    auto rt = runtime_.lock();
    if (!rt)
        throw vb::VbError(424);
    RunScope run(*rt); // a call from the host runs under the time-out
    return callProcedure(*rt, proc_, nullptr, args);
}

} // namespace vbs
