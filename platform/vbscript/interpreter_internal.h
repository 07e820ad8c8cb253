#pragma once
// The interpreter's parts, shared by its files: statements
// (interpreter_statements.cpp), names and expressions
// (interpreter_expressions.cpp), arguments and assignment
// (interpreter_assignment.cpp). Not for use outside the engine.
#include "platform/vbscript/class_instance.h"
#include "platform/vbscript/interpreter.h"
#include "platform/vbscript/operators.h"
#include "platform/vbscript/runtime.h"

#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <span>

namespace vbs::interp {

using vb::Variant;
using Access = vb::Object::Access;

enum class Flow { Normal, ExitDo, ExitFor, ExitProc };

constexpr int InlineCount = 8;
// Most indexes of an element read in place.
constexpr size_t MaxPlainIndexes = 4;

// Storage for n values, on the native stack when small. An unfilled buffer
// starts with none: add() constructs them in order, and only those are destroyed.
struct ValueBuffer {
    struct Unfilled {};
    ValueBuffer(size_t n, Unfilled)
        : data(n > InlineCount ? static_cast<Variant*>(::operator new(n * sizeof(Variant)))
                               : reinterpret_cast<Variant*>(raw))
    {
    }
    explicit ValueBuffer(size_t n) : ValueBuffer(n, Unfilled{})
    {
        while (count < n)
            add({});
    }
    ~ValueBuffer()
    {
        for (size_t i = 0; i < count; ++i)
            data[i].~Variant();
        if (data != reinterpret_cast<Variant*>(raw))
            ::operator delete(data);
    }
    ValueBuffer(const ValueBuffer&) = delete;
    ValueBuffer& operator=(const ValueBuffer&) = delete;

    // The next value; the buffer must have room for it.
    Variant& add(Variant&& v) noexcept { return *new (data + count++) Variant(std::move(v)); }

