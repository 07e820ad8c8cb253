#include "platform/vbscript/interpreter.h"

#include "platform/vbscript/builtins.h"
#include "platform/vbscript/class_instance.h"
#include "platform/vbscript/lexer.h"
#include "platform/vbscript/operators.h"
#include "platform/vbscript/regexp.h"
#include "platform/vbscript/runtime.h"
#include "platform/vbscript/stack_guard.h"

#include <array>

namespace vbs {

namespace {

using vb::Variant;
using Access = vb::Object::Access;

enum class Flow { Normal, ExitDo, ExitFor, ExitProc };

constexpr int InlineCount = 8;

// Storage for n values, on the native stack when small.
struct ValueBuffer {
    explicit ValueBuffer(size_t n) : count(n)
    {
        if (n > InlineCount) {
            heap.reset(new Variant[n]);
            data = heap.get();
        } else {
            data = reinterpret_cast<Variant*>(raw);
            for (size_t i = 0; i < n; ++i)
                new (data + i) Variant();
        }
    }
    ~ValueBuffer()
    {
        if (!heap) {
            for (size_t i = 0; i < count; ++i)
                data[i].~Variant();
        }
    }
    ValueBuffer(const ValueBuffer&) = delete;
    ValueBuffer& operator=(const ValueBuffer&) = delete;

    alignas(Variant) unsigned char raw[InlineCount * sizeof(Variant)];
    std::unique_ptr<Variant[]> heap;
    size_t count;
    Variant* data;
};

struct PointerBuffer {
    explicit PointerBuffer(size_t n)
    {
        if (n > InlineCount) {
            heap.reset(new Variant*[n]);
            data = heap.get();
        } else {
            data = inlineValues.data();
        }
    }
    std::array<Variant*, InlineCount> inlineValues;
    std::unique_ptr<Variant*[]> heap;
    Variant** data;
};

// Arguments of one call: pointers to the caller's variables (ByRef) or to
// temporaries. Object members passed as arguments are written back after the call.
class Arguments {
public:
    explicit Arguments(size_t n) : temps_(n), ptrs_(n), count_(n) {}
    Variant& temp(size_t i) { return temps_.data[i]; }
    void point(size_t i, Variant* p) { ptrs_.data[i] = p; }
    vb::ArgList list() const { return vb::ArgList(ptrs_.data, count_); }

    struct WriteBack {
        size_t index;
        Variant object;
        int member;
        Variant before;
    };
    std::vector<WriteBack> writeBacks;

private:
    ValueBuffer temps_;
    PointerBuffer ptrs_;
    size_t count_;
};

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

class Interpreter {
public:
    // ---- statements
    static Flow execBlock(const Block& block, Frame& f)
    {
        for (const StmtPtr& sp : block) {
            const Stmt& s = *sp;
            try {
                const Flow r = exec(s, f);
                if (r != Flow::Normal)
                    return r;
            } catch (RunError& e) {
                if (!e.located)
                    locate(e, s, f);
                if (!f.resumeNext || !e.catchable)
                    throw;
                catchError(e, f);
            } catch (const vb::VbError& e) {
                RunError re = RunError::fromVbError(e);
                locate(re, s, f);
                if (!f.resumeNext)
                    throw re;
                catchError(re, f);
            } catch (const std::bad_alloc&) {
                RunError re(7, vb::VbError::standardDescription(7));
                locate(re, s, f);
                if (!f.resumeNext)
                    throw re;
                catchError(re, f);
            } catch (const std::exception&) { // a fault in host code: an error of the script, not a crash
                RunError re(51, vb::VbError::standardDescription(51));
                locate(re, s, f);
                if (!f.resumeNext)
                    throw re;
                catchError(re, f);
            }
        }
        return Flow::Normal;
    }

    static void locate(RunError& e, const Stmt& s, const Frame& f)
    {
        e.located = true;
        e.line = s.line;
        e.column = s.column;
        e.sourceLine = f.proc.unit ? f.proc.unit->lineText(s.line) : QString();
    }

    static void catchError(const RunError& e, Frame& f)
    {
        ErrState& err = *f.rt.err;
        err.number = e.number();
        err.description = e.description();
        err.source = e.source;
    }

