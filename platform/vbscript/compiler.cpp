#include "platform/vbscript/compiler.h"

#include "platform/vbscript/lexer.h"
#include "platform/vbscript/runtime.h"

#include <QSet>

namespace vbs {

namespace {

constexpr int ErrNameRedefined = 1041;
constexpr int ErrBadSyntax = 1002;

[[noreturn]] void fail(int number, const Expr& at) { throw CompileError{number, at.line, at.column}; }

QString key(const QString& name) { return name.toLower(); }

bool isDefined(const GlobalVar* g) { return g && g->kind != GlobalVar::Kind::Undefined; }

ClassDef* classOf(const GlobalVar* g) { return g && g->kind == GlobalVar::Kind::Class ? g->cls : nullptr; }

// Names a statement list declares (Dim, ReDim, Const), nested blocks included.
template <class F>
void forEachDeclaration(const Block& block, F&& f)
{
    for (const StmtPtr& s : block) {
        switch (s->kind) {
        case Stmt::Kind::Dim: case Stmt::Kind::ReDim: case Stmt::Kind::Const:
            for (const DimItem& d : s->dims) {
                if (d.target->isName())
                    f(*s, d);
            }
            break;
        default:
            break;
        }
        for (const Block& b : s->blocks)
            forEachDeclaration(b, f);
        forEachDeclaration(s->body, f);
        for (const CaseClause& c : s->cases)
            forEachDeclaration(c.body, f);
    }
}

class Binder {
public:
    Binder(CodeUnit& unit, Runtime& rt, Procedure* host) : unit_(unit), rt_(rt), host_(host) {}

    void run()
    {
        collectUnitGlobals();
        for (auto& cls : unit_.classes)
            buildClass(*cls);
        for (auto& cls : unit_.classes) {
            for (auto& p : cls->procedures)
                bindProcedure(*p, cls.get());
        }
        for (auto& p : unit_.procedures)
            bindProcedure(*p, nullptr);
        bindProcedure(*unit_.topLevel, host_ ? host_->owner : nullptr);
        linkDefinitions();
        for (EngineLinks::Lookup& l : unit_.links.lookups)
            l.global = globalIndex_.value(l.key, -1);
    }

private:
    void collectUnitGlobals()
    {
        QSet<QString> procs;
        for (auto& p : unit_.procedures) {
            if (procs.contains(key(p->name)))
                throw CompileError{ErrNameRedefined, p->line, p->column};
            procs.insert(key(p->name));
            unitGlobals_.insert(key(p->name));
        }
        for (auto& c : unit_.classes) {
            if (unitGlobals_.contains(key(c->name)))
                throw CompileError{ErrNameRedefined, c->line, 1};
            unitGlobals_.insert(key(c->name));
            classes_.insert(key(c->name), c.get());
        }
        if (host_)
            return; // Execute inside a procedure: its Dims are its own
        QSet<QString> declared;
        forEachDeclaration(unit_.topLevel->body, [&](const Stmt& s, const DimItem& d) {
            const Expr& name = *d.target;
            const QString k = key(name.name);
            if (s.kind != Stmt::Kind::ReDim && (declared.contains(k) || procs.contains(k) || classes_.contains(k)))
                fail(ErrNameRedefined, name);
            if (s.kind != Stmt::Kind::ReDim)
                declared.insert(k);
            unitGlobals_.insert(k);
        });
    }

