// Names and expressions: variables, calls of procedures, built-ins and
// object members, array elements, Eval/Execute/GetRef.
#include "platform/vbscript/interpreter_internal.h"

#include "platform/vbscript/builtins.h"
#include "platform/vbscript/class_instance.h"
#include "platform/vbscript/lexer.h"
#include "platform/vbscript/operators.h"
#include "platform/vbscript/regexp.h"
#include "platform/vbscript/runtime.h"

namespace vbs::interp {

namespace {
bool isIntegerOrLong(vb::VarType t) { return t == vb::VarType::Integer || t == vb::VarType::Long; }

vb::Long wholeOf(const Variant& v) { return v.type() == vb::VarType::Integer ? v.asInteger() : v.asLong(); }
} // namespace

// Both the answer, null included, and the version of the member-global list it was found under are
// kept on the expression; once that version changes, the next call searches the list again.
vb::Object* Interpreter::memberGlobal(const Expr& e, Frame& f)
{
    if (e.cacheId == f.rt.memberGlobalsVersion)
        return static_cast<vb::Object*>(const_cast<void*>(e.cacheKey));
    vb::Object* found = nullptr;
    // The first object in list order that has the member wins, so an earlier object hides a later
    // one with a member of the same name.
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

const Variant* Interpreter::plainElement(const Expr& e, Frame& f)
{
    const size_t count = e.args.size();
    // Only a(i, ...) with one to MaxPlainIndexes indexes is read here; anything else returns null
    // so the general path can evaluate it and raise its errors.
    if (e.kind != Expr::Kind::Call || count == 0 || count > MaxPlainIndexes)
        return nullptr;
    const Variant* array = plainVariable(*e.left, f);
    if (!array || !array->isArray())
        return nullptr;
    const vb::SafeArray& arr = *array->asArray();
    // A wrong number of indexes is not reported here; index() raises the error on the general
    // path.
    if (arr.dimensions() != static_cast<int>(count))
        return nullptr;
    if (count == 1) {
        long long i;
        // An index outside 0 to size() - 1 returns null instead of raising, so the general path
        // reports the subscript error.
        if (!plainIndex(*e.args[0], f, i) || i < 0 || i >= arr.size())
            return nullptr;
        return &arr[static_cast<vb::Long>(i)];
    }
    // The first index varies fastest and each dimension's stride is the product of the earlier
    // dimensions' upper + 1, so lower bounds are taken as 0. For upper bounds 2 and 4, a(1, 2): d
    // = 0 gives flat 1 and stride 3; d = 1 gives flat 1 + 2 * 3 = 7.
    long long flat = 0;
    long long stride = 1;
    for (size_t d = 0; d < count; ++d) {
        long long i;
        const long long upper = arr.upperBound(static_cast<int>(d));
        if (!plainIndex(*e.args[d], f, i) || i < 0 || i > upper)
            return nullptr;
        flat += i * stride;
        stride *= upper + 1;
    }
    return &arr[static_cast<vb::Long>(flat)];
}

namespace {
using Number = Interpreter::Number;

// A whole-number result as binaryOp stores it: Integer while it fits when
// both operands were Integers, else Long while it fits, else Double.
Number wholeNumberOf(long long n, bool integers)
{
    Number r;
    // For example, 30000 + 30000 of two Integers is 60000, which is past 32767, so it becomes a
    // Long; a product beyond the Long range becomes a Double.
    r.type = integers && n >= -32768 && n <= 32767 ? vb::VarType::Integer
        : n >= -2147483648LL && n <= 2147483647LL  ? vb::VarType::Long
                                                   : vb::VarType::Double;
    if (r.type == vb::VarType::Double)
        r.real = static_cast<double>(n);
    else
        r.whole = n;
    return r;
}

// A Double result; Empty where binaryOp raises overflow.
Number realNumberOf(double d)
{
    Number r;
    // A non-finite result, such as 1e308 * 10, gives Empty so that the caller falls back to
    // binaryOp.
    r.type = std::isfinite(d) ? vb::VarType::Double : vb::VarType::Empty;
    r.real = d;
    return r;
}

// Empty is the "not worked out" signal every caller checks; the value is never used.
constexpr Number notANumber() { return Number{vb::VarType::Empty, {0}}; }
} // namespace

Interpreter::Number Interpreter::numberOf(const Expr& e, Frame& f)
{
    // Only expressions marked arithmetic are worked out here; anything else returns Empty and goes
    // the general way.
    if (!e.arithmetic)
        return notANumber();
    // Operands are worked out left to right, and the first that cannot be returns at once, so the
    // right operand is not read then.
    const Number a = numberOperand(*e.left, f);
    if (a.type == vb::VarType::Empty)
        return a;
    const Number b = numberOperand(*e.right, f);
    if (b.type == vb::VarType::Empty)
        return b;
    // Nested results keep the types wholeNumberOf gave them, so (a + b) * c stays whole only while
    // every part is Integer or Long.
    const bool whole = a.type != vb::VarType::Double && b.type != vb::VarType::Double;
    const bool integers = a.type == vb::VarType::Integer && b.type == vb::VarType::Integer;
    switch (e.op) {
    // Whole operands are within the Long range, so their sum, difference or product fits in long
    // long before wholeNumberOf picks the type.
    case Op::Add: return whole ? wholeNumberOf(a.whole + b.whole, integers) : realNumberOf(a.asDouble() + b.asDouble());
    case Op::Sub: return whole ? wholeNumberOf(a.whole - b.whole, integers) : realNumberOf(a.asDouble() - b.asDouble());
    case Op::Mul: return whole ? wholeNumberOf(a.whole * b.whole, integers) : realNumberOf(a.asDouble() * b.asDouble());
    case Op::Div: {
        const double d = b.asDouble();
        // Division always gives a Double, even for whole operands: 7 / 2 is 3.5. A zero divisor
        // returns Empty, so binaryOp raises the error.
        return d != 0 ? realNumberOf(a.asDouble() / d) : notANumber();
    }
    default: // \ and Mod
        if (!whole || b.whole == 0)
            return notANumber();
        return wholeNumberOf(e.op == Op::Mod ? a.whole % b.whole : a.whole / b.whole, integers);
    }
}

bool Interpreter::assignNumber(const Stmt& s, Frame& f)
{
    const Expr& t = *s.target;
    // Only a plain local target; fields, globals and elements go through the general assignment.
    if (t.kind != Expr::Kind::Name || t.bind != Bind::Local)
        return false;
    Variant& local = *f.vars[t.slot];
    // A local holding an object is left to the general assignment.
    if (local.isObject())
        return false;
    const Number n = numberOf(*s.value, f);
    // Empty means nothing was assigned and no code has run, so the caller can still evaluate the
    // statement the general way.
    if (n.type == vb::VarType::Empty)
        return false;
    local = n.value();
    return true;
}

bool Interpreter::numberComparison(const Expr& e, Frame& f, bool& result)
{
    // Both operands must be of a kind numberOperand can read without running code; otherwise false
    // is returned with nothing evaluated.
    if (!isNumberOperand(*e.left) || !isNumberOperand(*e.right))
        return false;
    const Number a = numberOperand(*e.left, f);
    if (a.type == vb::VarType::Empty)
        return false;
    const Number b = numberOperand(*e.right, f);
    if (b.type == vb::VarType::Empty)
        return false;
    int c;
    // Two whole operands are compared as integers, and any other pair as doubles. Neither can be
    // NaN, since numberOperand and realNumberOf turn NaN into Empty.
    if (a.type != vb::VarType::Double && b.type != vb::VarType::Double) {
        c = a.whole < b.whole ? -1 : (a.whole > b.whole ? 1 : 0);
    } else {
        const double x = a.asDouble(), y = b.asDouble();
        c = x < y ? -1 : (x > y ? 1 : 0);
    }
    result = compared(e.op, c);
    return true;
}

namespace {
// LCase(x) or UCase(x): its unit map, else null.
UnitMap caseCall(const Expr& e)
{
    // Null for anything but a one-argument call of a builtin; builtins without a unit map also
    // give null.
    if (e.kind != Expr::Kind::Call || e.args.size() != 1 || e.left->kind != Expr::Kind::Name
        || e.left->bind != Bind::Builtin)
        return nullptr;
    return e.left->builtin->unitMap;
}
} // namespace

bool Interpreter::caseComparison(const Expr& e, Frame& f, bool& result)
{
    // Both sides must call builtins with the same unit map, so LCase(a) = UCase(b) is not handled
    // here.
    const UnitMap map = caseCall(*e.left);
    if (!map || caseCall(*e.right) != map)
        return false;
    // Evaluated in the order of the calls; text is mapped as it is compared.
    auto apply = [&](const Expr& call, const Variant& argument) {
        const Variant* pointer = &argument;
        BuiltinCall c{&pointer, 1, *f.rt.services, f.rt.collectables, f.rt.limits};
        return call.left->builtin->fn(c);
    };
    Variant lt, rt;
    // The left argument is read in place when it is a text variable, field or element; otherwise
    // it is evaluated into lt.
    const Variant* a = operandInPlace(*e.left->args[0], f);
    if (!a || !a->isString()) {
        lt = eval(*e.left->args[0], f);
        a = &lt;
    }
    // When the left argument is not text, the builtin maps it, then the right argument is
    // evaluated and mapped, and the two results are compared as values.
    if (!a->isString()) {
        const Variant x = apply(*e.left, *a);
        const Variant y = apply(*e.right, eval(*e.right->args[0], f));
        result = compared(e.op, compareValues(x, y, false, false));
        return true;
    }
    // The right argument is read in place only after the left one has been settled, keeping the
    // evaluation order of the two calls.
    const Variant* b = operandInPlace(*e.right->args[0], f);
    if (!b || !b->isString()) {
        if (a != &lt) { // the right argument's code may change the left one's variable
            lt = *a;
            a = &lt;
        }
        rt = eval(*e.right->args[0], f);
        b = &rt;
    }
    // A right argument that is not text is mapped by the builtin, and both results are compared as
    // values.
    if (!b->isString()) {
        result = compared(e.op, compareValues(apply(*e.left, *a), apply(*e.right, *b), false, false));
        return true;
    }
    // With two texts, compareMapped maps each unit as it compares, so no mapped copies are built.
    result = compared(e.op, compareMapped(a->asString(), b->asString(), map));
    return true;
}

Variant Interpreter::evalNode(const Expr& e, Frame& f)
{
    switch (e.kind) {
    case Expr::Kind::Literal: return e.value;
    case Expr::Kind::Name:
        switch (e.bind) {
        case Bind::Local: return *f.vars[e.slot];
        // OuterLocal reads the slot of the enclosing frame f.outer.
        case Bind::OuterLocal: return *f.outer->vars[e.slot];
        case Bind::MeField: return f.me->field(e.slot);
        // Globals, builtins and specials named without arguments are resolved by call().
        default: return call(e, nullptr, f);
        }
    case Expr::Kind::Binary: {
        // Nested arithmetic such as a + b * c is first tried by numberOf without building
        // Variants. Empty means it could not be worked out and nothing has run, so the code below
        // evaluates it in full.
        if (e.arithmetic && (e.left->kind == Expr::Kind::Binary || e.right->kind == Expr::Kind::Binary)) {
            if (const Number n = numberOf(e, f); n.type != vb::VarType::Empty)
                return n.value();
        }
        // Variables, elements and literals are read in place; the left one only
        // when evaluating the right one cannot change it: the right one is a
        // variable or literal, or both are elements and no object (whose
        // default member's code could).
        Variant lt, rt;
        const Variant* lp;
        const Variant* rp;
        if (isPlainValue(*e.right)) {
            lp = &view(*e.left, f, lt);
            rp = &view(*e.right, f, rt);
        } else {
            rp = elementInPlace(*e.right, f);
            lp = rp ? operandInPlace(*e.left, f) : nullptr;
            // If the right operand is not read in place, the left one is first copied into lt, and
            // only then is the right one evaluated.
            if (!lp || lp->isObject() || rp->isObject()) {
                lp = &(lt = eval(*e.left, f));
                rp = &view(*e.right, f, rt);
            }
        }
        const Variant& l = *lp;
        const Variant& r = *rp;
        // Integer and Long results follow wholeNumber: 32767 + 1 of two Integers is the Long
        // 32768.
        if (isIntegerOrLong(l.type()) && isIntegerOrLong(r.type())) {
            // The commonest case, without the general coercion rules.
            const long long a = wholeOf(l), b = wholeOf(r);
            const bool integers = l.type() == vb::VarType::Integer && r.type() == vb::VarType::Integer;
            switch (e.op) {
            case Op::Add: return wholeNumber(a + b, integers);
            case Op::Sub: return wholeNumber(a - b, integers);
            case Op::Mul: return wholeNumber(a * b, integers);
            case Op::Mod:
                if (b != 0)
                    return wholeNumber(a % b, integers);
                // A zero divisor falls through to binaryOp, which raises the error.
                break;
            case Op::IntDiv:
                if (b != 0)
                    return wholeNumber(a / b, integers);
                break;
            case Op::Lt: return Variant(a < b);
            case Op::Le: return Variant(a <= b);
            case Op::Gt: return Variant(a > b);
            case Op::Ge: return Variant(a >= b);
            case Op::Eq: return Variant(a == b);
            case Op::Ne: return Variant(a != b);
            // Other operators fall through to the general binaryOp below.
            default: break;
            }
        }
        // Work on texts takes time in proportion to their length.
        f.rt.checkLimits();
        // Add is included because + of two texts joins them. joinedLength counts only text
        // operands, so 1 + 2 reserves nothing.
        if (e.op == Op::Concat || e.op == Op::Add)
            reserveText(joinedLength(l, r), f);
        return binaryOp(e.op, l, r, e.left->kind == Expr::Kind::Literal, e.right->kind == Expr::Kind::Literal);
    }
    case Expr::Kind::Unary: {
        const Variant v = eval(*e.left, f);
        // Not of a Boolean is answered directly; any other operand goes to unaryOp.
        if (e.op == Op::Not && v.type() == vb::VarType::Boolean)
            return Variant(!v.asBool());
        return unaryOp(e.op, v);
    }
    case Expr::Kind::Member: return member(e, nullptr, f);
    case Expr::Kind::Call:
        // A named call is tried in this order: builtin, direct script procedure, element read in
        // place, local variable, then the general call().
        if (e.left->kind == Expr::Kind::Name) {
            if (e.left->bind == Bind::Builtin)
                return callBuiltin(*e.left, &e.args, f);
            if (const Procedure* p = directProcedure(*e.left, &e.args, &e))
                return callDirect(*p, nullptr, &e.args, f);
            // An element of a local or field array at indexes read in place is copied out without
            // building Arguments.
            if (const Variant* element = elementInPlace(e, f))
                return *element;
            // A local holding an object calls its default member; any other value goes to index,
            // which handles arrays and raises for the rest.
            if (e.left->bind == Bind::Local) {
                const Variant& value = *f.vars[e.left->slot];
                if (value.isObject())
                    return defaultOfLocal(e, f);
                return index(value, e.args, f, e.left->name);
            }
            return call(*e.left, &e.args, f, &e);
        }
        if (e.left->kind == Expr::Kind::Member)
            return member(*e.left, &e.args, f, &e);
        // Anything else, such as f(1)(2), is evaluated and then indexed, with no name for the
        // error text.
        return index(eval(*e.left, f), e.args, f, QString());
    case Expr::Kind::New: return newObject(e, f);
    case Expr::Kind::Missing: return BuiltinCall::missing();
    }
    return {};
}

Variant Interpreter::defaultOfLocal(const Expr& e, Frame& f)
{
    const Variant keep = *f.vars[e.left->slot]; // held first, as index() does
    // With plain arguments, the default member is invoked without write-back bookkeeping. A null
    // object or a missing default member goes to index, which raises 91 or 438.
    if (keep.asObject() && plainCall(&e.args, &e)) {
        const int id = keep.asObject()->defaultMemberId();
        if (id != vb::Object::NotFound)
            return invokePlain(*keep.asObject(), id, Access::Get, &e.args, nullptr, f);
    }
    return index(keep, e.args, f, e.left->name);
}

Variant Interpreter::newObject(const Expr& e, Frame& f)
{
    // A class resolved at parse time comes first. Otherwise the name is looked up among the
    // globals at run time, so a class known only then is found too.
    ClassDef* cls = e.newClass;
    if (!cls) {
        GlobalVar* g = f.rt.findGlobal(e.name);
        if (g && g->kind == GlobalVar::Kind::Class)
            cls = g->cls;
    }
    if (cls)
        return Variant(ClassInstance::create(f.rt, *cls));
    // RegExp is built in and matched case-insensitively, but a script class of that name takes
    // precedence over it.
    if (e.name.compare(QStringLiteral("RegExp"), Qt::CaseInsensitive) == 0)
        return Variant(makeRegExp(f.rt.weak_from_this()));
    // Any other name raises error 506 with the name.
    raise(506, e.name);
}

void Interpreter::callStatement(const Expr& e, Frame& f)
{
    if (e.kind == Expr::Kind::Name) {
        // A statement naming a procedure that does not exist is a failed call.
        if (e.bind == Bind::Global && e.global->kind == GlobalVar::Kind::Undefined && !memberGlobal(e, f)
            && !explicitNames(f))
            raise(13, e.name);
        // A bare name goes through call() with no arguments, and its value is dropped.
        call(e, nullptr, f);
        return;
    }
    // Any other statement expression is evaluated for its effects.
    eval(e, f);
}

Variant Interpreter::call(const Expr& name, const std::vector<ExprPtr>* args, Frame& f, const Expr* site)
{
    switch (name.bind) {
    case Bind::Builtin: return callBuiltin(name, args, f);
    case Bind::Special: return callSpecial(name, args, f);
    case Bind::MeMember: {
        // A Me member that is a procedure and not a field (field < 0) runs by callDirect when its
        // arguments can go straight into the frame.
        if (const Procedure* p = f.me->classDef().members[name.slot].get;
            p && f.me->classDef().members[name.slot].field < 0 && directArguments(*p, args, site))
            return callDirect(*p, f.me, args, f);
        Arguments a(args ? args->size() : 0);
        if (args)
            buildArguments(*args, a, f);
        Variant r = f.me->invokeMember(f.rt, name.slot, Access::Get, a.list());
        // After the call, writeBack stores object-member arguments back, as Arguments records
        // them.
        writeBack(a);
        return r;
    }
    case Bind::Global: case Bind::LocalOrGlobal: {
        if (const Procedure* p = directProcedure(name, args, site))
            return callDirect(*p, nullptr, args, f);
        GlobalVar* g = name.global;
        if (g->kind == GlobalVar::Kind::Procedure) {
            Arguments a(args ? args->size() : 0);
            if (args)
                buildArguments(*args, a, f);
            const auto n = args ? args->size() : 0;
            // The argument count must match the parameter count exactly, or error 450 is raised.
            // The arguments are built before this check, so their code has already run by then.
            if (n != g->procedure->params.size())
                raise(450, name.name);
            Variant r = callProcedure(f.rt, *g->procedure, nullptr, a.list());
            writeBack(a);
            return r;
        }
        if (g->kind == GlobalVar::Kind::Undefined) {
            // An undefined global name may be a member of an object added as member globals; if
            // so, that member is invoked on the object.
            if (vb::Object* o = memberGlobal(name, f))
                return invokeObject(Variant(o), o->memberId(name.name), args, f);
            // For LocalOrGlobal, the name falls back to its local slot.
            if (name.bind == Bind::LocalOrGlobal)
                return args ? index(*f.vars[name.slot], *args, f, name.name) : *f.vars[name.slot];
            // Under Option Explicit, an undefined name raises 500.
            if (explicitNames(f))
                raise(500, name.name);
            if (args)
                raise(13, name.name); // a call of an undefined procedure
            // Without Option Explicit, a bare undefined name becomes a variable on first use and
            // returns a default-constructed Variant.
            g->kind = GlobalVar::Kind::Variable;
            return {};
        }
        // A class name used as a value raises 13.
        if (g->kind == GlobalVar::Kind::Class)
            raise(13, name.name);
        return args ? index(g->value, *args, f, name.name) : g->value;
    }
    default: {
        // Local, OuterLocal and MeField names are resolved through ref(); a name with no storage
        // raises 13.
        Variant* v = ref(name, f, false);
        if (!v)
            raise(13, name.name);
        return args ? index(*v, *args, f, name.name) : *v;
    }
    }
}

Variant Interpreter::index(const Variant& value, const std::vector<ExprPtr>& args, Frame& f, const QString& name)
{
    if (value.isArray() && args.size() == 1) {
        const vb::Long i = wholeIndex(*args[0], f);
        // Evaluating the index may have changed the variable: read it now.
        if (value.isArray() && value.asArray()->dimensions() == 1) {
            const vb::SafeArray& arr = *value.asArray();
            // Indexes run from 0 to size() - 1; anything outside raises 9.
            if (i < 0 || i >= arr.size())
                raise(9);
            return arr[i];
        }
        // If the variable no longer holds an array, 13 is raised; for a multi-dimensional array
        // given a single index, 9.
        if (!value.isArray())
            raise(13, name);
        raise(9);
    }
    if (value.isArray()) {
        // Up to 8 indexes are kept in a stack array, and more go to a heap vector.
        std::array<vb::Long, 8> small{};
        std::vector<vb::Long> big;
        vb::Long* idx = small.data();
        if (args.size() > small.size()) {
            big.resize(args.size());
            idx = big.data();
        }
        for (size_t i = 0; i < args.size(); ++i)
            idx[i] = wholeIndex(*args[i], f);
        // Evaluating the indexes may have changed the variable: read it now.
        if (!value.isArray())
            raise(13, name);
        vb::SafeArray* arr = value.asArray();
        if (arr->dimensions() == 1 && args.size() == 1) {
            if (idx[0] < 0 || idx[0] >= arr->size())
                raise(9);
            return (*arr)[idx[0]];
        }
        // Several indexes, or one index for an array that is not one-dimensional, go to at().
        return arr->at(idx, static_cast<int>(args.size()));
    }
    if (value.isObject()) {
        // A null object raises 91 and an object without a default member raises 438; otherwise the
        // default member gets the arguments.
        if (!value.asObject())
            raise(91);
        const int id = value.asObject()->defaultMemberId();
        if (id == vb::Object::NotFound)
            raise(438, name);
        return invokeObject(value, id, &args, f);
    }
    // Any other value is its own result without arguments; with arguments it raises 13.
    if (args.empty())
        return value;
    raise(13, name);
}

Variant Interpreter::invokeObject(const Variant& object, int id, const std::vector<ExprPtr>* args, Frame& f)
{
    const Variant keep = object; // the arguments may change the variable holding it
    return invokeHeld(*keep.asObject(), id, args, f);
}

Variant Interpreter::invokeHeld(vb::Object& object, int id, const std::vector<ExprPtr>* args, Frame& f)
{
    // Arguments builds pointers to ByRef variables or temporaries, and writeBack runs after the
    // call, once the result is in hand.
    Arguments a(args ? args->size() : 0);
    if (args)
        buildArguments(*args, a, f);
    Variant r = invokeOn(object, id, Access::Get, a.list(), f);
    writeBack(a);
    return r;
}

Variant Interpreter::invokePlain(vb::Object& object, int id, Access access, const std::vector<ExprPtr>* args,
                                 Variant* assigned, Frame& f)
{
    // Only plainCall arguments come here, and they number fewer than InlineCount, so pointers has
    // room for all of them plus the assigned value.
    const size_t n = args ? args->size() : 0;
    ValueBuffer temps(n);
    std::array<Variant*, InlineCount> pointers;
    for (size_t i = 0; i < n; ++i) {
        const Expr& e = *(*args)[i];
        // A bare name is passed as its own slot in f.vars, so the callee can change the variable.
        // A parenthesized name or any other expression is passed as a temporary.
        if (!e.parenthesized && e.kind == Expr::Kind::Name) {
            pointers[i] = f.vars[e.slot];
        } else {
            // Literals are copied without going through eval.
            temps.data[i] = e.kind == Expr::Kind::Literal ? e.value : eval(e, f);
            pointers[i] = &temps.data[i];
        }
    }
    size_t count = n;
    // For Let and Set, the assigned value goes after the arguments.
    if (assigned)
        pointers[count++] = assigned;
    return invokeOn(object, id, access, vb::ArgList(pointers.data(), count), f);
}

Variant Interpreter::objectOf(const Expr& m, Frame& f)
{
    // Without a left side (.name inside With), the object is read from the local slot m.slot.
    Variant obj = m.left ? eval(*m.left, f) : *f.vars[m.slot];
    // A value that is not an object raises 424, with the name when the left side is one; an object
    // reference with no object raises 91.
    if (!obj.isObject())
        raise(424, m.left && m.left->isName() ? m.left->name : QString());
    if (!obj.asObject())
        raise(91);
    return obj;
}

int Interpreter::memberIdOf(const Expr& m, vb::Object* o)
{
    // The id is cached on the expression under the object's member table key, so objects sharing a
    // key reuse it. A null key means nothing is cached.
    const void* key = o->memberTableKey();
    if (key && key == m.cacheKey)
        return m.cacheId;
    const int id = o->memberId(m.name);
    // An unknown member raises 438, and nothing is cached then.
    if (id == vb::Object::NotFound)
        raise(438, m.name);
    if (key) {
        m.cacheKey = key;
        m.cacheId = id;
    }
    return id;
}

Variant Interpreter::member(const Expr& m, const std::vector<ExprPtr>* args, Frame& f, const Expr* site)
{
    // Me.name also reaches private members, through meMemberId.
    if (isMe(m)) {
        const int id = meMemberId(m, f);
        // A getter procedure whose arguments can go straight into its frame runs by callDirect;
        // anything else goes through invokeMember with write-back.
        if (const Procedure* p = f.me->getter(id); p && directArguments(*p, args, site))
            return callDirect(*p, f.me, args, f);
        Arguments a(args ? args->size() : 0);
        if (args)
            buildArguments(*args, a, f);
        Variant r = f.me->invokeMember(f.rt, id, Access::Get, a.list());
        writeBack(a);
        return r;
    }
    // An object in a variable or element is read in place: a procedure of its
    // own class runs by callDirect, which holds it; other calls hold it here.
    Variant held;
    const Variant* obj = m.left ? operandInPlace(*m.left, f) : nullptr;
    // If the object cannot be read in place (no left side, not a variable or element, or no
    // non-null object), objectOf evaluates it and raises for a bad value.
    if (!obj || !obj->isObject() || !obj->asObject()) {
        held = objectOf(m, f);
        obj = &held;
    }
    vb::Object& o = *obj->asObject();
    const int id = memberIdOf(m, &o);
    // A script class instance of this runtime with a public getter for the member runs directly.
    if (ClassInstance* instance = ClassInstance::of(o, f.rt)) {
        const Procedure* p = instance->publicGetter(id);
        if (p && directArguments(*p, args, site))
            return callDirect(*p, instance, args, f);
    }
    if (obj != &held)
        held = *obj;
    // Plain arguments skip write-back bookkeeping; any others go through invokeHeld.
    if (plainCall(args, site))
        return invokePlain(*held.asObject(), id, Access::Get, args, nullptr, f);
    return invokeHeld(*held.asObject(), id, args, f);
}

Variant Interpreter::callBuiltin(const Expr& name, const std::vector<ExprPtr>* args, Frame& f)
{
    f.rt.checkLimits(); // a call may work through a long text
    const Builtin& b = *name.builtin;
    const int n = args ? static_cast<int>(args->size()) : 0;
    // The argument count is checked against the builtin's range before any argument runs; a count
    // outside it raises 450.
    if (n < b.minArgs || n > b.maxArgs)
        raise(450, b.name);
    std::array<const Variant*, InlineCount> inPlace;
    // When every argument is a literal, or a plain variable holding no object or array, the
    // builtin reads them in place.
    if (n <= InlineCount && (n == 0 || argumentsInPlace(*args, inPlace.data(), f))) {
        BuiltinCall c{inPlace.data(), n, *f.rt.services, f.rt.collectables, f.rt.limits};
        return b.fn(c);
    }
    // A single computed argument is evaluated into a local, with no buffers needed.
    if (n == 1) {
        const Variant value = eval(*(*args)[0], f);
        const Variant* pointer = &value;
        BuiltinCall c{&pointer, 1, *f.rt.services, f.rt.collectables, f.rt.limits};
        return b.fn(c);
    }
    // Otherwise all arguments are evaluated left to right into buffers before the builtin is
    // called.
    ValueBuffer values(n);
    PointerBuffer pointers(n);
    for (int i = 0; i < n; ++i) {
        values.data[i] = eval(*(*args)[i], f);
        pointers.data[i] = &values.data[i];
    }
    BuiltinCall c{pointers.data, n, *f.rt.services, f.rt.collectables, f.rt.limits};
    return b.fn(c);
}

bool Interpreter::argumentsInPlace(const std::vector<ExprPtr>& args, const Variant** out, Frame& f)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const Expr& e = *args[i];
        const Variant* v = e.kind == Expr::Kind::Literal ? &e.value : plainVariable(e, f);
        // The first argument that fails stops the scan and returns false, so out may be partly
        // filled; callers then evaluate every argument afresh.
        if (!v || v->isObject() || v->isArray())
            return false;
        out[i] = v;
    }
    return true;
}