    static Flow exec(const Stmt& s, Frame& f)
    {
        switch (s.kind) {
        case Stmt::Kind::Assign: {
            if (appendInPlace(s, f))
                return Flow::Normal;
            Variant v = eval(*s.value, f);
            assign(*s.target, std::move(v), f, false);
            return Flow::Normal;
        }
        case Stmt::Kind::Set: {
            Variant v = eval(*s.value, f);
            if (!v.isObject())
                raise(424);
            assign(*s.target, std::move(v), f, true);
            return Flow::Normal;
        }
        case Stmt::Kind::Call:
            callStatement(*s.value, f);
            return Flow::Normal;
        case Stmt::Kind::If:
            for (size_t i = 0; i < s.conds.size(); ++i) {
                if (ifCondition(*s.conds[i], f))
                    return execBlock(s.blocks[i], f);
            }
            return s.hasElse ? execBlock(s.body, f) : Flow::Normal;
        case Stmt::Kind::Select: return execSelect(s, f);
        case Stmt::Kind::For: return execFor(s, f);
        case Stmt::Kind::ForEach: return execForEach(s, f);
        case Stmt::Kind::Do: return execDo(s, f);
        case Stmt::Kind::Exit:
            switch (s.exitKind) {
            case ExitKind::Do: return Flow::ExitDo;
            case ExitKind::For: return Flow::ExitFor;
            default: return Flow::ExitProc;
            }
        case Stmt::Kind::Dim:
            for (const DimItem& d : s.dims) {
                if (!d.isArray)
                    continue;
                Variant* v = ref(*d.target, f, true);
                if (v && !v->isArray())
                    *v = Variant::newArray(bounds(d, f), !d.bounds.empty());
            }
            return Flow::Normal;
        case Stmt::Kind::ReDim:
            for (const DimItem& d : s.dims) {
                std::vector<vb::Long> b = bounds(d, f);
                Variant* v = ref(*d.target, f, true);
                if (!v)
                    raise(501, d.target->name);
                if (v->isArray())
                    v->arrayForWrite().redim(std::move(b), s.preserve);
                else
                    *v = Variant::newArray(std::move(b));
            }
            return Flow::Normal;
        case Stmt::Kind::Erase: {
            Variant* v = ref(*s.target, f, false);
            if (!v || !v->isArray())
                raise(13, s.target->name);
            if (v->asArray()->isFixed())
                v->arrayForWrite().clearElements();
            else
                *v = Variant::newArray({});
            return Flow::Normal;
        }
        case Stmt::Kind::OnError:
            f.resumeNext = s.resumeNext;
            f.rt.err->clear();
            return Flow::Normal;
        case Stmt::Kind::With: {
            Variant subject = eval(*s.value, f);
            std::swap(*f.vars[s.slot], subject);
            struct Restore {
                Variant& slot;
                Variant saved;
                ~Restore() { slot = std::move(saved); }
            } restore{*f.vars[s.slot], std::move(subject)};
            return execBlock(s.body, f);
        }
        case Stmt::Kind::Const: case Stmt::Kind::Nop:
            return Flow::Normal;
        }
        return Flow::Normal;
    }

    // s = s & x on a text variable appends to it instead of copying it.
    static bool appendInPlace(const Stmt& s, Frame& f)
    {
        const Expr& v = *s.value;
        const Expr& t = *s.target;
        if (v.kind != Expr::Kind::Binary || v.op != Op::Concat || t.kind != Expr::Kind::Name
            || v.left->kind != Expr::Kind::Name || v.left->bind != t.bind || v.left->slot != t.slot
            || v.left->global != t.global || (t.bind != Bind::Local && t.bind != Bind::Global))
            return false;
        Variant* target = ref(t, f, true);
        if (!target || !target->isString())
            return false;
        Variant left = *target; // the left operand, evaluated first
        const Variant right = eval(*v.right, f);
        const QString tail = right.isNull() ? QString() : right.toString();
        checkStringLength(left.asString().size() + tail.size());
        target = ref(t, f, true);
        if (target && target->isString() && &target->asString() == &left.asString()) {
            left = Variant(); // the variable is the only owner again, so it grows in place
            target->stringForWrite() += tail;
        } else {
            assign(t, Variant(left.asString() + tail), f, false);
        }
        return true;
    }

    static bool condition(const Expr& e, Frame& f) { return isTrue(eval(e, f)); }

    // As in VBScript, a failing If condition under On Error Resume Next goes on
    // with the next statement, the first one of the Then part.
    static bool ifCondition(const Expr& e, Frame& f)
    {
        if (!f.resumeNext)
            return condition(e, f);
        try {
            return condition(e, f);
        } catch (RunError& err) {
            if (!err.catchable)
                throw;
            catchError(err, f);
        } catch (const vb::VbError& err) {
            catchError(RunError::fromVbError(err), f);
        }
        return true;
    }