    void buildClass(ClassDef& cls)
    {
        auto addMember = [&](const QString& name, bool isPublic, int line) -> ClassMember& {
            const QString k = key(name);
            auto it = cls.memberIndex.find(k);
            if (it != cls.memberIndex.end())
                return cls.members[*it];
            (void)line;
            cls.memberIndex.insert(k, static_cast<int>(cls.members.size()));
            cls.members.push_back(ClassMember{name, isPublic});
            return cls.members.back();
        };
        for (size_t i = 0; i < cls.fields.size(); ++i) {
            const ClassField& f = cls.fields[i];
            if (cls.memberIndex.contains(key(f.name)))
                throw CompileError{ErrNameRedefined, cls.line, 1};
            addMember(f.name, f.isPublic, cls.line).field = static_cast<int>(i);
        }
        for (auto& p : cls.procedures) {
            p->owner = &cls;
            const QString k = key(p->name);
            if (k == u"class_initialize" || k == u"class_terminate") {
                if (!p->params.empty())
                    throw CompileError{1053, p->line, p->column};
                (k == u"class_initialize" ? cls.initialize : cls.terminate) = p.get();
            }
            ClassMember& m = addMember(p->name, p->isPublic, p->line);
            Procedure** slot = nullptr;
            switch (p->kind) {
            case Procedure::Kind::PropertyLet: slot = &m.let; break;
            case Procedure::Kind::PropertySet: slot = &m.set; break;
            default: slot = &m.get; break;
            }
            if (m.field >= 0 || *slot)
                throw CompileError{ErrNameRedefined, p->line, p->column};
            *slot = p.get();
            if (p->isPublic)
                m.isPublic = true;
            if (p->isDefault) {
                const int id = cls.member(p->name);
                if (cls.defaultMember >= 0 && cls.defaultMember != id)
                    throw CompileError{1052, p->line, p->column};
                cls.defaultMember = id;
            }
        }
    }

    void bindProcedure(Procedure& p, ClassDef* owner)
    {
        proc_ = &p;
        cls_ = owner;
        p.unit = &unit_;
        if (owner)
            p.owner = owner;
        p.localIndex.clear();
        p.localConsts.clear();
        p.slotCount = 0;
        for (const ParamDecl& param : p.params) {
            if (p.localIndex.contains(key(param.name)))
                throw CompileError{ErrNameRedefined, p.line, p.column};
            p.localIndex.insert(key(param.name), p.slotCount++);
        }
        if (p.returnsValue()) {
            p.resultSlot = p.slotCount++;
            p.localIndex.insert(key(p.name), p.resultSlot);
        }
        if (p.kind != Procedure::Kind::TopLevel || host_) {
            const bool isTop = p.kind == Procedure::Kind::TopLevel;
            forEachDeclaration(p.body, [&](const Stmt& s, const DimItem& d) {
                const Expr& name = *d.target;
                const QString k = key(name.name);
                if (isTop && host_ && host_->localIndex.contains(k))
                    return; // Execute: the host procedure's variable
                if (p.localConsts.contains(k) || (isTop && host_ && host_->localConsts.contains(k)))
                    fail(ErrNameRedefined, name);
                if (p.localIndex.contains(k)) {
                    if (s.kind == Stmt::Kind::ReDim)
                        return;
                    fail(ErrNameRedefined, name);
                }
                if (s.kind == Stmt::Kind::Const) {
                    // A local constant is its literal wherever it is named.
                    p.localConsts.insert(k, d.bounds[0]->value);
                    return;
                }
                // ReDim of a class field or a global resizes that one.
                if (s.kind == Stmt::Kind::ReDim && (isClassMember(owner, name.name) || isKnownGlobal(name.name)))
                    return;
                p.localIndex.insert(k, p.slotCount++);
            });
        }
        withSlots_.clear();
        implicitLocals_.clear();
        bindBlock(p.body);
    }

    int hiddenSlot() { return proc_->slotCount++; }

    // A constant of the procedure being bound, or of the one whose Execute or
    // Eval this top-level code is.
    const vb::Variant* localConstant(const QString& k) const
    {
        if (auto it = proc_->localConsts.constFind(k); it != proc_->localConsts.constEnd())
            return &*it;
        if (host_ && proc_->kind == Procedure::Kind::TopLevel) {
            if (auto it = host_->localConsts.constFind(k); it != host_->localConsts.constEnd())
                return &*it;
        }
        return nullptr;
    }

    static bool isClassMember(const ClassDef* cls, const QString& name) { return cls && cls->member(name) >= 0; }

    bool isKnownGlobal(const QString& name)
    {
        const QString k = key(name);
        return unitGlobals_.contains(k) || isDefined(lookUp(k));
    }

    // The engine's global of that name, the answer kept in the unit's links.
    GlobalVar* lookUp(const QString& k)
    {
        GlobalVar* g = rt_.findGlobal(k);
        if (!lookedUp_.contains(k)) {
            lookedUp_.insert(k);
            unit_.links.lookups.push_back({k, vb::lowerHash(k), isDefined(g), classOf(g)});
        }
        return g;
    }