Variant Interpreter::stringArgument(const Expr& name, const std::vector<ExprPtr>* args, Frame& f)
{
    // Exactly one argument is required, or 450 is raised. The value is evaluated but not checked,
    // and callers convert it with toString().
    if (!args || args->size() != 1)
        raise(450, name.name);
    return eval(*(*args)[0], f);
}

Frame* Interpreter::hostFrame(Frame& f)
{
    // Inside a procedure, the procedure's own frame is the host; at top level, f.outer is.
    if (f.proc.kind != Procedure::Kind::TopLevel)
        return &f;
    return f.outer;
}

std::shared_ptr<CodeUnit> Interpreter::compileAtRunTime(Frame& f, const QString& text, bool expression, Frame* host)
{
    try {
        return f.rt.compile(text, expression, host);
    } catch (const CompileError& e) {
        RunError re(e.number, compileErrorText(e.number));
        re.source = QStringLiteral("Microsoft VBScript compilation error");
        throw re;
    }
}

Variant Interpreter::callSpecial(const Expr& name, const std::vector<ExprPtr>* args, Frame& f)
{
    switch (name.special) {
    case Special::Err:
        // Err and Me with arguments are indexed, which calls their default member.
        return args && !args->empty() ? index(Variant(f.rt.errObject), *args, f, name.name) : Variant(f.rt.errObject);
    case Special::Me:
        return args && !args->empty() ? index(Variant(f.me), *args, f, name.name) : Variant(f.me);
    case Special::Eval: {
        // Eval compiles the text as an expression for the host frame and returns its value with
        // the current Me.
        const QString text = stringArgument(name, args, f).toString();
        Frame* host = hostFrame(f);
        const auto unit = compileAtRunTime(f, text, true, host);
        return evalTopLevel(f.rt, *unit, host, f.me);
    }
    case Special::Execute: case Special::ExecuteGlobal: {
        const QString text = stringArgument(name, args, f).toString();
        // Execute runs in the host frame with the current Me, while ExecuteGlobal runs with no
        // host frame and no Me.
        Frame* host = name.special == Special::Execute ? hostFrame(f) : nullptr;
        const auto unit = compileAtRunTime(f, text, false, host);
        runTopLevel(f.rt, *unit, host, host ? f.me : nullptr);
        return {};
    }
    case Special::GetRef: {
        const QString procName = stringArgument(name, args, f).toString();
        // GetRef needs the name of a global procedure, or error 5 is raised; the result is a
        // ProcedureRef object for it.
        GlobalVar* g = f.rt.findGlobal(procName);
        if (!g || g->kind != GlobalVar::Kind::Procedure)
            raise(5);
        return Variant(vb::ObjectRef(new ProcedureRef(f.rt, *g->procedure)));
    }
    default:
        // Any other special name used as a call raises 13.
        raise(13, name.name);
    }
}

} // namespace vbs::interp