    static std::vector<vb::Long> bounds(const DimItem& d, Frame& f)
    {
        std::vector<vb::Long> b;
        b.reserve(d.bounds.size());
        for (const ExprPtr& e : d.bounds)
            b.push_back(eval(*e, f).toLong());
        return b;
    }

    static Flow execSelect(const Stmt& s, Frame& f)
    {
        const Variant subject = eval(*s.value, f);
        const bool subjectLiteral = s.value->kind == Expr::Kind::Literal;
        for (const CaseClause& c : s.cases) {
            for (const CaseTest& t : c.tests) {
                const Variant v = eval(*t.value, f);
                const bool lit = t.value->kind == Expr::Kind::Literal;
                bool hit = false;
                switch (t.kind) {
                case CaseTest::Kind::Value:
                    hit = compareValues(subject, v, subjectLiteral, lit) == 0;
                    break;
                case CaseTest::Kind::Range: {
                    const Variant hi = eval(*t.high, f);
                    const int lo = compareValues(subject, v, subjectLiteral, lit);
                    const int up = compareValues(subject, hi, subjectLiteral, t.high->kind == Expr::Kind::Literal);
                    hit = lo != 2 && up != 2 && lo >= 0 && up <= 0;
                    break;
                }
                case CaseTest::Kind::Is:
                    hit = isTrue(binaryOp(t.op, subject, v, subjectLiteral, lit));
                    break;
                }
                if (hit)
                    return execBlock(c.body, f);
            }
        }
        return s.hasElse ? execBlock(s.body, f) : Flow::Normal;
    }

    static bool isWhole(const Variant& v)
    {
        switch (v.type()) {
        case vb::VarType::Integer: case vb::VarType::Long: case vb::VarType::Byte:
        case vb::VarType::Boolean: case vb::VarType::Empty:
            return true;
        default:
            return false;
        }
    }

    static Flow execFor(const Stmt& s, Frame& f)
    {
        Variant start = eval(*s.value, f);
        const Variant limit = eval(*s.limit, f);
        const Variant step = s.step ? eval(*s.step, f) : Variant(vb::Integer(1));
        if (start.isObject())
            start = start.resolved();
        if (start.isString())
            start = Variant(start.toDouble());
        const double stepValue = step.toDouble();
        const double limitValue = limit.toDouble();
        if (start.isNull() || limit.isNull() || step.isNull())
            raise(94);
        // The counter keeps the widest type of start, end and step.
        const bool whole = isWhole(start) && isWhole(limit) && isWhole(step);
        const bool asLong = start.type() == vb::VarType::Long || limit.type() == vb::VarType::Long
            || step.type() == vb::VarType::Long;
        if (whole && s.target->bind == Bind::Local)
            return execWholeFor(s, f, start.toLong(), limit.toLong(), step.toLong(), asLong);
        {
            Variant* counter = ref(*s.target, f, true);
            if (!counter)
                raise(1040 /* invalid for loop control variable */);
            *counter = whole ? (asLong ? Variant(start.toLong()) : Variant(start.toInteger()))
                             : Variant(start.toDouble());
        }
        while (true) {
            Variant* counter = ref(*s.target, f, true);
            const double current = counter->toDouble();
            if (stepValue >= 0 ? current > limitValue : current < limitValue)
                return Flow::Normal;
            const Flow r = execBlock(s.body, f);
            if (r == Flow::ExitFor)
                return Flow::Normal;
            if (r != Flow::Normal)
                return r;
            f.rt.checkTime();
            counter = ref(*s.target, f, true);
            if (whole && isWhole(*counter)) {
                const long long next = static_cast<long long>(counter->toDouble()) + static_cast<long long>(stepValue);
                if (!asLong && next >= -32768 && next <= 32767)
                    *counter = Variant(static_cast<vb::Integer>(next));
                else if (next >= -2147483648LL && next <= 2147483647LL)
                    *counter = Variant(static_cast<vb::Long>(next));
                else
                    raise(6);
            } else {
                *counter = binaryOp(Op::Add, *counter, step);
            }
        }
    }

    // A For over whole numbers with a local counter: the count is kept natively
    // and re-read only when the body changed the variable.
    static Flow execWholeFor(const Stmt& s, Frame& f, long long i, long long limit, long long step, bool asLong)
    {
        Variant& counter = *f.vars[s.target->slot];
        auto store = [&](long long v) {
            if (!asLong && v >= -32768 && v <= 32767)
                counter = Variant(static_cast<vb::Integer>(v));
            else if (v >= -2147483648LL && v <= 2147483647LL)
                counter = Variant(static_cast<vb::Long>(v));
            else
                raise(6);
        };
        store(i);
        while (step >= 0 ? i <= limit : i >= limit) {
            const Flow r = execBlock(s.body, f);
            if (r == Flow::ExitFor)
                return Flow::Normal;
            if (r != Flow::Normal)
                return r;
            f.rt.checkTime();
            if (counter.type() == vb::VarType::Integer)
                i = counter.asInteger();
            else if (counter.type() == vb::VarType::Long)
                i = counter.asLong();
            else
                i = static_cast<long long>(counter.toDouble());
            i += step;
            store(i);
        }
        return Flow::Normal;
    }

