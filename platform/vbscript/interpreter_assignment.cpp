// Arguments (ByRef where the argument is a variable, an element or a
// member) and assignment to variables, elements and properties.
#include "platform/vbscript/interpreter_internal.h"

#include "platform/vbscript/class_instance.h"
#include "platform/vbscript/runtime.h"

namespace vbs::interp {

namespace {

// Values of different types never match. Strings compare by content, objects by the pointer
// asObject returns, arrays by what asArray returns, and every other type through its currency
// value. writeMembersBack uses the result to skip properties an argument left unchanged.
bool sameValue(const Variant& a, const Variant& b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case vb::VarType::String: return a.asString() == b.asString();
    case vb::VarType::Object: return a.asObject() == b.asObject();
    case vb::VarType::Array: return a.asArray() == b.asArray();
    default: return a.asCurrency() == b.asCurrency();
    }
}

} // namespace

// Each argument gets a pointer, chosen in this order. An unparenthesized variable points at its
// own storage (ByRef), but a global constant is copied first so the callee can't change it. An
// element of a named array points into the array. A member of an object other than Me is read into
// a temporary and recorded for write-back. Anything else, and any parenthesized argument, is
// evaluated into a temporary (ByVal).
void Interpreter::buildArguments(const std::vector<ExprPtr>& args, Arguments& a, Frame& f)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const Expr& e = *args[i];
        Variant* p = nullptr;
        if (!e.parenthesized) {
            if (e.kind == Expr::Kind::Name) {
                p = ref(e, f, false);
                // Copying the constant into the temporary means the callee's writes land in the
                // copy, not in the constant.
                if (p && e.bind == Bind::Global && e.global->kind == GlobalVar::Kind::Const) {
                    a.temp(i) = *p;
                    p = &a.temp(i);
                }
            } else if (e.kind == Expr::Kind::Call && e.left->kind == Expr::Kind::Name) {
                p = elementRef(e, a, f);
            } else if (e.kind == Expr::Kind::Member && !isMe(e)) {
                const Variant obj = objectOf(e, f);
                const int id = memberIdOf(e, obj.asObject());
                // Reading the property now gives the callee its current value; the write-back
                // record keeps that value so a later comparison can tell whether the callee
                // changed it.
                a.temp(i) = obj.asObject()->invoke(id, Access::Get, {});
                a.writeBacks.push_back({i, obj, id, a.temp(i)});
            }
        }
        // A member argument leaves p null but has already filled its temporary. The write-back
        // check stops it from being evaluated a second time, which would run its getter twice.
        if (!p) {
            // Literals are copied directly, without going through eval.
            if (e.kind == Expr::Kind::Literal)
                a.temp(i) = e.value;
            else if (a.writeBacks.empty() || a.writeBacks.back().index != i)
                a.temp(i) = eval(e, f);
            p = &a.temp(i);
        }
        a.point(i, p);
    }
}

// Returns a pointer into the array's storage, or null when the variable is not an array or has no
// indexes, so the caller passes the value instead. The array is recorded in a.locks alongside the
// pointer.
Variant* Interpreter::elementRef(const Expr& e, Arguments& a, Frame& f)
{
    Variant* v = ref(*e.left, f, false);
    if (!v || !v->isArray() || e.args.empty())
        return nullptr;
    std::vector<vb::Long> idx;
    for (const ExprPtr& x : e.args)
        idx.push_back(eval(*x, f).toLong());
    // An index expression can call code that reassigns or erases the variable. The first pointer
    // may then be stale, so the variable is looked up again.
    v = ref(*e.left, f, false); // evaluating indexes may have changed the variable
    if (!v || !v->isArray())
        return nullptr;
    vb::SafeArray& arr = v->arrayForWrite();
    Variant* element = &arr.at(idx.data(), static_cast<int>(idx.size()));
    a.locks.emplace_back(&arr);
    return element;
}

// After the call, each member argument whose temporary no longer matches its value from before the
// call is assigned back. An object value uses Set and any other value uses Let. Unchanged values
// are skipped, so their property Let or Set never runs.
void Interpreter::writeMembersBack(Arguments& a)
{
    for (auto& w : a.writeBacks) {
        Variant& now = a.temp(w.index);
        if (sameValue(now, w.before))
            continue;
        Variant* value = &now;
        w.object.asObject()->invoke(w.member, now.isObject() ? Access::Set : Access::Let,
                                    vb::ArgList(&value, 1));
    }
}