    // The index among the unit's linked globals of the engine's global k, g
    // (created as name when null).
    int linkedIndex(const QString& k, const QString& name, GlobalVar* g)
    {
        auto it = globalIndex_.constFind(k);
        if (it == globalIndex_.constEnd()) {
            it = globalIndex_.insert(k, int(unit_.links.globals.size()));
            unit_.links.globals.push_back({k, vb::lowerHash(k), name});
            unit_.links.linked.push_back(g ? g : rt_.global(k, name));
        }
        return *it;
    }

    // e names the engine's global g (created when null), kept in the unit's links.
    void linkGlobal(Expr& e, const QString& k, GlobalVar* g)
    {
        const int index = linkedIndex(k, e.name, g);
        e.global = unit_.links.linked[index];
        unit_.links.globalRefs.emplace_back(&e, index);
    }

    // The globals installing the unit defines, in the order it defines them.
    void linkDefinitions()
    {
        EngineLinks& links = unit_.links;
        for (auto& p : unit_.procedures)
            links.procedureGlobals.push_back(linkedIndex(key(p->name), p->name, nullptr));
        for (auto& c : unit_.classes)
            links.classGlobals.push_back(linkedIndex(key(c->name), c->name, nullptr));
        if (host_)
            return;
        forEachDeclaration(unit_.topLevel->body, [&](const Stmt& s, const DimItem& d) {
            const QString& name = d.target->name;
            links.declared.push_back({linkedIndex(key(name), name, nullptr), s.kind == Stmt::Kind::Const});
        });
    }

    void bindBlock(Block& block)
    {
        for (StmtPtr& s : block)
            bindStmt(*s);
    }

    void bindStmt(Stmt& s)
    {
        rt_.checkLimits();
        switch (s.kind) {
        case Stmt::Kind::Assign: case Stmt::Kind::Set:
            bindExpr(*s.value);
            bindExpr(*s.target);
            break;
        case Stmt::Kind::Call:
            bindExpr(*s.value);
            break;
        case Stmt::Kind::If:
            for (ExprPtr& c : s.conds)
                bindExpr(*c);
            for (Block& b : s.blocks)
                bindBlock(b);
            bindBlock(s.body);
            break;
        case Stmt::Kind::Select:
            bindExpr(*s.value);
            for (CaseClause& c : s.cases) {
                for (CaseTest& t : c.tests) {
                    bindExpr(*t.value);
                    if (t.high)
                        bindExpr(*t.high);
                }
                bindBlock(c.body);
            }
            bindBlock(s.body);
            break;
        case Stmt::Kind::For:
            bindExpr(*s.target);
            bindExpr(*s.value);
            bindExpr(*s.limit);
            if (s.step)
                bindExpr(*s.step);
            bindBlock(s.body);
            break;
        case Stmt::Kind::ForEach:
            bindExpr(*s.target);
            bindExpr(*s.value);
            bindBlock(s.body);
            break;
        case Stmt::Kind::Do:
            if (s.cond)
                bindExpr(*s.cond);
            bindBlock(s.body);
            break;
        case Stmt::Kind::Dim: case Stmt::Kind::ReDim:
            for (DimItem& d : s.dims) {
                bindExpr(*d.target);
                for (ExprPtr& b : d.bounds)
                    bindExpr(*b);
            }
            break;
        case Stmt::Kind::Const: {
            bool global = false; // a procedure's constants became literals
            for (DimItem& d : s.dims) {
                bindExpr(*d.target);
                global = global || d.target->bind == Bind::Global;
            }
            if (global)
                proc_->consts.push_back(&s);
            break;
        }
        case Stmt::Kind::Erase:
            bindExpr(*s.target);
            break;
        case Stmt::Kind::With:
            bindExpr(*s.value);
            s.slot = hiddenSlot();
            withSlots_.push_back(s.slot);
            bindBlock(s.body);
            withSlots_.pop_back();
            break;
        case Stmt::Kind::Exit: case Stmt::Kind::OnError: case Stmt::Kind::Nop:
            break;
        }
    }