    static Flow execForEach(const Stmt& s, Frame& f)
    {
        Variant subject = eval(*s.value, f);
        std::vector<Variant> items;
        const std::vector<Variant>* list = nullptr;
        if (subject.isArray()) {
            list = &subject.asArray()->elements(); // subject keeps this array alive
        } else if (subject.isObject()) {
            if (!subject.asObject())
                raise(91);
            items = subject.asObject()->enumerate();
            list = &items;
        } else {
            raise(451);
        }
        for (size_t i = 0; i < list->size(); ++i) {
            Variant* target = ref(*s.target, f, true);
            if (!target)
                raise(1040);
            *target = (*list)[i];
            const Flow r = execBlock(s.body, f);
            if (r == Flow::ExitFor)
                return Flow::Normal;
            if (r != Flow::Normal)
                return r;
            f.rt.checkTime();
        }
        return Flow::Normal;
    }

    static Flow execDo(const Stmt& s, Frame& f)
    {
        while (true) {
            if (s.cond && s.testFirst && condition(*s.cond, f) == s.untilLoop)
                return Flow::Normal;
            const Flow r = execBlock(s.body, f);
            if (r == Flow::ExitDo)
                return Flow::Normal;
            if (r != Flow::Normal)
                return r;
            if (s.cond && !s.testFirst && condition(*s.cond, f) == s.untilLoop)
                return Flow::Normal;
            f.rt.checkTime();
        }
    }

    // ---- names
    static bool explicitNames(const Frame& f) { return f.proc.unit && f.proc.unit->optionExplicit; }

    // The global as a variable: defined on first use unless Option Explicit.
    static Variant* globalVariable(GlobalVar* g, Frame& f, bool forWrite)
    {
        switch (g->kind) {
        case GlobalVar::Kind::Variable: return &g->value;
        case GlobalVar::Kind::Const:
            if (forWrite)
                raise(501, g->name);
            return &g->value;
        case GlobalVar::Kind::Undefined:
            if (explicitNames(f))
                raise(500, g->name);
            g->kind = GlobalVar::Kind::Variable;
            return &g->value;
        default:
            return nullptr;
        }
    }

    // Storage of a variable name (nullptr when the name is not a variable).
    static Variant* ref(const Expr& e, Frame& f, bool forWrite)
    {
        if (e.kind != Expr::Kind::Name)
            return nullptr;
        switch (e.bind) {
        case Bind::Local: return f.vars[e.slot];
        case Bind::OuterLocal: return f.outer->vars[e.slot];
        case Bind::MeField: return &f.me->field(e.slot);
        case Bind::LocalOrGlobal:
            if (e.global->kind != GlobalVar::Kind::Undefined)
                return globalVariable(e.global, f, forWrite);
            if (memberGlobal(e, f))
                return nullptr;
            return f.vars[e.slot];
        case Bind::Global:
            if (e.global->kind == GlobalVar::Kind::Undefined && memberGlobal(e, f))
                return nullptr;
            return globalVariable(e.global, f, forWrite);
        default:
            return nullptr;
        }
    }

    // An object added with its members as globals that has this member (the
    // answer is kept on the name until objects are added or removed).
    static vb::Object* memberGlobal(const Expr& e, Frame& f)
    {
        if (e.cacheId == f.rt.memberGlobalsVersion)
            return static_cast<vb::Object*>(const_cast<void*>(e.cacheKey));
        vb::Object* found = nullptr;
        for (const vb::ObjectRef& o : f.rt.memberGlobals) {
            if (o->memberId(e.name) != vb::Object::NotFound) {
                found = o.get();
                break;
            }
        }
        e.cacheKey = found;
        e.cacheId = f.rt.memberGlobalsVersion;
        return found;
    }

