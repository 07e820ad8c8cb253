/*
 * Parses each source text once and gives every caller its own deep copy of the kept tree.
 * parseCached looks the text up in one of two hash tables, one for whole programs and one for
 * single expressions, holding the mutex only for the lookup and the store. It parses a missing
 * text outside the lock and keeps it as a shared const unit. The copy functions rebuild the Expr,
 * Stmt, Procedure and ClassDef trees so that each copy's unit and owner pointers point into the
 * new unit, never into the kept one. When a new text would push the totals past either limit, both
 * tables are emptied at once.
 */
#include "platform/vbscript/parse_cache.h"

#include <QHash>
#include <mutex>

namespace vbs {

namespace {

// Beyond this much kept text, or this many texts (Eval and Execute of texts
// built at run time), the cache starts again.
constexpr qsizetype MaxCachedChars = 2 * 1024 * 1024;
constexpr qsizetype MaxCachedTexts = 2000;

// Declared ahead because the Stmt copy below calls the Block copy, which is defined after it.
ExprPtr copy(const ExprPtr& e);
Block copy(const Block& block);

// Recursive deep copy of one node and all its children; a null pointer copies to null, so absent
// left, right or argument slots stay absent.
ExprPtr copy(const ExprPtr& e)
{
    if (!e)
        return nullptr;
    auto c = std::make_unique<Expr>();
    c->kind = e->kind;
    c->op = e->op;
    c->parenthesized = e->parenthesized;
    c->line = e->line;
    c->column = e->column;
    c->height = e->height;
    c->value = e->value;
    c->name = e->name;
    c->special = e->special;
    c->left = copy(e->left);
    c->right = copy(e->right);
    c->args.reserve(e->args.size());
    for (const ExprPtr& a : e->args)
        c->args.push_back(copy(a));
    return c;
}

DimItem copy(const DimItem& d)
{
    DimItem c;
    c.target = copy(d.target);
    c.isArray = d.isArray;
    for (const ExprPtr& b : d.bounds)
        c.bounds.push_back(copy(b));
    return c;
}

// Copies every statement field and recurses into the nested blocks, case clauses and Dim items;
// each CaseTest is rebuilt with its own copies of value and high.
StmtPtr copy(const StmtPtr& s)
{
    auto c = std::make_unique<Stmt>();
    c->kind = s->kind;
    c->line = s->line;
    c->column = s->column;
    c->sourceOffset = s->sourceOffset;
    c->target = copy(s->target);
    c->value = copy(s->value);
    c->limit = copy(s->limit);
    c->step = copy(s->step);
    c->cond = copy(s->cond);
    for (const ExprPtr& e : s->conds)
        c->conds.push_back(copy(e));
    for (const Block& b : s->blocks)
        c->blocks.push_back(copy(b));
    c->body = copy(s->body);
    c->hasElse = s->hasElse;
    for (const CaseClause& clause : s->cases) {
        CaseClause cc;
        for (const CaseTest& t : clause.tests)
            cc.tests.push_back(CaseTest{t.kind, t.op, copy(t.value), copy(t.high)});
        cc.body = copy(clause.body);
        c->cases.push_back(std::move(cc));
    }
    for (const DimItem& d : s->dims)
        c->dims.push_back(copy(d));
    c->preserve = s->preserve;
    c->untilLoop = s->untilLoop;
    c->testFirst = s->testFirst;
    c->resumeNext = s->resumeNext;
    c->exitKind = s->exitKind;
    return c;
}

Block copy(const Block& block)
{
    Block c;
    c.reserve(block.size());
    for (const StmtPtr& s : block)
        c.push_back(copy(s));
    return c;
}

// owner and unit come from the arguments, not from p, so the copy is tied to the new unit and the
// new class.
std::unique_ptr<Procedure> copy(const Procedure& p, CodeUnit& unit, ClassDef* owner)
{
    auto c = std::make_unique<Procedure>();
    c->kind = p.kind;
    c->name = p.name;
    c->isPublic = p.isPublic;
    c->isDefault = p.isDefault;
    c->params = p.params;
    c->body = copy(p.body);
    c->line = p.line;
    c->column = p.column;
    c->owner = owner;
    c->unit = &unit;
    return c;
}

// Free procedures and the top level get no owner; each class procedure gets the freshly built
// ClassDef as owner, and that class's unit points at the new unit too.
std::unique_ptr<CodeUnit> copy(const CodeUnit& u)
{
    auto c = std::make_unique<CodeUnit>();
    c->source = u.source;
    c->lineStarts = u.lineStarts;
    c->optionExplicit = u.optionExplicit;
    c->nodes = u.nodes;
    if (u.topLevel)
        c->topLevel = copy(*u.topLevel, *c, nullptr);
    for (const auto& p : u.procedures)
        c->procedures.push_back(copy(*p, *c, nullptr));
    for (const auto& cls : u.classes) {
        auto cc = std::make_unique<ClassDef>();
        cc->name = cls->name;
        cc->line = cls->line;
        cc->fields = cls->fields;
        cc->unit = c.get();
        for (const auto& p : cls->procedures)
            cc->procedures.push_back(copy(*p, *c, cc.get()));
        c->classes.push_back(std::move(cc));
    }
    return c;
}

// units[0] holds program texts and units[1] expression texts; chars is the summed length of the
// texts in both tables.
struct Cache {
    std::mutex lock;
    QHash<QString, std::shared_ptr<const CodeUnit>> units[2]; // by ParseMode
    qsizetype chars = 0;
};

Cache& cache()
{
    static Cache kept;
    return kept;
}

} // namespace

// A text longer than the whole budget is parsed straight into a new unit and never stored.
std::unique_ptr<CodeUnit> parseCached(const QString& source, ParseMode mode, RunLimits* limits)
{
    if (source.size() > MaxCachedChars) {
        auto unit = std::make_unique<CodeUnit>();
        parse(source, mode, *unit, limits);
        return unit;
    }
    Cache& c = cache();
    auto& units = c.units[mode == ParseMode::Expression ? 1 : 0];
    std::shared_ptr<const CodeUnit> parsed;
    {
        const std::lock_guard<std::mutex> hold(c.lock);
        // The lock covers only the hash read; parsing below runs unlocked, so other callers can
        // use the cache while a long text parses.
        parsed = units.value(source);
    }
    if (!parsed) {
        auto fresh = std::make_shared<CodeUnit>();
        // If parse throws, nothing is stored, so a failing text is parsed again on every call.
        parse(source, mode, *fresh, limits);
        const std::lock_guard<std::mutex> hold(c.lock);
        // With 1,900,000 characters kept and a 200,000-character text, 2,100,000 exceeds
        // 2,097,152, so both tables are cleared before the insert; reaching 2000 texts in total
        // also clears them.
        if (c.chars + source.size() > MaxCachedChars || c.units[0].size() + c.units[1].size() >= MaxCachedTexts) {
            c.units[0].clear();
            c.units[1].clear();
            c.chars = 0;
        }
        units.insert(source, fresh);
        c.chars += source.size();
        parsed = std::move(fresh);
    }
    // The kept unit stays const and shared; each caller receives a fresh unique copy that it may
    // bind and run freely.
    return copy(*parsed);
}

} // namespace vbs