    alignas(Variant) unsigned char raw[InlineCount * sizeof(Variant)];
    Variant* data;
    size_t count = 0;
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
// temporaries. Object members passed as arguments are written back after the
// call; arrays whose elements are passed stay locked until then.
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
    std::vector<vb::ElementLock> locks;

private:
    ValueBuffer temps_;
    PointerBuffer ptrs_;
    size_t count_;
};

struct Interpreter {
    // ---- statements
    static Flow execBlock(const Block& block, Frame& f);
    static void locate(RunError& e, const Stmt& s, const Frame& f);
    static void catchError(const RunError& e, Frame& f);
    static Flow exec(const Stmt& s, Frame& f);
    static Flow execAssign(const Stmt& s, Frame& f);
    static Flow execCall(const Stmt& s, Frame& f);
    static Flow execIf(const Stmt& s, Frame& f);
    // Set, Dim, ReDim, Erase, On Error and With.
    static Flow execDeclaration(const Stmt& s, Frame& f);
    // x = a + b and the like (+, -, *, \, Mod) on a local variable with whole
    // number operands read in place: worked out without a Variant operand.
    // False when the statement is no such assignment; nothing has run then.
    static bool assignWhole(const Stmt& s, Frame& f)
    {
        const Expr& t = *s.target;
        const Expr& e = *s.value;
        if (t.kind != Expr::Kind::Name || t.bind != Bind::Local || e.op > Op::Mod || e.op == Op::Div)
            return false;
        Variant& local = *f.vars[t.slot];
        const Variant* l = operandInPlace(*e.left, f);
        const Variant* r = l ? operandInPlace(*e.right, f) : nullptr;
        long long a, b;
        if (!r || local.isObject() || !wholeValue(l, a) || !wholeValue(r, b))
            return false;
        const bool integers = l->type() == vb::VarType::Integer && r->type() == vb::VarType::Integer;
        switch (e.op) {
        case Op::Add: local = wholeNumber(a + b, integers); return true;
        case Op::Sub: local = wholeNumber(a - b, integers); return true;
        case Op::Mul: local = wholeNumber(a * b, integers); return true;
        case Op::IntDiv:
            if (b == 0)
                return false;
            local = wholeNumber(a / b, integers);
            return true;
        case Op::Mod:
            if (b == 0)
                return false;
            local = wholeNumber(a % b, integers);
            return true;
        default: return false;
        }
    }
    // The same for other arithmetic (/, fractions, operands that are
    // arithmetic themselves) worked out by numberOf.
    static bool assignNumber(const Stmt& s, Frame& f);
    // A number as the operators leave it: Integer, Long or Double; Empty when
    // it could not be worked out.
    struct Number {
        vb::VarType type;
        union {
            long long whole; // Integer and Long
            double real;     // Double
        };
        double asDouble() const { return type == vb::VarType::Double ? real : static_cast<double>(whole); }
        Variant value() const
        {
            switch (type) {
            case vb::VarType::Integer: return Variant(static_cast<vb::Integer>(whole));
            case vb::VarType::Long: return Variant(static_cast<vb::Long>(whole));
            default: return Variant(real);
            }
        }
    };
    // a + b, a - b, a * b, a / b, a \ b or a Mod b over Integer, Long and
    // Double operands read in place (operandInPlace) or worked out the same
    // way, as binaryOp would, without a Variant. Empty for anything else and
    // where binaryOp raises an error (overflow, division by zero): reading the
    // operands runs no code, so the caller then evaluates e the general way.
    static Number numberOf(const Expr& e, Frame& f);
    // The same for any operand: a leaf read in place, else numberOf.
    static Number numberOperand(const Expr& e, Frame& f)
    {
        if (e.kind == Expr::Kind::Binary)
            return numberOf(e, f);
        Number n;
        const Variant* v = operandInPlace(e, f);
        n.type = v ? v->type() : vb::VarType::Empty;
        switch (n.type) {
        case vb::VarType::Integer: n.whole = v->asInteger(); break;
        case vb::VarType::Long: n.whole = v->asLong(); break;
        case vb::VarType::Double:
            n.real = v->asDouble();
            if (std::isnan(n.real))
                n.type = vb::VarType::Empty;
            break;
        default: n.type = vb::VarType::Empty; break;
        }
        return n;
    }
    // A comparison's operand that numberOf or numberOperand may work out.
    static bool isNumberOperand(const Expr& e)
    {
        return e.arithmetic || (e.kind != Expr::Kind::Binary && operandKind(e));
    }
    // A literal, local variable or field, or an element of one.
    static bool operandKind(const Expr& e)
    {
        return e.kind == Expr::Kind::Literal || isVariableName(e)
            || (e.kind == Expr::Kind::Call && isVariableName(*e.left));
    }
    // A comparison with an arithmetic operand, decided by numberOf; false
    // when it cannot be decided so (nothing has run then).
    static bool numberComparison(const Expr& e, Frame& f, bool& result);
    // A result of Integer or Long operands: Integer while it fits when both were
    // Integers, else Long while it fits, else Double.
    static Variant wholeNumber(long long n, bool integers)
    {
        if (integers && n >= -32768 && n <= 32767)
            return Variant(static_cast<vb::Integer>(n));
        if (n >= -2147483648LL && n <= 2147483647LL)
            return Variant(static_cast<vb::Long>(n));
        return Variant(static_cast<double>(n));
    }
    // s = s & x on a text variable appends to it instead of copying it.
    static bool appendInPlace(const Stmt& s, Frame& f);
    // t = left & texts...: appended to t's text when t still holds left's.
    static void appendTexts(const Expr& t, Variant& left, std::span<const QStringView> texts, Frame& f);
    // x = a & b on a local variable or field holding text: the result is
    // written over that text when nothing else shares it.
    static bool concatInPlace(const Stmt& s, Frame& f);
    static bool condition(const Expr& e, Frame& f)
    {
        bool result;
        if (wholeComparison(e, f, result))
            return result;
        if (e.kind == Expr::Kind::Unary && e.op == Op::Not) {
            // Not of a Boolean, or of Empty (-1), read in place.
            const Variant* v = operandInPlace(*e.left, f);
            if (v && v->type() == vb::VarType::Boolean)
                return !v->asBool();
            if (v && v->isEmpty())
                return true;
        }
        if (e.kind == Expr::Kind::Binary && e.op >= Op::Eq && e.op <= Op::Ge) {
            if ((e.left->arithmetic || e.right->arithmetic) && numberComparison(e, f, result))
                return result;
            if (e.left->kind == Expr::Kind::Call && e.left->left->bind == Bind::Builtin
                && e.left->left->builtin->unitMap && caseComparison(e, f, result))
                return result;
            // A comparison of other values read in place (text, fractions).
            const Variant* l = operandInPlace(*e.left, f);
            const Variant* r = l ? operandInPlace(*e.right, f) : nullptr;
            if (r && !l->isObject() && !r->isObject())
                return compared(e.op, compareValues(*l, *r, e.left->kind == Expr::Kind::Literal,
                                                    e.right->kind == Expr::Kind::Literal));
            if (!l && isPlainValue(*e.right))
                return computedComparison(e, f);
        }
        const Variant v = eval(e, f);
        return v.type() == vb::VarType::Boolean ? v.asBool() : isTrue(v);
    }
    // f(x) > 0 and the like: a computed left operand compared with a literal,
    // local variable or field, read in place after it.
    static bool computedComparison(const Expr& e, Frame& f);
    // LCase(a) < LCase(b) and the like (UCase too): compared unit by unit
    // without copying the texts. False when e is no such comparison.
    static bool caseComparison(const Expr& e, Frame& f, bool& result);
    // The truth of a comparison from compareValues' answer (2, Null, is false).
    static bool compared(Op op, int c)
    {
        if (c == 2)
            return false;
        switch (op) {
        case Op::Eq: return c == 0;
        case Op::Ne: return c != 0;
        case Op::Lt: return c < 0;
        case Op::Gt: return c > 0;
        case Op::Le: return c <= 0;
        default: return c >= 0;
        }
    }
    // a < b and the like on whole-number operands read in place, decided without a Variant.
    // False when e is no such comparison; reading the operands changes nothing.
    static bool wholeComparison(const Expr& e, Frame& f, bool& result)
    {
        long long a, b;
        if (e.kind != Expr::Kind::Binary || !wholeOperand(*e.left, f, a) || !wholeOperand(*e.right, f, b))
            return false;
        switch (e.op) {
        case Op::Lt: result = a < b; return true;
        case Op::Le: result = a <= b; return true;
        case Op::Gt: result = a > b; return true;
        case Op::Ge: result = a >= b; return true;
        case Op::Eq: result = a == b; return true;
        case Op::Ne: result = a != b; return true;
        default: return false;
        }
    }
    // As in VBScript, a failing If condition under On Error Resume Next goes on
    // with the next statement, the first one of the Then part.
    static bool ifCondition(const Expr& e, Frame& f);
    static std::vector<vb::Long> bounds(const DimItem& d, Frame& f);
    // A text of length characters about to be built: its room is checked
    // against the run's memory cap first.
    static void reserveText(qsizetype length, Frame& f) { f.rt.limits.reserve(std::int64_t(length) * sizeof(QChar)); }
    // Length of the texts among a and b, which a concatenation joins.
    static qsizetype joinedLength(const Variant& a, const Variant& b)
    {
        return (a.isString() ? a.asString().size() : 0) + (b.isString() ? b.asString().size() : 0);
    }
    static Flow execSelect(const Stmt& s, Frame& f);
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
    static Flow execFor(const Stmt& s, Frame& f);
    // A For over whole numbers with a local counter: the count is kept natively
    // and re-read only when the body changed the variable.
    static Flow execWholeFor(const Stmt& s, Frame& f, long long i, long long limit, long long step, bool asLong);
    static Flow execForEach(const Stmt& s, Frame& f);
    static Flow execDo(const Stmt& s, Frame& f);
    // ---- names
    static bool explicitNames(const Frame& f)
    {
        return f.proc.unit && f.proc.unit->optionExplicit;
    }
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
    static vb::Object* memberGlobal(const Expr& e, Frame& f);
    // ---- expressions
    static Variant eval(const Expr& e, Frame& f)
    {
        // Literals and locals, the commonest operands, without a call.
        if (e.kind == Expr::Kind::Literal)
            return e.value;
        if (e.kind == Expr::Kind::Name && e.bind == Bind::Local)
            return *f.vars[e.slot];
        return evalNode(e, f);
    }
    static Variant evalNode(const Expr& e, Frame& f);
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
        temp = evalNode(e, f);
        return temp;
    }
    // A literal, a local variable or field, or an element of such an array at
    // indexes read in place: the value, read in place. Null for anything
    // else; reading runs no code and raises nothing.
    static const Variant* operandInPlace(const Expr& e, Frame& f)
    {
        if (e.kind == Expr::Kind::Literal)
            return &e.value;
        if (e.kind == Expr::Kind::Name && e.bind == Bind::Local)
            return f.vars[e.slot];
        if (e.kind == Expr::Kind::Name && e.bind == Bind::MeField)
            return &f.me->field(e.slot);
        return elementInPlace(e, f);
    }
    // An element read in place, as plainElement; null for anything else.
    static const Variant* elementInPlace(const Expr& e, Frame& f)
    {
        return e.kind == Expr::Kind::Call && isVariableName(*e.left) ? plainElement(e, f) : nullptr;
    }
    // A local variable or field named (its value may be an array).
    static bool isVariableName(const Expr& e)
    {
        return e.kind == Expr::Kind::Name && (e.bind == Bind::Local || e.bind == Bind::MeField);
    }
    // The same when it holds an Integer or Long: its value.
    static bool wholeOperand(const Expr& e, Frame& f, long long& n)
    {
        return wholeValue(operandInPlace(e, f), n);
    }
    static bool wholeValue(const Variant* v, long long& n)
    {
        if (!v)
            return false;
        if (v->type() == vb::VarType::Integer)
            n = v->asInteger();
        else if (v->type() == vb::VarType::Long)
            n = v->asLong();
        else
            return false;
        return true;
    }
    // An index read in place: a whole number that is a literal, a local
    // variable or field, or the sum or difference of two of them, within
    // Long. False for anything else; reading runs no code and raises nothing.
    static bool plainIndex(const Expr& e, Frame& f, long long& n)
    {
        if (e.kind != Expr::Kind::Binary)
            return wholeValue(plainValue(e, f), n);
        long long a, b;
        if ((e.op != Op::Add && e.op != Op::Sub) || !wholeValue(plainValue(*e.left, f), a)
            || !wholeValue(plainValue(*e.right, f), b))
            return false;
        n = e.op == Op::Add ? a + b : a - b;
        return n >= -2147483648LL && n <= 2147483647LL;
    }
    // A literal, local variable or field, read in place; null for anything else.
    static const Variant* plainValue(const Expr& e, Frame& f)
    {
        return e.kind == Expr::Kind::Literal ? &e.value : plainVariable(e, f);
    }
    // A local variable or field; null for anything else.
    static Variant* plainVariable(const Expr& e, Frame& f)
    {
        if (e.kind == Expr::Kind::Name && e.bind == Bind::Local)
            return f.vars[e.slot];
        if (e.kind == Expr::Kind::Name && e.bind == Bind::MeField)
            return &f.me->field(e.slot);
        return nullptr;
    }
    // a(i, ...) for an array in a local variable or field and indexes read in
    // place within its bounds: the element; null otherwise.
    static const Variant* plainElement(const Expr& e, Frame& f);
    // An index or bound as a whole number, read in place when it is one already;
    // i + 1 and i - 1 of whole numbers are worked out without a Variant.
    static vb::Long wholeIndex(const Expr& e, Frame& f)
    {
        long long n;
        if (plainIndex(e, f, n))
            return static_cast<vb::Long>(n);
        Variant temp;
        const Variant& v = view(e, f, temp);
        if (v.type() == vb::VarType::Integer)
            return v.asInteger();
        if (v.type() == vb::VarType::Long)
            return v.asLong();
        return Variant(v).toLong(); // a copy: an object's default member may replace the variable
    }
    // obj(args) for a local variable holding an object: its default member.
    static Variant defaultOfLocal(const Expr& e, Frame& f);
    static Variant newObject(const Expr& e, Frame& f);
    // A statement that is a call: its value is dropped.
    static void callStatement(const Expr& e, Frame& f);
    // name or name(args): procedure call, array element, default member ...
    // site: the Call node whose arguments args are, when known.
    static Variant call(const Expr& name, const std::vector<ExprPtr>* args, Frame& f, const Expr* site = nullptr);
    // value(args): an array element or the default member of an object.
    static Variant index(const Variant& value, const std::vector<ExprPtr>& args, Frame& f, const QString& name);
    static Variant invokeObject(const Variant& object, int id, const std::vector<ExprPtr>* args, Frame& f);
    // The same for an object the caller holds a reference to.
    static Variant invokeHeld(vb::Object& object, int id, const std::vector<ExprPtr>* args, Frame& f);
    // True when args can go to a call by invokePlain: none, or site's own
    // arguments, all values or local variables, not too many.
    static bool plainCall(const std::vector<ExprPtr>* args, const Expr* site)
    {
        return !args || (site && &site->args == args && site->plainArgs && args->size() < InlineCount);
    }
    // object.invoke with such arguments (and the assigned value last for Let
    // and Set), passed without Arguments' write-back bookkeeping.
    static Variant invokePlain(vb::Object& object, int id, Access access, const std::vector<ExprPtr>* args,
                               Variant* assigned, Frame& f);
    // object.invoke; a script class instance of this runtime is reached without
    // looking its runtime up.
    static Variant invokeOn(vb::Object& object, int id, Access access, vb::ArgList args, Frame& f)
    {
        ClassInstance* instance = ClassInstance::of(object, f.rt);
        if (instance && instance->isPublicMember(id))
            return instance->invokeMember(f.rt, id, access, args);
        return object.invoke(id, access, args);
    }
    // The object of a member expression (the With object when written ".name").
    static Variant objectOf(const Expr& m, Frame& f);
    static int memberIdOf(const Expr& m, vb::Object* o);
    static bool isMe(const Expr& m)
    {
        return m.left && m.left->isName() && m.left->special == Special::Me;
    }
    // The member id of Me.name, private members included (kept on the expression).
    static int meMemberId(const Expr& m, Frame& f)
    {
        const ClassDef& def = f.me->classDef();
        if (m.cacheKey == &def)
            return m.cacheId;
        const int id = def.member(m.name);
        if (id < 0)
            raise(438, m.name);
        m.cacheKey = &def;
        m.cacheId = id;
        return id;
    }
    // object.name or object.name(args)
    static Variant member(const Expr& m, const std::vector<ExprPtr>* args, Frame& f, const Expr* site = nullptr);
    // ---- arguments
    static void buildArguments(const std::vector<ExprPtr>& args, Arguments& a, Frame& f);
    // a(i) as a ByRef argument: the element itself; a holds the array locked meanwhile.
    static Variant* elementRef(const Expr& e, Arguments& a, Frame& f);
    static void writeBack(Arguments& a)
    {
        if (!a.writeBacks.empty())
            writeMembersBack(a);
    }
    static void writeMembersBack(Arguments& a);
    static Variant callBuiltin(const Expr& name, const std::vector<ExprPtr>* args, Frame& f);
    // Every argument a literal, or a local variable or field holding no object
    // or array: out gets pointers to their values, read in place (no code runs
    // before or during the call that could change them). False otherwise.
    static bool argumentsInPlace(const std::vector<ExprPtr>& args, const Variant** out, Frame& f);
    static Variant stringArgument(const Expr& name, const std::vector<ExprPtr>* args, Frame& f);
    // The frame whose locals Execute and Eval see.
    static Frame* hostFrame(Frame& f);
    // Eval/Execute: a compile error of the text is a run-time error of the caller.
    static std::shared_ptr<CodeUnit> compileAtRunTime(Frame& f, const QString& text, bool expression, Frame* host);
    static Variant callSpecial(const Expr& name, const std::vector<ExprPtr>* args, Frame& f);
    // ---- assignment
    static void assign(const Expr& t, Variant value, Frame& f, bool isSet);
    // a(i, ...) = value for an array in a local variable or field, the
    // commonest element store; false when the target is something else.
    static bool assignLocalElement(const Expr& t, Variant& value, Frame& f);
    // Arguments that are literals or local variables, few enough for a plain call.
    static bool readsOnly(const std::vector<ExprPtr>& args);
    // target(args) = value: array element, indexed property, default member.
    static void assignIndexed(const Expr& t, Variant value, Frame& f, Access access);
    static void runConsts(const Procedure& p, Frame& f);
    static Variant runFrame(Runtime& rt, const Procedure& p, ClassInstance* me, Frame* outer, vb::ArgList args);
    // A frame's statements once its variables are set up; the procedure's result.
    static Variant runBody(Runtime& rt, const Procedure& p, ClassInstance* me, Frame* outer, Variant** vars);
    // A call whose arguments are all values or local variables (none needs a
    // write-back) and match the parameters in number: callDirect puts them
    // straight into the new frame. site: the Call node holding args, if known.
    static bool directArguments(const Procedure& p, const std::vector<ExprPtr>* args, const Expr* site)
    {
        if (!args)
            return p.params.empty();
        return site && &site->args == args && site->plainArgs && args->size() == p.params.size();
    }
    // The script procedure a global name calls when its arguments can go straight to its frame.
    static const Procedure* directProcedure(const Expr& name, const std::vector<ExprPtr>* args, const Expr* site)
    {
        if (name.bind != Bind::Global && name.bind != Bind::LocalOrGlobal)
            return nullptr;
        const GlobalVar* g = name.global;
        return g->kind == GlobalVar::Kind::Procedure && directArguments(*g->procedure, args, site) ? g->procedure : nullptr;
    }
    static Variant callDirect(const Procedure& p, ClassInstance* me, const std::vector<ExprPtr>* args, Frame& caller);
};

} // namespace vbs::interp