    // ---- expressions
    static Variant eval(const Expr& e, Frame& f)
    {
        switch (e.kind) {
        case Expr::Kind::Literal: return e.value;
        case Expr::Kind::Name:
            switch (e.bind) {
            case Bind::Local: return *f.vars[e.slot];
            case Bind::OuterLocal: return *f.outer->vars[e.slot];
            case Bind::MeField: return f.me->field(e.slot);
            default: return call(e, nullptr, f);
            }
        case Expr::Kind::Binary: {
            // Variables and literals are read in place; the left one only when
            // evaluating the right one cannot change it.
            Variant lt, rt;
            const Variant& l = isPlainValue(*e.right) ? view(*e.left, f, lt) : (lt = eval(*e.left, f));
            const Variant& r = view(*e.right, f, rt);
            return binaryOp(e.op, l, r, e.left->kind == Expr::Kind::Literal, e.right->kind == Expr::Kind::Literal);
        }
        case Expr::Kind::Unary: return unaryOp(e.op, eval(*e.left, f));
        case Expr::Kind::Member: return member(e, nullptr, f);
        case Expr::Kind::Call:
            if (e.left->kind == Expr::Kind::Name)
                return call(*e.left, &e.args, f);
            if (e.left->kind == Expr::Kind::Member)
                return member(*e.left, &e.args, f);
            return index(eval(*e.left, f), e.args, f, QString());
        case Expr::Kind::New: return newObject(e, f);
        case Expr::Kind::Missing: return BuiltinCall::missing();
        }
        return {};
    }

    // A literal or a local variable: reading it runs no code.
    static bool isPlainValue(const Expr& e)
    {
        return e.kind == Expr::Kind::Literal
            || (e.kind == Expr::Kind::Name && (e.bind == Bind::Local || e.bind == Bind::MeField));
    }

    // The value of e, without a copy when it is a literal or a local variable.
    static const Variant& view(const Expr& e, Frame& f, Variant& temp)
    {
        if (e.kind == Expr::Kind::Literal)
            return e.value;
        if (e.kind == Expr::Kind::Name) {
            if (e.bind == Bind::Local)
                return *f.vars[e.slot];
            if (e.bind == Bind::MeField)
                return f.me->field(e.slot);
        }
        temp = eval(e, f);
        return temp;
    }

    static Variant newObject(const Expr& e, Frame& f)
    {
        ClassDef* cls = e.newClass;
        if (!cls) {
            GlobalVar* g = f.rt.findGlobal(e.name);
            if (g && g->kind == GlobalVar::Kind::Class)
                cls = g->cls;
        }
        if (cls)
            return Variant(ClassInstance::create(f.rt, *cls));
        if (e.name.compare(QStringLiteral("RegExp"), Qt::CaseInsensitive) == 0)
            return Variant(makeRegExp());
        raise(506, e.name);
    }

    // A statement that is a call: its value is dropped.
    static void callStatement(const Expr& e, Frame& f)
    {
        if (e.kind == Expr::Kind::Name) {
            call(e, nullptr, f);
            return;
        }
        eval(e, f);
    }

    // name or name(args): procedure call, array element, default member ...
    static Variant call(const Expr& name, const std::vector<ExprPtr>* args, Frame& f)
    {
        switch (name.bind) {
        case Bind::Builtin: return callBuiltin(name, args, f);
        case Bind::Special: return callSpecial(name, args, f);
        case Bind::MeMember: {
            Arguments a(args ? args->size() : 0);
            if (args)
                buildArguments(*args, a, f);
            Variant r = f.me->invokeMember(f.rt, name.slot, Access::Get, a.list());
            writeBack(a);
            return r;
        }
        case Bind::Global: case Bind::LocalOrGlobal: {
            GlobalVar* g = name.global;
            if (g->kind == GlobalVar::Kind::Procedure) {
                Arguments a(args ? args->size() : 0);
                if (args)
                    buildArguments(*args, a, f);
                const auto n = args ? args->size() : 0;
                if (n != g->procedure->params.size())
                    raise(450, name.name);
                Variant r = callProcedure(f.rt, *g->procedure, nullptr, a.list());
                writeBack(a);
                return r;
            }
            if (g->kind == GlobalVar::Kind::Undefined) {
                if (vb::Object* o = memberGlobal(name, f))
                    return invokeObject(Variant(o), o->memberId(name.name), args, f);
                if (name.bind == Bind::LocalOrGlobal)
                    return args ? index(*f.vars[name.slot], *args, f, name.name) : *f.vars[name.slot];
                if (explicitNames(f))
                    raise(500, name.name);
                if (args)
                    raise(13, name.name); // a call of an undefined procedure
                g->kind = GlobalVar::Kind::Variable;
                return {};
            }
            if (g->kind == GlobalVar::Kind::Class)
                raise(13, name.name);
            return args ? index(g->value, *args, f, name.name) : g->value;
        }
        default: {
            Variant* v = ref(name, f, false);
            if (!v)
                raise(13, name.name);
            return args ? index(*v, *args, f, name.name) : *v;
        }
        }
    }

