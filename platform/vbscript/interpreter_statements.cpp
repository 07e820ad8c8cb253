// Statements: blocks with On Error handling, conditionals, loops,
// declarations; the entry points that run procedures and top-level code.
#include "platform/vbscript/interpreter_internal.h"

#include "platform/vbscript/builtins.h"
#include "platform/vbscript/class_instance.h"
#include "platform/vbscript/operators.h"
#include "platform/vbscript/runtime.h"
#include "platform/vbscript/stack_guard.h"

#include <cmath>

namespace vbs::interp {

// Runs the statements in order and returns the first flow that is not Normal, so an Exit unwinds
// through every enclosing block to the loop or procedure that handles it. Every kind of exception
// becomes a RunError located at the statement that failed. Under On Error Resume Next it is
// recorded in Err and the loop goes on with the next statement; otherwise it is thrown on.
Flow Interpreter::execBlock(const Block& block, Frame& f)
{
    for (const StmtPtr& sp : block) {
        const Stmt& s = *sp;
        try {
            f.rt.checkLimits(); // between any two statements, however long each takes
            const Flow r = exec(s, f);
            if (r != Flow::Normal)
                return r;
        } catch (RunError& e) {
            // An error from a nested block was already located at its innermost statement;
            // locating it again would point at the enclosing If or loop instead.
            if (!e.located)
                locate(e, s, f);
            // An uncatchable RunError passes through even under Resume Next. The next three
            // handlers have no such flag, so their errors are always catchable.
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

// When the procedure has no code unit, the source line and source name stay null strings.
void Interpreter::locate(RunError& e, const Stmt& s, const Frame& f)
{
    e.located = true;
    e.line = s.line;
    e.column = s.column;
    e.sourceLine = f.proc.unit ? f.proc.unit->lineText(s.line) : QString();
    e.sourceName = f.proc.unit ? f.proc.unit->name : QString();
}

// Only the shared Err state changes. The failed statement's remaining work is abandoned, and
// execBlock carries on after it.
void Interpreter::catchError(const RunError& e, Frame& f)
{
    ErrState& err = *f.rt.err;
    err.number = e.number();
    err.description = e.description();
    err.source = e.source;
}

Flow Interpreter::exec(const Stmt& s, Frame& f)
{
    // Each kind in a function of its own: the commonest ones run without the
    // set-up the others need.
    switch (s.kind) {
    case Stmt::Kind::Assign: return execAssign(s, f);
    case Stmt::Kind::Call: return execCall(s, f);
    case Stmt::Kind::If: return execIf(s, f);
    case Stmt::Kind::Select: return execSelect(s, f);
    case Stmt::Kind::For: return execFor(s, f);
    case Stmt::Kind::ForEach: return execForEach(s, f);
    case Stmt::Kind::Do: return execDo(s, f);
    // Exit Do and Exit For have flows of their own. Every other exit kind ends the whole
    // procedure.
    case Stmt::Kind::Exit:
        switch (s.exitKind) {
        case ExitKind::Do: return Flow::ExitDo;
        case ExitKind::For: return Flow::ExitFor;
        default: return Flow::ExitProc;
        }
    // Const values are set by runConsts before the body starts, so reaching the statement does
    // nothing.
    case Stmt::Kind::Const: case Stmt::Kind::Nop:
        return Flow::Normal;
    default:
        return execDeclaration(s, f);
    }
}

// The fast paths return false when they do not apply, so control falls through to the general
// path. For example, `s = s & x` first tries appendInPlace, then concatInPlace, and a
// non-concatenating binary expression tries assignWhole and, if it is arithmetic, assignNumber.
Flow Interpreter::execAssign(const Stmt& s, Frame& f)
{
    if (s.value->kind == Expr::Kind::Binary) {
        if (s.value->op == Op::Concat ? appendInPlace(s, f) || concatInPlace(s, f)
                                      : assignWhole(s, f) || (s.value->arithmetic && assignNumber(s, f)))
            return Flow::Normal;
    }
    // When elementInPlace finds an existing value, it is copied directly and no evaluation is
    // needed.
    const Variant* element = elementInPlace(*s.value, f);
    Variant v = element ? *element : eval(*s.value, f);
    const Expr& t = *s.target;
    if (!v.isObject()) {
        if (t.kind == Expr::Kind::Name && (t.bind == Bind::Local || t.bind == Bind::MeField)) {
            // A local variable or field that holds no object takes the value as it is.
            Variant& local = t.bind == Bind::Local ? *f.vars[t.slot] : f.me->field(t.slot);
            // A variable that currently holds an object is left to assign, which decides what
            // storing into it means.
            if (!local.isObject()) {
                local = std::move(v);
                return Flow::Normal;
            }
        } else if (t.kind == Expr::Kind::Call && assignLocalElement(t, v, f)) {
            return Flow::Normal;
        }
    }
    // The false flag marks a plain assignment; Set passes true.
    assign(t, std::move(v), f, false);
    return Flow::Normal;
}

Flow Interpreter::execCall(const Stmt& s, Frame& f)
{
    callStatement(*s.value, f);
    return Flow::Normal;
}

Flow Interpreter::execIf(const Stmt& s, Frame& f)
{
    for (size_t i = 0; i < s.conds.size(); ++i) {
        // Conditions are tested in order, and later ones are not evaluated after a hit. Under
        // Resume Next, ifCondition turns a failing condition into true, so the first branch whose
        // condition raised is the one that runs.
        if (f.resumeNext ? ifCondition(*s.conds[i], f) : condition(*s.conds[i], f))
            return execBlock(s.blocks[i], f);
    }
    return s.hasElse ? execBlock(s.body, f) : Flow::Normal;
}

// Handles Set, Dim, ReDim, Erase, On Error and With. Every other kind falls to the default and
// does nothing.
Flow Interpreter::execDeclaration(const Stmt& s, Frame& f)
{
    switch (s.kind) {
    case Stmt::Kind::Set: {
        Variant v = eval(*s.value, f);
        // Set accepts only an object value and raises error 424 otherwise.
        if (!v.isObject())
            raise(424);
        assign(*s.target, std::move(v), f, true);
        return Flow::Normal;
    }
    case Stmt::Kind::Dim:
        // Only array declarations need work here. A variable that already holds an array is left
        // untouched, so a Dim that runs again, for example inside a loop, does not reset it.
        for (const DimItem& d : s.dims) {
            if (!d.isArray)
                continue;
            Variant* v = ref(*d.target, f, true);
            if (v && !v->isArray()) {
                std::vector<vb::Long> b = bounds(d, f);
                // The runtime is asked to reserve the array first. The flag passed to newArray is
                // true only when bounds were written, as in `Dim a(5)`, and false for `Dim a()`.
                f.rt.reserveArray(b);
                *v = Variant::newArray(std::move(b), !d.bounds.empty());
            }
        }
        return Flow::Normal;
    case Stmt::Kind::ReDim:
        for (const DimItem& d : s.dims) {
            // The bound expressions are evaluated before the target is looked up. A target that
            // yields no storage raises error 501 with its name.
            std::vector<vb::Long> b = bounds(d, f);
            Variant* v = ref(*d.target, f, true);
            if (!v)
                raise(501, d.target->name);
            if (v->isArray()) {
                vb::SafeArray& arr = v->arrayForWrite();
                // Preserve grows in place while the room lasts.
                const auto room = static_cast<long long>(std::as_const(arr).elements().capacity());
                // Fixed arrays skip the reservation. With Preserve it is also skipped while the
                // new element count fits the current capacity. For example, with a capacity of 100
                // and a new count of 60 nothing is reserved, but a new count of 150 reserves
                // again.
                if (!arr.isFixed() && (!s.preserve || arrayElements(b) > room))
                    f.rt.reserveArray(b);
                arr.redim(std::move(b), s.preserve);
            } else {
                f.rt.reserveArray(b);
                *v = Variant::newArray(std::move(b));
            }
        }
        return Flow::Normal;
    case Stmt::Kind::Erase: {
        Variant* v = ref(*s.target, f, false);
        // Erase on a missing variable or a non-array raises error 13.
        if (!v || !v->isArray())
            raise(13, s.target->name);
        // A fixed array keeps its shape and has its elements cleared. A dynamic array must pass
        // requireUnlocked before it is replaced by one with no bounds.
        if (v->asArray()->isFixed()) {
            v->arrayForWrite().clearElements();
        } else {
            v->asArray()->requireUnlocked();
            *v = Variant::newArray({});
        }
        return Flow::Normal;
    }
    case Stmt::Kind::OnError:
        // The flag belongs to this frame, so an On Error in a called procedure does not change its
        // caller. Err is cleared in both modes.
        f.resumeNext = s.resumeNext;
        f.rt.err->clear();
        return Flow::Normal;
    case Stmt::Kind::With: {
        // The subject is evaluated once and swapped into its hidden slot. The slot's previous
        // value is held by Restore, whose destructor puts it back on every way out, including a
        // thrown error, so nested or recursive With blocks on the same slot unwind correctly.
        Variant subject = eval(*s.value, f);
        std::swap(*f.vars[s.slot], subject);
        struct Restore {
            Variant& slot;
            Variant saved;
            ~Restore() { slot = std::move(saved); }
        } restore{*f.vars[s.slot], std::move(subject)};
        return execBlock(s.body, f);
    }
    default:
        return Flow::Normal;
    }
}

// Collects the right operands of a left-nested chain. For example, `s = s & a & b` parses as `((s
// & a) & b)`, which gives pieces {b, a}, and the walk stops at the name `s`. With more than eight
// concatenations the walk stops on a Concat node rather than a name, so the function returns
// false. The leftmost operand must be the target itself, the target must be local or global, and
// it must currently hold a string.
bool Interpreter::appendInPlace(const Stmt& s, Frame& f)
{
    // s = s & a & b ...: the operands after s, last first.
    constexpr int MaxPieces = 8;
    std::array<const Expr*, MaxPieces> pieces;
    int count = 0;
    const Expr* v = s.value.get();
    while (v->kind == Expr::Kind::Binary && v->op == Op::Concat && count < MaxPieces) {
        pieces[count++] = v->right.get();
        v = v->left.get();
    }
    const Expr& t = *s.target;
    if (count == 0 || t.kind != Expr::Kind::Name || v->kind != Expr::Kind::Name || v->bind != t.bind
        || v->slot != t.slot || v->global != t.global || (t.bind != Bind::Local && t.bind != Bind::Global))
        return false;
    Variant* target = ref(t, f, true);
    if (!target || !target->isString())
        return false;
    // The copy fixes the left operand's value even if evaluating the pieces assigns to the
    // variable.
    Variant left = *target; // the left operand, evaluated first
    if (count == 1) {
        // s = s & x, the commonest form.
        const Variant value = eval(*pieces[0], f);
        vb::WholeDigits digits;
        QString converted;
        // concatText returns a view into the value, into digits, or into converted. All three stay
        // alive until appendTexts returns.
        const QStringView text = concatText(value, digits, converted);
        appendTexts(t, left, {&text, 1}, f);
        return true;
    }
    // Each piece as text, kept by its value (or in its own digits), in order.
    std::array<Variant, MaxPieces> values;
    std::array<vb::WholeDigits, MaxPieces> digits;
    std::array<QStringView, MaxPieces> texts;
    for (int i = 0; i < count; ++i) {
        // Pieces were collected last first, so reversing the index evaluates them in source order.
        values[i] = eval(*pieces[count - 1 - i], f);
        QString converted;
        texts[i] = concatText(values[i], digits[i], converted);
        // converted dies with this iteration, so the text is moved into values[i] to keep the view
        // valid after the loop.
        if (!converted.isNull()) {
            values[i] = Variant(std::move(converted));
            texts[i] = values[i].asString();
        }
    }
    appendTexts(t, left, {texts.data(), static_cast<size_t>(count)}, f);
    return true;
}

// The total length is checked before anything is written, and room is reserved when it exceeds the
// left string's capacity.
void Interpreter::appendTexts(const Expr& t, Variant& left, std::span<const QStringView> texts, Frame& f)
{
    qsizetype size = left.asString().size();
    for (const QStringView text : texts)
        size += text.size();
    checkStringLength(size);
    if (size > left.asString().capacity())
        reserveText(size, f);
    // The target is looked up again because the pieces' code may have reassigned it or moved its
    // storage.
    Variant* target = ref(t, f, true);
    // If the variable still holds the same stored string as left, no piece replaced it, and the
    // text can be extended in place.
    if (target && target->isString() && &target->asString() == &left.asString()) {
        left = Variant(); // the variable is the only owner again, so it grows in place
        target->writeText([&](QString& text) {
            for (const QStringView piece : texts)
                text.append(piece);
        });
        return;
    }
    // Otherwise the variable was changed meanwhile. The result is still left's old text followed
    // by the pieces, and it is stored through assign.
    QString joined = left.asString();
    for (const QStringView piece : texts)
        joined.append(piece);
    assign(t, Variant(std::move(joined)), f, false);
}

// Handles `x = a & b` when x is a local or Me field that holds a string. It returns false
// otherwise.
bool Interpreter::concatInPlace(const Stmt& s, Frame& f)
{
    const Expr& t = *s.target;
    if (t.kind != Expr::Kind::Name || (t.bind != Bind::Local && t.bind != Bind::MeField))
        return false;
    Variant& target = t.bind == Bind::Local ? *f.vars[t.slot] : f.me->field(t.slot);
    if (!target.isString())
        return false;
    // The operands as an expression reads them.
    const Expr& v = *s.value;
    Variant lt, rt;
    // The left operand may be viewed without a copy only when the right operand is a plain value.
    // Otherwise the right side's evaluation could change what the left refers to, so the left is
    // evaluated into its own copy first.
    const Variant& l = isPlainValue(*v.right) ? view(*v.left, f, lt) : (lt = eval(*v.left, f));
    const Variant& r = view(*v.right, f, rt);
    // The target is checked again here because the operands' code may have changed its type.
    if (const qsizetype length = joinedLength(l, r); length > (target.isString() ? target.asString().capacity() : 0))
        reserveText(length, f);
    if (target.isObject()) // the operands' code stored an object there: its default property takes the text
        assign(t, binaryOp(Op::Concat, l, r), f, false);
    else
        concatInto(target, l, r);
    return true;
}

// The left operand is copied and the right operand viewed. Objects go through binaryOp. Two whole
// numbers compare as long long, so 3 versus 5 gives -1. Everything else goes through compareValues
// with the literal flag.
bool Interpreter::computedComparison(const Expr& e, Frame& f)
{
    const Variant l = eval(*e.left, f);
    Variant temp;
    const Variant& r = view(*e.right, f, temp);
    const bool rightIsLiteral = e.right->kind == Expr::Kind::Literal;
    if (l.isObject() || r.isObject())
        return isTrue(binaryOp(e.op, l, r, false, rightIsLiteral));
    long long a, b;
    if (wholeValue(&l, a) && wholeValue(&r, b))
        return compared(e.op, a < b ? -1 : (a > b ? 1 : 0));
    return compared(e.op, compareValues(l, r, false, rightIsLiteral));
}

// Under Resume Next, a catchable error in the condition is recorded and the result is true.
bool Interpreter::ifCondition(const Expr& e, Frame& f)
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

std::vector<vb::Long> Interpreter::bounds(const DimItem& d, Frame& f)
{
    std::vector<vb::Long> b;
    b.reserve(d.bounds.size());
    // Each bound is evaluated in order and converted with toLong.
    for (const ExprPtr& e : d.bounds)
        b.push_back(eval(*e, f).toLong());
    return b;
}

Flow Interpreter::execSelect(const Stmt& s, Frame& f)
{
    // The subject is evaluated once. Case values are evaluated lazily, and evaluation stops at the
    // first hit, so later test expressions never run.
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
                // A comparison result of 2 makes the range miss. For example, a subject of 5
                // against `Case 1 To 10` gives lo = 1 and up = -1, which is a hit.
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

Flow Interpreter::execFor(const Stmt& s, Frame& f)
{
    // Start, limit and step are each evaluated once, in that order. An object start is resolved to
    // its value, a string start becomes a Double, and a Null in any of the three raises error 94.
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
    // The integer loop is used only for locals, because it keeps a direct reference to the slot.
    if (whole && s.target->bind == Bind::Local)
        return execWholeFor(s, f, start.toLong(), limit.toLong(), step.toLong(), asLong);
    {
        // A target that yields no storage raises error 1040.
        Variant* counter = ref(*s.target, f, true);
        if (!counter)
            raise(1040 /* invalid for loop control variable */);
        *counter = whole ? (asLong ? Variant(start.toLong()) : Variant(start.toInteger()))
                         : Variant(start.toDouble());
    }
    while (true) {
        // The counter is looked up again on each pass because the body may change where the target
        // lives.
        Variant* counter = ref(*s.target, f, true);
        const double current = counter->toDouble();
        // The limit test is done in doubles. With a step of 0 the exit condition is `current >
        // limit`, so the loop runs until the body exits or changes the counter.
        if (stepValue >= 0 ? current > limitValue : current < limitValue)
            return Flow::Normal;
        const Flow r = execBlock(s.body, f);
        if (r == Flow::ExitFor)
            return Flow::Normal;
        if (r != Flow::Normal)
            return r;
        f.rt.checkLimits();
        counter = ref(*s.target, f, true);
        // While the counter stays whole it advances as an integer. Integer is kept while the
        // result fits, and otherwise it widens to Long. For example, an Integer counter at 32767
        // with step 1 becomes Long 32768. Past the Long range, error 6 is raised. A counter the
        // body made non-whole advances with Add.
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

// i mirrors the counter. After the body runs, the counter is read back, so an assignment to it
// inside the loop takes effect. For example, `For i = 1 To 3` stores 1, 2 and 3 and leaves 4 in
// the counter when it exits.
Flow Interpreter::execWholeFor(const Stmt& s, Frame& f, long long i, long long limit, long long step, bool asLong)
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
        f.rt.checkLimits();
        if (counter.type() == vb::VarType::Integer) {
            i = counter.asInteger();
        } else if (counter.type() == vb::VarType::Long) {
            i = counter.asLong();
        } else {
            const double d = counter.toDouble();
            // This check also catches NaN. Past 9e18 a cast to long long would not be valid, so
            // the loop ends if the value is already beyond the limit and raises error 6 otherwise.
            if (!(std::fabs(d) < 9e18)) { // no whole number, and adding the step leaves it there
                if (step >= 0 ? d > limit : d < limit)
                    return Flow::Normal;
                raise(6);
            }
            i = static_cast<long long>(d);
        }
        i += step;
        store(i);
    }
    return Flow::Normal;
}

Flow Interpreter::execForEach(const Stmt& s, Frame& f)
{
    // Arrays are walked in place through their element vector. Objects are enumerated once into a
    // copy. A null object raises error 91, and any other value raises error 451.
    Variant subject = eval(*s.value, f);
    std::vector<Variant> items;
    const std::vector<Variant>* list = nullptr;
    if (subject.isArray()) {
        list = &std::as_const(*subject.asArray()).elements(); // subject keeps this array alive
    } else if (subject.isObject()) {
        if (!subject.asObject())
            raise(91);
        items = subject.asObject()->enumerate();
        list = &items;
    } else {
        raise(451);
    }
    // The size is read on every pass, and each element is copied into a target that is looked up
    // again each time.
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
        f.rt.checkLimits();
    }
    return Flow::Normal;
}

Flow Interpreter::execDo(const Stmt& s, Frame& f)
{
    while (true) {
        // Comparing with untilLoop covers both forms. A While loop (untilLoop false) stops when
        // the condition is false, and an Until loop stops when it is true. A pre-test happens at
        // the top and a post-test after the body. With no condition at all, the loop ends only
        // through an Exit or an error.
        if (s.cond && s.testFirst && condition(*s.cond, f) == s.untilLoop)
            return Flow::Normal;
        const Flow r = execBlock(s.body, f);
        if (r == Flow::ExitDo)
            return Flow::Normal;
        if (r != Flow::Normal)
            return r;
        if (s.cond && !s.testFirst && condition(*s.cond, f) == s.untilLoop)
            return Flow::Normal;
        f.rt.checkLimits();
    }
}

void Interpreter::runConsts(const Procedure& p, Frame& f)
{
    // For each name bound to a global, the first bounds expression is evaluated as the
    // initializer, and the global is marked Const. Names with other bindings are not touched here.
    for (const Stmt* s : p.consts) {
        for (const DimItem& d : s->dims) {
            const Expr& t = *d.target;
            if (t.bind == Bind::Global) {
                t.global->kind = GlobalVar::Kind::Const;
                t.global->value = eval(*d.bounds[0], f);
            }
        }
    }
}

// Checks the stack (error 28) and the limits before building slots. Parameters come first, then
// locals. A ByRef argument points at the caller's Variant, so writes to it reach the caller.
Variant Interpreter::runFrame(Runtime& rt, const Procedure& p, ClassInstance* me, Frame* outer, vb::ArgList args)
{
    if (stackIsLow())
        raise(28);
    rt.checkLimits();
    const int n = p.slotCount;
    const int params = static_cast<int>(p.params.size());
    ValueBuffer storage(n);
    PointerBuffer vars(n);
    for (int i = 0; i < params; ++i) {
        // ByRef: the caller's storage; ByVal and omitted ones: a copy in the frame.
        if (p.params[i].byVal || BuiltinCall::isMissing(*args[i])) {
            storage.data[i] = *args[i];
            vars.data[i] = &storage.data[i];
        } else {
            vars.data[i] = args[i];
        }
    }
    for (int i = params; i < n; ++i)
        vars.data[i] = &storage.data[i];
    return runBody(rt, p, me, outer, vars.data);
}

// keepMe holds the instance for the whole run, even if the script releases its last reference. A
// negative resultSlot means there is no result, and an Empty Variant is returned.
Variant Interpreter::runBody(Runtime& rt, const Procedure& p, ClassInstance* me, Frame* outer, Variant** vars)
{
    vb::Ref<ClassInstance> keepMe(me);
    Frame f{rt, p, vars, me, outer};
    if (!p.consts.empty())
        runConsts(p, f);
    execBlock(p.body, f);
    if (p.resultSlot >= 0)
        return std::move(*vars[p.resultSlot]);
    return {};
}

Variant Interpreter::callDirect(const Procedure& p, ClassInstance* me, const std::vector<ExprPtr>* args, Frame& caller)
{
    // Arguments are evaluated against the caller's frame without building an argument list.
    vb::Ref<ClassInstance> keepMe(me); // before the arguments, whose code may let go of it
    const int n = p.slotCount;
    const int params = static_cast<int>(p.params.size());
    ValueBuffer storage(n, ValueBuffer::Unfilled{});
    PointerBuffer vars(n);
    // As buildArguments does: local variables by reference, the rest evaluated
    // in order; ByVal and omitted ones are copied once all are evaluated.
    bool byRef = false;
    for (int i = 0; i < params; ++i) {
        const Expr& e = *(*args)[i];
        // Each slot gets a storage entry, a placeholder for by-reference ones, so storage.data[i]
        // lines up with parameter i. A parenthesized name is evaluated into a copy, and literals
        // are copied without evaluation.
        if (!e.parenthesized && e.kind == Expr::Kind::Name) {
            storage.add({});
            vars.data[i] = caller.vars[e.slot];
            byRef = true;
        } else {
            vars.data[i] = &storage.add(e.kind == Expr::Kind::Literal ? Variant(e.value) : eval(e, caller));
        }
    }
    if (byRef) {
        for (int i = 0; i < params; ++i) {
            // Entries that do not point at their own storage are the by-reference ones. Those
            // whose parameter is ByVal, or whose value is missing, become copies here.
            if (vars.data[i] != &storage.data[i] && (p.params[i].byVal || BuiltinCall::isMissing(*vars.data[i]))) {
                storage.data[i] = *vars.data[i];
                vars.data[i] = &storage.data[i];
            }
        }
    }
    for (int i = params; i < n; ++i)
        vars.data[i] = &storage.add({});
    // The stack and the limits are checked only after the arguments, whose evaluation runs in the
    // caller.
    if (stackIsLow())
        raise(28);
    caller.rt.checkLimits();
    Frame f{caller.rt, p, vars.data, me, nullptr};
    if (!p.consts.empty())
        runConsts(p, f);
    execBlock(p.body, f);
    if (p.resultSlot >= 0)
        return std::move(*vars.data[p.resultSlot]);
    return {};
}

} // namespace vbs::interp

namespace vbs {

using interp::Interpreter;
using vb::Variant;

// The count must match exactly, otherwise error 450 is raised with the procedure's name. An
// omitted argument must still be passed as a missing value.
Variant callProcedure(Runtime& rt, const Procedure& proc, ClassInstance* me, vb::ArgList args)
{
    if (args.size() != proc.params.size())
        raise(450, proc.name);
    return Interpreter::runFrame(rt, proc, me, nullptr, args);
}

void runTopLevel(Runtime& rt, const CodeUnit& unit, Frame* outer, ClassInstance* me)
{
    // Runs the unit's top-level code with no arguments, and the result is discarded.
    Interpreter::runFrame(rt, *unit.topLevel, me, outer, {});
}

// Builds a frame with empty slots but runs neither consts nor the body. It only evaluates the
// value expression of the body's first statement, which must therefore exist and carry one.
Variant evalTopLevel(Runtime& rt, const CodeUnit& unit, Frame* outer, ClassInstance* me)
{
    const Procedure& p = *unit.topLevel;
    interp::ValueBuffer storage(p.slotCount);
    interp::PointerBuffer vars(p.slotCount);
    for (int i = 0; i < p.slotCount; ++i)
        vars.data[i] = &storage.data[i];
    Frame f{rt, p, vars.data, me, outer};
    return Interpreter::eval(*p.body.front()->value, f);
}

} // namespace vbs