    void bindExpr(Expr& e, bool calledWithArgs = false)
    {
        switch (e.kind) {
        case Expr::Kind::Literal: case Expr::Kind::Missing:
            break;
        case Expr::Kind::Name:
            bindName(e, calledWithArgs);
            break;
        case Expr::Kind::Member:
            unit_.links.members.push_back(&e);
            if (e.left) {
                bindExpr(*e.left);
            } else {
                if (withSlots_.empty())
                    fail(ErrBadSyntax, e);
                e.bind = Bind::WithObject;
                e.slot = withSlots_.back();
            }
            break;
        case Expr::Kind::Call:
            bindExpr(*e.left, !e.args.empty());
            e.plainArgs = true;
            for (ExprPtr& a : e.args) {
                bindExpr(*a);
                e.plainArgs = e.plainArgs && isPlainArgument(*a);
            }
            break;
        case Expr::Kind::Unary:
            bindExpr(*e.left);
            break;
        case Expr::Kind::Binary:
            bindExpr(*e.left);
            bindExpr(*e.right);
            e.arithmetic = e.op <= Op::Mod && isNumberOperand(*e.left) && isNumberOperand(*e.right);
            break;
        case Expr::Kind::New:
            e.newClass = classes_.value(key(e.name), nullptr);
            if (!e.newClass)
                e.newClass = classOf(lookUp(key(e.name)));
            break;
        }
    }

    // A literal, a local variable or field, an element of one, or arithmetic
    // over them: read without running code.
    static bool isNumberOperand(const Expr& a)
    {
        switch (a.kind) {
        case Expr::Kind::Literal: return true;
        case Expr::Kind::Name: return a.bind == Bind::Local || a.bind == Bind::MeField;
        case Expr::Kind::Call:
            return a.left->kind == Expr::Kind::Name && (a.left->bind == Bind::Local || a.left->bind == Bind::MeField);
        case Expr::Kind::Binary: return a.arithmetic;
        default: return false;
        }
    }

    // An argument passed without a write-back: a value, or a local variable by reference.
    static bool isPlainArgument(const Expr& a)
    {
        if (a.parenthesized)
            return true;
        switch (a.kind) {
        case Expr::Kind::Name: return a.bind == Bind::Local;
        case Expr::Kind::Call: // no variable's element: a built-in's or a method's value
            return a.left->kind != Expr::Kind::Name || a.left->bind == Bind::Builtin || a.left->bind == Bind::MeMember;
        case Expr::Kind::Member: return false;
        default: return true;
        }
    }

    void bindName(Expr& e, bool calledWithArgs)
    {
        if (e.special == Special::Me) {
            if (cls_) {
                e.bind = Bind::Special;
                return;
            }
            // Outside a class "Me" is an ordinary name: the host may add an object so called.
            e.special = Special::None;
        }
        const QString k = key(e.name);
        Procedure& p = *proc_;
        if (const vb::Variant* value = localConstant(k)) {
            e.kind = Expr::Kind::Literal;
            e.value = *value;
            return;
        }
        // Locals; inside a Function its own name is the result, but with arguments
        // it is a recursive call.
        if (auto it = p.localIndex.constFind(k); it != p.localIndex.constEnd()) {
            if (!(calledWithArgs && *it == p.resultSlot)) {
                e.bind = implicitLocals_.contains(k) ? Bind::LocalOrGlobal : Bind::Local;
                e.slot = *it;
                if (e.bind == Bind::LocalOrGlobal)
                    linkGlobal(e, k, rt_.findGlobal(k));
                return;
            }
        }
        if (host_ && p.kind == Procedure::Kind::TopLevel) {
            if (auto it = host_->localIndex.constFind(k);
                it != host_->localIndex.constEnd() && !(calledWithArgs && *it == host_->resultSlot)) {
                e.bind = Bind::OuterLocal;
                e.slot = *it;
                return;
            }
        }
        if (cls_) {
            const int id = cls_->memberIndex.value(k, -1);
            if (id >= 0) {
                const ClassMember& m = cls_->members[id];
                e.bind = m.field >= 0 ? Bind::MeField : Bind::MeMember;
                e.slot = m.field >= 0 ? m.field : id;
                return;
            }
        }
        static const QHash<QString, Special> specials = {
            {QStringLiteral("err"), Special::Err},
            {QStringLiteral("eval"), Special::Eval},
            {QStringLiteral("execute"), Special::Execute},
            {QStringLiteral("executeglobal"), Special::ExecuteGlobal},
            {QStringLiteral("getref"), Special::GetRef},
        };
        const bool unitGlobal = unitGlobals_.contains(k);
        GlobalVar* g = unitGlobal ? rt_.findGlobal(k) : lookUp(k);
        const bool knownGlobal = unitGlobal || isDefined(g);
        if (!knownGlobal) {
            if (auto it = specials.constFind(k); it != specials.constEnd()) {
                e.bind = Bind::Special;
                e.special = *it;
                return;
            }
            if (const Builtin* b = rt_.builtins.functionByKey(k)) {
                e.bind = Bind::Builtin;
                e.builtin = b;
                return;
            }
            if (const vb::Variant* c = rt_.builtins.constantByKey(k)) {
                e.kind = Expr::Kind::Literal;
                e.value = *c;
                return;
            }
        }
        linkGlobal(e, k, g);
        if (!knownGlobal && p.kind != Procedure::Kind::TopLevel && !unit_.optionExplicit) {
            // Undeclared in a procedure: a global if one exists when it runs, else a local.
            e.bind = Bind::LocalOrGlobal;
            e.slot = p.slotCount++;
            p.localIndex.insert(k, e.slot);
            implicitLocals_.insert(k);
            return;
        }
        e.bind = Bind::Global;
    }