    // value(args): an array element or the default member of an object.
    static Variant index(const Variant& value, const std::vector<ExprPtr>& args, Frame& f, const QString& name)
    {
        if (value.isArray()) {
            std::array<vb::Long, 8> small{};
            std::vector<vb::Long> big;
            vb::Long* idx = small.data();
            if (args.size() > small.size()) {
                big.resize(args.size());
                idx = big.data();
            }
            for (size_t i = 0; i < args.size(); ++i)
                idx[i] = eval(*args[i], f).toLong();
            // Evaluating the indexes may have changed the variable: read it now.
            if (!value.isArray())
                raise(13, name);
            vb::SafeArray* arr = value.asArray();
            if (arr->dimensions() == 1 && args.size() == 1) {
                if (idx[0] < 0 || idx[0] >= arr->size())
                    raise(9);
                return (*arr)[idx[0]];
            }
            return arr->at(idx, static_cast<int>(args.size()));
        }
        if (value.isObject()) {
            if (!value.asObject())
                raise(91);
            const int id = value.asObject()->defaultMemberId();
            if (id == vb::Object::NotFound)
                raise(438, name);
            return invokeObject(value, id, &args, f);
        }
        if (args.empty())
            return value;
        raise(13, name);
    }

    static Variant invokeObject(const Variant& object, int id, const std::vector<ExprPtr>* args, Frame& f)
    {
        Variant keep = object;
        Arguments a(args ? args->size() : 0);
        if (args)
            buildArguments(*args, a, f);
        Variant r = keep.asObject()->invoke(id, Access::Get, a.list());
        writeBack(a);
        return r;
    }

    // The object of a member expression (the With object when written ".name").
    static Variant objectOf(const Expr& m, Frame& f)
    {
        Variant obj = m.left ? eval(*m.left, f) : *f.vars[m.slot];
        if (!obj.isObject())
            raise(424, m.left && m.left->isName() ? m.left->name : QString());
        if (!obj.asObject())
            raise(91);
        return obj;
    }

    static int memberIdOf(const Expr& m, vb::Object* o)
    {
        const void* key = o->memberTableKey();
        if (key && key == m.cacheKey)
            return m.cacheId;
        const int id = o->memberId(m.name);
        if (id == vb::Object::NotFound)
            raise(438, m.name);
        if (key) {
            m.cacheKey = key;
            m.cacheId = id;
        }
        return id;
    }

    static bool isMe(const Expr& m) { return m.left && m.left->isName() && m.left->special == Special::Me; }

    // object.name or object.name(args)
    static Variant member(const Expr& m, const std::vector<ExprPtr>* args, Frame& f)
    {
        if (isMe(m)) {
            const int id = f.me->classDef().member(m.name);
            if (id < 0)
                raise(438, m.name);
            Arguments a(args ? args->size() : 0);
            if (args)
                buildArguments(*args, a, f);
            Variant r = f.me->invokeMember(f.rt, id, Access::Get, a.list());
            writeBack(a);
            return r;
        }
        const Variant obj = objectOf(m, f);
        return invokeObject(obj, memberIdOf(m, obj.asObject()), args, f);
    }

    // ---- arguments
    static void buildArguments(const std::vector<ExprPtr>& args, Arguments& a, Frame& f)
    {
        for (size_t i = 0; i < args.size(); ++i) {
            const Expr& e = *args[i];
            Variant* p = nullptr;
            if (!e.parenthesized) {
                if (e.kind == Expr::Kind::Name) {
                    p = ref(e, f, false);
                    if (p && e.bind == Bind::Global && e.global->kind == GlobalVar::Kind::Const) {
                        a.temp(i) = *p;
                        p = &a.temp(i);
                    }
                } else if (e.kind == Expr::Kind::Call && e.left->kind == Expr::Kind::Name) {
                    p = elementRef(e, a.temp(i), f);
                } else if (e.kind == Expr::Kind::Member && !isMe(e)) {
                    const Variant obj = objectOf(e, f);
                    const int id = memberIdOf(e, obj.asObject());
                    a.temp(i) = obj.asObject()->invoke(id, Access::Get, {});
                    a.writeBacks.push_back({i, obj, id, a.temp(i)});
                }
            }
            if (!p) {
                if (a.writeBacks.empty() || a.writeBacks.back().index != i)
                    a.temp(i) = eval(e, f);
                p = &a.temp(i);
            }
            a.point(i, p);
        }
    }