void Interpreter::assign(const Expr& t, Variant value, Frame& f, bool isSet)
{
    // A Let assignment takes an object's resolved value, not the object itself.
    if (!isSet && value.isObject())
        value = value.resolved();
    const Access access = isSet ? Access::Set : Access::Let;
    switch (t.kind) {
    case Expr::Kind::Name: {
        if (t.bind == Bind::MeMember) {
            Variant* v = &value;
            f.me->invokeMember(f.rt, t.slot, access, vb::ArgList(&v, 1));
            return;
        }
        // A name bound to an undefined global may be a member of a global object. If memberGlobal
        // finds that object, the assignment goes to its member; otherwise the code falls through
        // to ordinary storage.
        if ((t.bind == Bind::Global || t.bind == Bind::LocalOrGlobal)
            && t.global->kind == GlobalVar::Kind::Undefined) {
            if (vb::Object* o = memberGlobal(t, f)) {
                Variant keep(o);
                Variant* v = &value;
                o->invoke(o->memberId(t.name), access, vb::ArgList(&v, 1));
                return;
            }
        }
        // Let to a variable that holds a non-null object assigns the object's default property. If
        // the object has none, error 438 is raised. The call goes through a copy of the variable,
        // so a property that reassigns the variable doesn't pull the object away mid-call.
        if (!isSet) {
            // A variable holding an object: "x = value" assigns its default property.
            const Variant* current = ref(t, f, false);
            if (current && current->isObject() && current->asObject()) {
                Variant keep = *current;
                const int id = keep.asObject()->defaultMemberId();
                if (id == vb::Object::NotFound)
                    raise(438, t.name);
                Variant* v = &value;
                keep.asObject()->invoke(id, Access::Let, vb::ArgList(&v, 1));
                return;
            }
        }
        // Only here is storage written directly. A name with no writable storage raises 501.
        Variant* target = ref(t, f, true);
        if (!target)
            raise(501, t.name);
        *target = std::move(value);
        return;
    }
    case Expr::Kind::Member: {
        if (isMe(t)) {
            const int id = meMemberId(t, f);
            Variant* v = &value;
            f.me->invokeMember(f.rt, id, access, vb::ArgList(&v, 1));
            return;
        }
        Variant* v = &value;
        // An object of this runtime's classes in a variable or element, read in
        // place: its property procedure runs straight away.
        if (const Variant* in = t.left ? operandInPlace(*t.left, f) : nullptr; in && in->isObject() && in->asObject()) {
            if (ClassInstance* instance = ClassInstance::of(*in->asObject(), f.rt)) {
                const Procedure* p = instance->publicSetter(memberIdOf(t, instance), access);
                if (p && p->params.size() == 1) {
                    const vb::Ref<ClassInstance> keep(instance); // past the procedure's own variables
                    runFrame(f.rt, *p, instance, nullptr, vb::ArgList(&v, 1));
                    return;
                }
            }
        }
        const Variant obj = objectOf(t, f);
        invokeOn(*obj.asObject(), memberIdOf(t, obj.asObject()), access, vb::ArgList(&v, 1), f);
        return;
    }
    case Expr::Kind::Call:
        assignIndexed(t, std::move(value), f, access);
        return;
    default:
        raise(501, t.name); // a constant
    }
}

// A fast path for arrayName(i, ...) = value. It returns false whenever the general path must
// decide: the callee is not a name, there are no indexes or too many, or the variable is not an
// array.
bool Interpreter::assignLocalElement(const Expr& t, Variant& value, Frame& f)
{
    const Expr& callee = *t.left;
    const size_t count = t.args.size();
    if (callee.kind != Expr::Kind::Name || count == 0 || count > MaxPlainIndexes)
        return false;
    Variant* array = plainVariable(callee, f);
    if (!array || !array->isArray())
        return false;
    long long i;
    if (count == 1 && plainIndex(*t.args[0], f, i)) {
        // Reading the index ran no code: the array is still there.
        vb::SafeArray& arr = array->arrayForWrite();
        // The index is checked against 0 and the size. For example, with size 3, index 3 raises
        // error 9 and index 2 is written.
        if (arr.dimensions() != 1 || i < 0 || i >= arr.size())
            raise(9);
        arr.put(static_cast<vb::Long>(i), std::move(value));
        return true;
    }
    std::array<vb::Long, MaxPlainIndexes> idx;
    for (size_t d = 0; d < count; ++d)
        idx[d] = wholeIndex(*t.args[d], f);
    // The indexes may have replaced the array: the general path decides then.
    Variant& target = *plainVariable(callee, f);
    if (!target.isArray())
        return false;
    vb::SafeArray& arr = target.arrayForWrite();
    // A single index on a one-dimensional array is bounds-checked here. Every other shape is
    // handled by flatIndex.
    if (count == 1 && arr.dimensions() == 1) {
        if (idx[0] < 0 || idx[0] >= arr.size())
            raise(9);
        arr.put(idx[0], std::move(value));
    } else {
        arr.put(arr.flatIndex(idx.data(), static_cast<int>(count)), std::move(value));
    }
    return true;
}

// The limit is below InlineCount, not at it, because assignIndexed stores one more pointer, the
// assigned value, after the arguments.
bool Interpreter::readsOnly(const std::vector<ExprPtr>& args)
{
    if (args.size() >= InlineCount)
        return false;
    for (const ExprPtr& e : args) {
        if (e->kind != Expr::Kind::Literal && !(e->kind == Expr::Kind::Name && e->bind == Bind::Local))
            return false;
    }
    return true;
}