    CodeUnit& unit_;
    Runtime& rt_;
    Procedure* host_;
    Procedure* proc_ = nullptr;
    ClassDef* cls_ = nullptr;
    QSet<QString> unitGlobals_;
    QHash<QString, ClassDef*> classes_;
    std::vector<int> withSlots_;
    QSet<QString> implicitLocals_; // undeclared names of the procedure being bound
    QSet<QString> lookedUp_;
    QHash<QString, int> globalIndex_; // into the unit's linked globals
};

} // namespace

void bindUnit(CodeUnit& unit, Runtime& runtime, Procedure* hostProcedure)
{
    unit.hostProcedure = hostProcedure;
    unit.links = EngineLinks();
    Binder(unit, runtime, hostProcedure).run();
    unit.links.reusable = !hostProcedure;
}

bool relinkUnit(CodeUnit& unit, Runtime& runtime)
{
    EngineLinks& links = unit.links;
    if (!links.reusable)
        return false;
    // Globals found while checking are not looked up again; the rest are
    // created in the order binding named them.
    links.linked.assign(links.globals.size(), nullptr);
    for (const EngineLinks::Lookup& l : links.lookups) {
        GlobalVar* g = runtime.findGlobal(l.key, l.hash);
        if (isDefined(g) != l.defined || classOf(g) != l.cls)
            return false;
        if (l.global >= 0)
            links.linked[l.global] = g;
    }
    for (size_t i = 0; i < links.globals.size(); ++i) {
        const EngineLinks::Global& g = links.globals[i];
        if (!links.linked[i])
            links.linked[i] = runtime.global(g.key, g.name, g.hash);
    }
    for (const auto& [e, index] : links.globalRefs) {
        e->global = links.linked[index];
        e->cacheKey = nullptr;
        e->cacheId = -1;
    }
    for (const Expr* e : links.members) {
        e->cacheKey = nullptr;
        e->cacheId = -1;
    }
    return true;
}

void installUnit(CodeUnit& unit)
{
    const EngineLinks& links = unit.links;
    for (size_t i = 0; i < unit.procedures.size(); ++i) {
        GlobalVar* g = links.linked[links.procedureGlobals[i]];
        g->kind = GlobalVar::Kind::Procedure;
        g->procedure = unit.procedures[i].get();
        g->value = vb::Variant();
    }
    for (size_t i = 0; i < unit.classes.size(); ++i) {
        GlobalVar* g = links.linked[links.classGlobals[i]];
        g->kind = GlobalVar::Kind::Class;
        g->cls = unit.classes[i].get();
    }
    for (const EngineLinks::Declared& d : links.declared) {
        GlobalVar* g = links.linked[d.global];
        if (d.isConst)
            g->kind = GlobalVar::Kind::Const;
        else if (g->kind == GlobalVar::Kind::Undefined || g->kind == GlobalVar::Kind::Const)
            g->kind = GlobalVar::Kind::Variable;
    }
}

} // namespace vbs