    // a(i) as a ByRef argument: the element itself; keep holds the array meanwhile.
    static Variant* elementRef(const Expr& e, Variant& keep, Frame& f)
    {
        Variant* v = ref(*e.left, f, false);
        if (!v || !v->isArray() || e.args.empty())
            return nullptr;
        std::vector<vb::Long> idx;
        for (const ExprPtr& x : e.args)
            idx.push_back(eval(*x, f).toLong());
        v = ref(*e.left, f, false); // evaluating indexes may have changed the variable
        if (!v || !v->isArray())
            return nullptr;
        vb::SafeArray& arr = v->arrayForWrite();
        keep = *v;
        return &arr.at(idx.data(), static_cast<int>(idx.size()));
    }

    static void writeBack(Arguments& a)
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

    static Variant callBuiltin(const Expr& name, const std::vector<ExprPtr>* args, Frame& f)
    {
        const Builtin& b = *name.builtin;
        const int n = args ? static_cast<int>(args->size()) : 0;
        if (n < b.minArgs || n > b.maxArgs)
            raise(450, b.name);
        ValueBuffer values(n);
        for (int i = 0; i < n; ++i)
            values.data[i] = eval(*(*args)[i], f);
        BuiltinCall c{values.data, n, *f.rt.services};
        return b.fn(c);
    }

    static Variant stringArgument(const Expr& name, const std::vector<ExprPtr>* args, Frame& f)
    {
        if (!args || args->size() != 1)
            raise(450, name.name);
        return eval(*(*args)[0], f);
    }

    // The frame whose locals Execute and Eval see.
    static Frame* hostFrame(Frame& f)
    {
        if (f.proc.kind != Procedure::Kind::TopLevel)
            return &f;
        return f.outer;
    }

    // Eval/Execute: a compile error of the text is a run-time error of the caller.
    static std::shared_ptr<CodeUnit> compileAtRunTime(Frame& f, const QString& text, bool expression, Frame* host)
    {
        try {
            return f.rt.compile(text, expression, host);
        } catch (const CompileError& e) {
            RunError re(e.number, compileErrorText(e.number));
            re.source = QStringLiteral("Microsoft VBScript compilation error");
            throw re;
        }
    }

    static Variant callSpecial(const Expr& name, const std::vector<ExprPtr>* args, Frame& f)
    {
        switch (name.special) {
        case Special::Err:
            return args && !args->empty() ? index(Variant(f.rt.errObject), *args, f, name.name) : Variant(f.rt.errObject);
        case Special::Me:
            return args && !args->empty() ? index(Variant(f.me), *args, f, name.name) : Variant(f.me);
        case Special::Eval: {
            const QString text = stringArgument(name, args, f).toString();
            Frame* host = hostFrame(f);
            const auto unit = compileAtRunTime(f, text, true, host);
            return evalTopLevel(f.rt, *unit, host, f.me);
        }
        case Special::Execute: case Special::ExecuteGlobal: {
            const QString text = stringArgument(name, args, f).toString();
            Frame* host = name.special == Special::Execute ? hostFrame(f) : nullptr;
            const auto unit = compileAtRunTime(f, text, false, host);
            runTopLevel(f.rt, *unit, host, host ? f.me : nullptr);
            return {};
        }
        case Special::GetRef: {
            const QString procName = stringArgument(name, args, f).toString();
            GlobalVar* g = f.rt.findGlobal(procName);
            if (!g || g->kind != GlobalVar::Kind::Procedure)
                raise(5);
            return Variant(vb::ObjectRef(new ProcedureRef(f.rt, *g->procedure)));
        }
        default:
            raise(13, name.name);
        }
    }

    // ---- assignment
    static void assign(const Expr& t, Variant value, Frame& f, bool isSet)
    {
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
            if ((t.bind == Bind::Global || t.bind == Bind::LocalOrGlobal)
                && t.global->kind == GlobalVar::Kind::Undefined) {
                if (vb::Object* o = memberGlobal(t, f)) {
                    Variant keep(o);
                    Variant* v = &value;
                    o->invoke(o->memberId(t.name), access, vb::ArgList(&v, 1));
                    return;
                }
            }
            Variant* target = ref(t, f, true);
            if (!target)
                raise(501, t.name);
            *target = std::move(value);
            return;
        }
        case Expr::Kind::Member: {
            if (isMe(t)) {
                const int id = f.me->classDef().member(t.name);
                if (id < 0)
                    raise(438, t.name);
                Variant* v = &value;
                f.me->invokeMember(f.rt, id, access, vb::ArgList(&v, 1));
                return;
            }
            const Variant obj = objectOf(t, f);
            Variant* v = &value;
            obj.asObject()->invoke(memberIdOf(t, obj.asObject()), access, vb::ArgList(&v, 1));
            return;
        }
        case Expr::Kind::Call:
            assignIndexed(t, std::move(value), f, access);
            return;
        default:
            raise(501);
        }
    }