// Three paths are tried in order. First, an element of an array variable with at most 8 indexes
// (the size of idx). Second, the default member of a local object when every argument is a literal
// or a local, so no code runs before the call. Last, a general path: every argument is evaluated,
// and the value is appended as the final argument.
void Interpreter::assignIndexed(const Expr& t, Variant value, Frame& f, Access access)
{
    const Expr& callee = *t.left;
    if (callee.kind == Expr::Kind::Name && t.args.size() <= 8 && callee.bind != Bind::MeMember) {
        // An element of an array variable: a(i, j) = value.
        Variant* target = ref(callee, f, true);
        if (target && target->isArray()) {
            std::array<vb::Long, 8> idx;
            for (size_t i = 0; i < t.args.size(); ++i)
                idx[i] = wholeIndex(*t.args[i], f);
            // Evaluating the indexes may have changed the variable: find it again.
            target = ref(callee, f, true);
            if (target && target->isArray()) {
                vb::SafeArray& arr = target->arrayForWrite();
                if (t.args.size() == 1 && arr.dimensions() == 1) {
                    if (idx[0] < 0 || idx[0] >= arr.size())
                        raise(9);
                    arr.put(idx[0], std::move(value));
                } else {
                    arr.put(arr.flatIndex(idx.data(), static_cast<int>(t.args.size())), std::move(value));
                }
                return;
            }
        }
    }
    // Literals and local variables are copied into temporaries, so the member cannot write through
    // to the locals themselves.
    if (callee.kind == Expr::Kind::Name && callee.bind == Bind::Local && f.vars[callee.slot]->isObject()
        && f.vars[callee.slot]->asObject() && readsOnly(t.args)) {
        // obj(args) = value, the default member, with arguments that run no code.
        ValueBuffer temps(t.args.size());
        std::array<Variant*, InlineCount> pointers;
        for (size_t i = 0; i < t.args.size(); ++i) {
            const Expr& e = *t.args[i];
            temps.data[i] = e.kind == Expr::Kind::Literal ? e.value : *f.vars[e.slot];
            pointers[i] = &temps.data[i];
        }
        // The value goes last, after the indexes, as property Let and Set take it.
        pointers[t.args.size()] = &value;
        const Variant keep = *f.vars[callee.slot];
        const int id = keep.asObject()->defaultMemberId();
        if (id == vb::Object::NotFound)
            raise(438, callee.name);
        invokeOn(*keep.asObject(), id, access, vb::ArgList(pointers.data(), t.args.size() + 1), f);
        return;
    }
    Arguments a(t.args.size() + 1);
    for (size_t i = 0; i < t.args.size(); ++i) {
        a.temp(i) = eval(*t.args[i], f);
        a.point(i, &a.temp(i));
    }
    a.temp(t.args.size()) = std::move(value);
    a.point(t.args.size(), &a.temp(t.args.size()));
    const vb::ArgList list = a.list();

    // Calls like obj.member(args) = value and Me.member(args) = value pass the whole list to the
    // property.
    if (callee.kind == Expr::Kind::Member) {
        if (isMe(callee)) {
            const int id = meMemberId(callee, f);
            f.me->invokeMember(f.rt, id, access, list);
            return;
        }
        const Variant obj = objectOf(callee, f);
        obj.asObject()->invoke(memberIdOf(callee, obj.asObject()), access, list);
        return;
    }
    if (callee.kind == Expr::Kind::Name && callee.bind == Bind::MeMember) {
        f.me->invokeMember(f.rt, callee.slot, access, list);
        return;
    }
    // A callee with no variable storage is evaluated into holder, so an array or object it yields
    // can still be handled.
    Variant* target = callee.kind == Expr::Kind::Name ? ref(callee, f, true) : nullptr;
    Variant holder;
    if (!target) {
        holder = eval(callee, f);
        target = &holder;
    }
    if (target->isArray()) {
        std::vector<vb::Long> idx;
        idx.reserve(t.args.size());
        for (size_t i = 0; i < t.args.size(); ++i)
            idx.push_back(a.temp(i).toLong());
        vb::SafeArray& arr = target->arrayForWrite();
        arr.put(arr.flatIndex(idx.data(), static_cast<int>(idx.size())), std::move(a.temp(t.args.size())));
        return;
    }
    // Error 13 follows when the target is neither an array nor a non-null object. Error 438
    // follows when the object has no default member.
    if (target->isObject() && target->asObject()) {
        Variant keep = *target;
        const int id = keep.asObject()->defaultMemberId();
        if (id == vb::Object::NotFound)
            raise(438, callee.name);
        keep.asObject()->invoke(id, access, list);
        return;
    }
    raise(13, callee.name);
}

} // namespace vbs::interp