    // target(args) = value: array element, indexed property, default member.
    static void assignIndexed(const Expr& t, Variant value, Frame& f, Access access)
    {
        const Expr& callee = *t.left;
        if (callee.kind == Expr::Kind::Name && t.args.size() <= 8 && callee.bind != Bind::MeMember) {
            // An element of an array variable: a(i, j) = value.
            Variant* target = ref(callee, f, true);
            if (target && target->isArray()) {
                std::array<vb::Long, 8> idx{};
                for (size_t i = 0; i < t.args.size(); ++i)
                    idx[i] = eval(*t.args[i], f).toLong();
                target = ref(callee, f, true);
                if (target && target->isArray()) {
                    target->arrayForWrite().at(idx.data(), static_cast<int>(t.args.size())) = std::move(value);
                    return;
                }
            }
        }
        Arguments a(t.args.size() + 1);
        for (size_t i = 0; i < t.args.size(); ++i) {
            a.temp(i) = eval(*t.args[i], f);
            a.point(i, &a.temp(i));
        }
        a.temp(t.args.size()) = std::move(value);
        a.point(t.args.size(), &a.temp(t.args.size()));
        const vb::ArgList list = a.list();

        if (callee.kind == Expr::Kind::Member) {
            if (isMe(callee)) {
                const int id = f.me->classDef().member(callee.name);
                if (id < 0)
                    raise(438, callee.name);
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
            arr.at(idx.data(), static_cast<int>(idx.size())) = std::move(a.temp(t.args.size()));
            return;
        }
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

    static void runConsts(const Procedure& p, Frame& f)
    {
        for (const Stmt* s : p.consts) {
            for (const DimItem& d : s->dims) {
                Variant v = eval(*d.bounds[0], f);
                const Expr& t = *d.target;
                if (t.bind == Bind::Global) {
                    t.global->kind = GlobalVar::Kind::Const;
                    t.global->value = std::move(v);
                } else if (Variant* target = ref(t, f, true)) {
                    *target = std::move(v);
                }
            }
        }
    }

    static Variant runFrame(Runtime& rt, const Procedure& p, ClassInstance* me, Frame* outer, vb::ArgList args)
    {
        if (stackIsLow())
            raise(28);
        rt.checkTime();
        const int n = p.slotCount;
        ValueBuffer storage(n);
        PointerBuffer vars(n);
        for (int i = 0; i < n; ++i)
            vars.data[i] = &storage.data[i];
        for (size_t i = 0; i < p.params.size(); ++i) {
            if (p.params[i].byVal || BuiltinCall::isMissing(*args[i]))
                storage.data[i] = *args[i];
            else
                vars.data[i] = args[i];
        }
        vb::Ref<ClassInstance> keepMe(me);
        Frame f{rt, p, vars.data, me, outer};
        runConsts(p, f);
        execBlock(p.body, f);
        if (p.resultSlot >= 0)
            return std::move(*vars.data[p.resultSlot]);
        return {};
    }

    friend Variant vbs::callProcedure(Runtime&, const Procedure&, ClassInstance*, vb::ArgList);
    friend void vbs::runTopLevel(Runtime&, const CodeUnit&, Frame*, ClassInstance*);
    friend Variant vbs::evalTopLevel(Runtime&, const CodeUnit&, Frame*, ClassInstance*);
};

} // namespace

Variant callProcedure(Runtime& rt, const Procedure& proc, ClassInstance* me, vb::ArgList args)
{
    if (args.size() != proc.params.size())
        raise(450, proc.name);
    return Interpreter::runFrame(rt, proc, me, nullptr, args);
}

void runTopLevel(Runtime& rt, const CodeUnit& unit, Frame* outer, ClassInstance* me)
{
    Interpreter::runFrame(rt, *unit.topLevel, me, outer, {});
}

Variant evalTopLevel(Runtime& rt, const CodeUnit& unit, Frame* outer, ClassInstance* me)
{
    const Procedure& p = *unit.topLevel;
    ValueBuffer storage(p.slotCount);
    PointerBuffer vars(p.slotCount);
    for (int i = 0; i < p.slotCount; ++i)
        vars.data[i] = &storage.data[i];
    Frame f{rt, p, vars.data, me, outer};
    return Interpreter::eval(*p.body.front()->value, f);
}

} // namespace vbs
