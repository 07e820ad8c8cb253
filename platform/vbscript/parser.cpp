/*
 * Recursive-descent parser that turns the token vector from tokenize into a CodeUnit: a TopLevel
 * procedure for the loose statements, plus named procedures and class definitions. parse first
 * stores the source and its line starts. It then runs program() for a whole script, or
 * expressionOnly() for a single expression wrapped in a Call statement. Parser moves a cursor p_
 * through the tokens and keeps context state: the enclosing procedure's End keyword, For and Do
 * depth, single-line If depth, and nesting. Statements consult this state to reject a misplaced
 * Exit, Public or Else. Each node counts a step on RunLimits and one in unit.nodes, and nesting
 * and tree height are capped; every failure throws CompileError at a token's position.
 */
#include "platform/vbscript/parser.h"

#include "platform/vbscript/operators.h"
#include "platform/vbscript/stack_guard.h"


namespace vbs {

namespace {

// Compile error numbers.
enum : int {
    ErrSyntax = 1002,
    ErrExpectedLParen = 1005,
    ErrExpectedRParen = 1006,
    ErrExpectedIdentifier = 1010,
    ErrExpectedEquals = 1011,
    ErrExpectedIf = 1012,
    ErrExpectedTo = 1013,
    ErrExpectedEnd = 1014,
    ErrExpectedFunction = 1015,
    ErrExpectedSub = 1016,
    ErrExpectedThen = 1017,
    ErrExpectedWend = 1018,
    ErrExpectedLoop = 1019,
    ErrExpectedNext = 1020,
    ErrExpectedCase = 1021,
    ErrExpectedSelect = 1022,
    ErrExpectedExpression = 1023,
    ErrExpectedStatement = 1024,
    ErrExpectedEndOfStatement = 1025,
    ErrExpectedInteger = 1026,
    ErrExpectedWhileUntil = 1027,
    ErrExpectedWhileUntilEnd = 1028,
    ErrExpectedWith = 1029,
    ErrInvalidExit = 1039,
    ErrParenthesesOnSub = 1044,
    ErrExpectedLiteral = 1045,
    ErrExpectedIn = 1046,
    ErrExpectedClass = 1047,
    ErrExpectedLetSetGet = 1049,
    ErrExpectedProperty = 1050,
    ErrMultipleDefault = 1052,
    ErrClassInitArgs = 1053,
    ErrPropertyArgs = 1054,
    ErrUnexpectedNext = 1055,
    ErrDefaultNotPublic = 1057,
    ErrLoopWithoutDo = 1038,
    ErrOutOfStack = 28,
};

class Parser {
public:
    // The tokens are owned and kept mutable because loopBody rewrites a comma after "Next i" into
    // a Next keyword in place.
    Parser(std::vector<Token> tokens, CodeUnit& unit, RunLimits* limits)
        : t_(std::move(tokens)), unit_(unit), limits_(limits)
    {
    }

    // Parses items until the End token, skipping blank separators. Each item goes into the top
    // body or into the unit's procedures or classes; topLevel is stored only after every item has
    // parsed.
    void program()
    {
        auto top = std::make_unique<Procedure>();
        top->kind = Procedure::Kind::TopLevel;
        top->unit = &unit_;
        while (!at(Tok::End)) {
            if (skipSeparators())
                continue;
            topLevelItem(top->body);
        }
        unit_.topLevel = std::move(top);
    }

    // Leading and trailing line ends and colons are skipped; anything else after the expression
    // fails with 1025, so "1 + 2 3" fails at the 3.
    void expressionOnly()
    {
        auto top = std::make_unique<Procedure>();
        top->kind = Procedure::Kind::TopLevel;
        top->unit = &unit_;
        while (at(Tok::LineEnd) || at(Tok::Colon))
            ++p_;
        auto s = newStmt(Stmt::Kind::Call);
        s->value = expression();
        while (at(Tok::LineEnd) || at(Tok::Colon))
            ++p_;
        if (!at(Tok::End))
            fail(ErrExpectedEndOfStatement);
        top->body.push_back(std::move(s));
        unit_.topLevel = std::move(top);
    }

private:
    // ---- tokens
    const Token& cur() const { return t_[p_]; }
    // Clamps to the last token, so looking ahead past the end returns the final token instead of
    // reading out of range.
    const Token& peek(int n = 1) const { return t_[std::min<size_t>(p_ + n, t_.size() - 1)]; }
    bool at(Tok k) const { return cur().kind == k; }
    bool atKw(Kw k) const { return cur().kind == Tok::Name && cur().keyword == k; }
    bool atOp(const char16_t* op) const { return cur().kind == Tok::Op && cur().text == QStringView(op); }
    bool atEndOfStatement() const
    {
        // Else ends a statement only inside a single-line If, so in "If a Then b Else c" the call
        // b stops at Else.
        return at(Tok::LineEnd) || at(Tok::Colon) || at(Tok::End) || (atKw(Kw::Else) && singleLineIf_ > 0);
    }

    // fail reports the current token's position; failAt reports the position of the token it is
    // given.
    [[noreturn]] void fail(int number) const { throw CompileError{number, cur().line, cur().column}; }
    [[noreturn]] void failAt(int number, const Token& t) const { throw CompileError{number, t.line, t.column}; }

    bool acceptKw(Kw k)
    {
        if (!atKw(k))
            return false;
        ++p_;
        return true;
    }
    bool acceptOp(const char16_t* op)
    {
        if (!atOp(op))
            return false;
        ++p_;
        return true;
    }
    void expectKw(Kw k, int error)
    {
        if (!acceptKw(k))
            fail(error);
    }
    void expectOp(const char16_t* op, int error)
    {
        if (!acceptOp(op))
            fail(error);
    }

    // A keyword that isReserved accepts cannot be used as a name.
    bool isNameToken(const Token& t) const { return t.kind == Tok::Name && !isReserved(t.keyword); }
    QString identifier()
    {
        if (!isNameToken(cur()))
            fail(ErrExpectedIdentifier);
        return t_[p_++].text;
    }
    // After ".": any word, keywords included.
    QString memberName()
    {
        if (!at(Tok::Name))
            fail(ErrExpectedIdentifier);
        return t_[p_++].text;
    }

    // Consumes at most one separator; callers loop to skip runs of them.
    bool skipSeparators()
    {
        if (at(Tok::LineEnd) || at(Tok::Colon)) {
            ++p_;
            return true;
        }
        return false;
    }

    // Inside a single-line If, a line end is left unconsumed so the outermost singleLineIfBody can
    // see it and consume it once its depth is back to 0; colons are always consumed. End of text,
    // and Else inside a single-line If, are left for the caller.
    void endOfStatement()
    {
        if (at(Tok::Colon) || at(Tok::LineEnd)) {
            if (singleLineIf_ == 0 || at(Tok::Colon))
                ++p_;
            return;
        }
        if (at(Tok::End) || (singleLineIf_ > 0 && atKw(Kw::Else)))
            return;
        fail(ErrExpectedEndOfStatement);
    }

    // The position comes from the current token, so most callers create the statement before
    // consuming its keyword; Let and For advance first, so their statements sit at the following
    // token.
    StmtPtr newStmt(Stmt::Kind kind)
    {
        if (limits_)
            limits_->step();
        ++unit_.nodes;
        auto s = std::make_unique<Stmt>();
        s->kind = kind;
        s->line = cur().line;
        s->column = cur().column;
        s->sourceOffset = cur().offset;
        return s;
    }

    ExprPtr newExpr(Expr::Kind kind, const Token& at)
    {
        if (limits_)
            limits_->step();
        ++unit_.nodes;
        auto e = std::make_unique<Expr>();
        e->kind = kind;
        e->line = at.line;
        e->column = at.column;
        return e;
    }

    // Checks the real native stack through stackIsLow, apart from the Nesting count, and fails
    // with 28 when it is low.
    void guardDepth()
    {
        if (stackIsLow())
            fail(ErrOutOfStack);
    }

    // Nesting of blocks and expressions is capped, which bounds what running one
    // statement needs of the native stack.
    static constexpr int MaxNesting = 1000;
    // Scoped counter: raises nesting_ on entry and throws 28 past 1000 levels; the destructor
    // lowers it again when the scope ends.
    struct Nesting {
        explicit Nesting(Parser& p) : p(p)
        {
            if (++p.nesting_ > MaxNesting)
                p.fail(ErrOutOfStack);
        }
        ~Nesting() { --p.nesting_; }
        Parser& p;
    };

    // ---- top level
    void topLevelItem(Block& out)
    {
        // Option Explicit is accepted wherever a top-level item starts and only sets the unit's
        // flag.
        if (atKw(Kw::Option)) {
            ++p_;
            expectKw(Kw::Explicit, ErrSyntax);
            unit_.optionExplicit = true;
            endOfStatement();
            return;
        }
        if (atKw(Kw::Class)) {
            classDef();
            return;
        }
        // The saved position lets a Public or Private that turns out to start a variable list be
        // read again as a Dim.
        const size_t save = p_;
        bool isPublic = true;
        bool hasVisibility = false;
        if (atKw(Kw::Public) || atKw(Kw::Private)) {
            isPublic = atKw(Kw::Public);
            hasVisibility = true;
            ++p_;
        }
        bool isDefault = false;
        if (hasVisibility && atKw(Kw::Default)) {
            isDefault = true;
            ++p_;
        }
        if (atKw(Kw::Sub) || atKw(Kw::Function) || atKw(Kw::Property)) {
            unit_.procedures.push_back(procedure(isPublic, isDefault, nullptr));
            return;
        }
        // Default must be followed by Sub, Function or Property; before anything else it fails
        // with 1002.
        if (isDefault)
            fail(ErrSyntax);
        if (hasVisibility) {
            if (atKw(Kw::Const)) {
                out.push_back(constStatement());
                return;
            }
            // The cursor goes back to the visibility keyword and steps past it, so "Private x, y"
            // becomes a Dim statement of x and y; the statement does not record the visibility.
            p_ = save;
            ++p_;
            auto s = newStmt(Stmt::Kind::Dim);
            dimList(*s);
            endOfStatement();
            out.push_back(std::move(s));
            return;
        }
        out.push_back(statement());
    }

    // Parses the header, the parameters and the body up to "End Sub", "End Function" or "End
    // Property", whichever matches the opening keyword.
    std::unique_ptr<Procedure> procedure(bool isPublic, bool isDefault, ClassDef* owner)
    {
        auto proc = std::make_unique<Procedure>();
        proc->isPublic = isPublic;
        proc->isDefault = isDefault;
        proc->owner = owner;
        proc->unit = &unit_;
        proc->line = cur().line;
        proc->column = cur().column;
        Kw endKw;
        if (acceptKw(Kw::Sub)) {
            proc->kind = Procedure::Kind::Sub;
            endKw = Kw::Sub;
        } else if (acceptKw(Kw::Function)) {
            proc->kind = Procedure::Kind::Function;
            endKw = Kw::Function;
        } else {
            expectKw(Kw::Property, ErrSyntax);
            // A Property outside a Class fails here, before its Get, Let or Set is read.
            if (!owner)
                fail(1048); // must be defined inside a Class
            if (acceptKw(Kw::Get))
                proc->kind = Procedure::Kind::PropertyGet;
            else if (acceptKw(Kw::Let))
                proc->kind = Procedure::Kind::PropertyLet;
            else if (acceptKw(Kw::Set))
                proc->kind = Procedure::Kind::PropertySet;
            else
                fail(ErrExpectedLetSetGet);
            endKw = Kw::Property;
        }
        // A Default procedure must be Public; "Private Default" fails with 1057.
        if (isDefault && !isPublic)
            fail(ErrDefaultNotPublic);
        proc->name = identifier();
        if (acceptOp(u"(")) {
            if (!acceptOp(u")")) {
                do {
                    ParamDecl param;
                    if (acceptKw(Kw::ByVal))
                        param.byVal = true;
                    else
                        acceptKw(Kw::ByRef);
                    param.name = identifier();
                    // A parameter written "a()" must have empty parentheses; they are consumed and
                    // nothing in ParamDecl records them.
                    if (acceptOp(u"("))
                        expectOp(u")", ErrExpectedRParen);
                    proc->params.push_back(param);
                } while (acceptOp(u","));
                expectOp(u")", ErrExpectedRParen);
            }
        }
        // Property Let and Set need at least one parameter to receive the assigned value, or they
        // fail with 1054.
        if ((proc->kind == Procedure::Kind::PropertyLet || proc->kind == Procedure::Kind::PropertySet)
            && proc->params.empty())
            fail(ErrPropertyArgs);
        endOfStatement();
        // The procedure kind and the loop depths are saved, reset for the body and restored
        // afterwards, so Exit checks see only this procedure's own loops.
        const Kw saveProc = procKw_;
        procKw_ = endKw;
        const int saveFor = std::exchange(forDepth_, 0), saveDo = std::exchange(doDepth_, 0);
        proc->body = block([&] { return atKw(Kw::End) && peek().keyword == endKw; }, [&] {
            failEndOfProcedure(endKw);
        });
        procKw_ = saveProc;
        forDepth_ = saveFor;
        doDepth_ = saveDo;
        // Skips the End and the kind keyword that the stop predicate matched.
        p_ += 2;
        endOfStatement();
        return proc;
    }

    // Called from the body's block when the tokens run out before the procedure is closed; it
    // always throws.
    [[noreturn]] void failEndOfProcedure(Kw endKw)
    {
        if (atKw(Kw::End) && (peek().keyword == Kw::Sub || peek().keyword == Kw::Function
                              || peek().keyword == Kw::Property))
            failAt(endKw == Kw::Sub ? ErrExpectedSub : endKw == Kw::Function ? ErrExpectedFunction
                                                                               : ErrExpectedProperty,
                   peek());
        fail(ErrExpectedEnd);
    }

    // Reads members until "End Class"; running out of tokens first fails with 1014.
    void classDef()
    {
        expectKw(Kw::Class, ErrExpectedClass);
        auto cls = std::make_unique<ClassDef>();
        // The line is taken from the Class keyword that was just consumed.
        cls->line = t_[p_ - 1].line;
        cls->name = identifier();
        cls->unit = &unit_;
        endOfStatement();
        while (!(atKw(Kw::End) && peek().keyword == Kw::Class)) {
            if (at(Tok::End))
                fail(ErrExpectedEnd);
            if (skipSeparators())
                continue;
            const Token& start = cur();
            bool isPublic = true;
            bool hasVisibility = false;
            if (atKw(Kw::Public) || atKw(Kw::Private)) {
                isPublic = atKw(Kw::Public);
                hasVisibility = true;
                ++p_;
            }
            // Default with no Public or Private before it fails with 1057, the same number as
            // Private Default.
            if (!hasVisibility && atKw(Kw::Default))
                fail(ErrDefaultNotPublic);
            bool isDefault = false;
            if (hasVisibility && acceptKw(Kw::Default))
                isDefault = true;
            if (atKw(Kw::Sub) || atKw(Kw::Function) || atKw(Kw::Property)) {
                auto proc = procedure(isPublic, isDefault, cls.get());
                // A Default member must be a Property Get, a Function or a Sub; a Default Property
                // Let or Set fails with 1056.
                if (isDefault && proc->kind != Procedure::Kind::PropertyGet
                    && proc->kind != Procedure::Kind::Function && proc->kind != Procedure::Kind::Sub)
                    fail(1056);
                cls->procedures.push_back(std::move(proc));
                continue;
            }
            if (isDefault)
                fail(1056);
            // Without visibility, a field needs Dim; with visibility, Dim is optional, so both
            // "Public x" and "Public Dim x" are accepted.
            if (!hasVisibility)
                expectKw(Kw::Dim, ErrSyntax);
            else
                acceptKw(Kw::Dim);
            do {
                ClassField f;
                f.isPublic = isPublic;
                f.line = start.line;
                f.column = start.column;
                f.name = identifier();
                if (acceptOp(u"(")) {
                    f.isArray = true;
                    if (!acceptOp(u")")) {
                        do {
                            // Field bounds are stored as literal values, not as expression trees.
                            f.bounds.push_back(integerConstant()->value);
                        } while (acceptOp(u","));
                        expectOp(u")", ErrExpectedRParen);
                    }
                }
                cls->fields.push_back(std::move(f));
            } while (acceptOp(u","));
            endOfStatement();
        }
        p_ += 2;
        endOfStatement();
        unit_.classes.push_back(std::move(cls));
    }

    // ---- statements
    template <class Stop, class AtEnd>
    Block block(Stop stop, AtEnd atEndOfText)
    {
        guardDepth();
        const Nesting nesting(*this);
        Block out;
        while (true) {
            if (at(Tok::End))
                atEndOfText();
            if (skipSeparators())
                continue;
            if (stop())
                return out;
            out.push_back(statement());
        }
    }

    // Dispatches on the leading keyword; a statement that starts with an ordinary name is an
    // assignment or a call.
    StmtPtr statement()
    {
        guardDepth();
        const Token& t = cur();
        if (t.kind == Tok::Name) {
            switch (t.keyword) {
            case Kw::Dim: {
                auto s = newStmt(Stmt::Kind::Dim);
                ++p_;
                dimList(*s);
                endOfStatement();
                return s;
            }
            case Kw::Public: case Kw::Private:
                // Public and Private are statements only outside any procedure, for example inside
                // a top-level If, and there they parse as a Dim; inside a procedure they fail with
                // 1002.
                if (procKw_ != Kw::None)
                    fail(ErrSyntax);
                {
                    auto s = newStmt(Stmt::Kind::Dim);
                    ++p_;
                    dimList(*s);
                    endOfStatement();
                    return s;
                }
            case Kw::ReDim: return redimStatement();
            case Kw::Const: return constStatement();
            case Kw::If: return ifStatement();
            case Kw::Select: return selectStatement();
            case Kw::For: return forStatement();
            case Kw::Do: return doStatement();
            case Kw::While: return whileStatement();
            case Kw::With: return withStatement();
            case Kw::Exit: return exitStatement();
            case Kw::On: return onErrorStatement();
            case Kw::Erase: {
                auto s = newStmt(Stmt::Kind::Erase);
                ++p_;
                s->target = nameExpr();
                endOfStatement();
                return s;
            }
            case Kw::Set: {
                auto s = newStmt(Stmt::Kind::Set);
                ++p_;
                s->target = postfix(primaryForTarget());
                expectOp(u"=", ErrExpectedEquals);
                s->value = expression();
                endOfStatement();
                return s;
            }
            case Kw::Let: {
                ++p_;
                auto s = newStmt(Stmt::Kind::Assign);
                s->target = postfix(primaryForTarget());
                expectOp(u"=", ErrExpectedEquals);
                s->value = expression();
                endOfStatement();
                return s;
            }
            case Kw::Call: {
                auto s = newStmt(Stmt::Kind::Call);
                ++p_;
                s->value = postfix(primaryForTarget());
                endOfStatement();
                return s;
            }
            case Kw::Stop: {
                auto s = newStmt(Stmt::Kind::Nop);
                ++p_;
                endOfStatement();
                return s;
            }
            case Kw::Option:
                fail(1042); // must be first statement on the line... of the script
            // These keywords open or close blocks that their own parsers consume, so meeting one
            // at the start of a statement means it is misplaced.
            case Kw::Sub: case Kw::Function: case Kw::Property: case Kw::Class:
                fail(ErrSyntax);
            case Kw::Next:
                fail(ErrUnexpectedNext);
            case Kw::Loop:
                fail(ErrLoopWithoutDo);
            case Kw::Wend: case Kw::End: case Kw::Else: case Kw::ElseIf: case Kw::Case:
                fail(ErrSyntax);
            default:
                break;
            }
        }
        // A leading "." is a member of the enclosing With object.
        if (isNameToken(t) || atKw(Kw::Me) || atOp(u"."))
            return assignmentOrCall();
        fail(ErrExpectedStatement);
    }

    ExprPtr nameExpr()
    {
        const Token& t = cur();
        auto e = newExpr(Expr::Kind::Name, t);
        e->name = identifier();
        return e;
    }

    // A leading ".name" builds a Member node with no left side, which marks a With member.
    ExprPtr primaryForTarget()
    {
        const Token& t = cur();
        if (atKw(Kw::Me)) {
            ++p_;
            auto e = newExpr(Expr::Kind::Name, t);
            e->name = QStringLiteral("Me");
            e->special = Special::Me;
            return e;
        }
        if (atOp(u".")) {
            ++p_;
            auto e = newExpr(Expr::Kind::Member, t);
            e->name = memberName();
            return e;
        }
        return nameExpr();
    }

    // target = value, or a call: "name args", "name(args)", "obj.method args".
    StmtPtr assignmentOrCall()
    {
        auto s = newStmt(Stmt::Kind::Assign);
        // Parse the dotted/indexed chain, remembering where its last "(" began.
        ExprPtr chain = primaryForTarget();
        // lastParen is reset after every member dot, so it is non-zero only when the chain ends in
        // "(...)". Example "foo (a), b": the chain is Call(foo, [a]) and a "," follows, so below
        // the callee becomes foo, the cursor returns to "(", and the arguments are read again as
        // [(a), b].
        size_t lastParen = 0;
        ExprPtr beforeLastParen;
        while (true) {
            if (atMemberDot()) {
                const Token& dot = cur();
                ++p_;
                auto m = newExpr(Expr::Kind::Member, dot);
                m->name = memberName();
                m->left = std::move(chain);
                chain = capHeight(std::move(m));
                lastParen = 0;
            } else if (atOp(u"(")) {
                lastParen = p_;
                // Keep a way back: re-parse the callee up to here if this "(" turns
                // out to start the first argument ("foo (a), b").
                const Token& open = cur();
                ++p_;
                auto c = newExpr(Expr::Kind::Call, open);
                c->args = argumentList();
                expectOp(u")", ErrExpectedRParen);
                c->left = std::move(chain);
                chain = capHeight(std::move(c));
            } else {
                break;
            }
        }
        // An "=" after the chain makes this an assignment, so "a(1) = 2" assigns to an indexed
        // element instead of calling a.
        if (atOp(u"=")) {
            ++p_;
            s->target = std::move(chain);
            s->value = expression();
            endOfStatement();
            return s;
        }
        s->kind = Stmt::Kind::Call;
        if (atEndOfStatement()) {
            // "foo(a, b)" alone needs "Call"; "foo(x)" alone is one parenthesised
            // argument, passed by value.
            if (chain->kind == Expr::Kind::Call && chain->args.size() > 1 && lastParen)
                failAt(ErrParenthesesOnSub, t_[lastParen]);
            if (chain->kind == Expr::Kind::Call && chain->args.size() == 1 && chain->args[0]
                && chain->args[0]->kind != Expr::Kind::Missing && lastParen) {
                chain->args[0]->parenthesized = true;
            }
            s->value = std::move(chain);
            endOfStatement();
            return s;
        }
        // Arguments without parentheses follow. If the chain ended in "(...)", that
        // group was the start of the first argument.
        ExprPtr callee;
        if (lastParen && chain->kind == Expr::Kind::Call) {
            callee = std::move(chain->left);
            p_ = lastParen;
        } else {
            callee = std::move(chain);
        }
        // The call node takes the callee's position, not that of the token where the arguments
        // begin.
        auto call = newExpr(Expr::Kind::Call, t_[p_]);
        call->line = callee->line;
        call->column = callee->column;
        call->left = std::move(callee);
        call->args = argumentList();
        s->value = std::move(call);
        endOfStatement();
        return s;
    }

    // Empty slots become Missing nodes: "f a,,b" gives [a, Missing, b], "f ,b" gives [Missing, b],
    // and a trailing comma in "f a," gives [a, Missing]. A list that is empty at ")" or at end of
    // statement has no arguments at all.
    std::vector<ExprPtr> argumentList()
    {
        std::vector<ExprPtr> args;
        if (atOp(u")") || atEndOfStatement())
            return args;
        while (true) {
            if (atOp(u",")) {
                args.push_back(newExpr(Expr::Kind::Missing, cur()));
            } else if (atOp(u")") || atEndOfStatement()) {
                args.push_back(newExpr(Expr::Kind::Missing, cur()));
                return args;
            } else {
                args.push_back(expression());
            }
            if (!acceptOp(u","))
                return args;
        }
    }

    // "Dim a()" makes an array item with an empty bounds list; written bounds must be number
    // literals.
    void dimList(Stmt& s)
    {
        do {
            DimItem item;
            item.target = nameExpr();
            if (acceptOp(u"(")) {
                item.isArray = true;
                if (!acceptOp(u")")) {
                    do {
                        item.bounds.push_back(integerConstant());
                    } while (acceptOp(u","));
                    expectOp(u")", ErrExpectedRParen);
                }
            }
            s.dims.push_back(std::move(item));
        } while (acceptOp(u","));
    }

    // Unlike Dim, ReDim bounds are full expressions and the target may be a member chain such as
    // Me.arr; the "(" after the target is required.
    StmtPtr redimStatement()
    {
        auto s = newStmt(Stmt::Kind::ReDim);
        ++p_;
        s->preserve = acceptKw(Kw::Preserve);
        do {
            DimItem item;
            item.target = postfixNoCall(primaryForTarget());
            expectOp(u"(", ErrExpectedLParen);
            do {
                item.bounds.push_back(expression());
            } while (acceptOp(u","));
            expectOp(u")", ErrExpectedRParen);
            item.isArray = true;
            s->dims.push_back(std::move(item));
        } while (acceptOp(u","));
        endOfStatement();
        return s;
    }

    // obj.member chains without a final call (ReDim of a class field through Me).
    ExprPtr postfixNoCall(ExprPtr e)
    {
        while (atOp(u".")) {
            const Token& dot = cur();
            ++p_;
            auto m = newExpr(Expr::Kind::Member, dot);
            m->name = memberName();
            m->left = std::move(e);
            e = capHeight(std::move(m));
        }
        return e;
    }

    // A bound of Dim: a number written out.
    ExprPtr integerConstant()
    {
        // Any numeric literal passes the check, so a bound such as 2.5 is accepted here.
        if (!at(Tok::Literal) || !cur().value.isNumber())
            fail(ErrExpectedInteger);
        auto e = newExpr(Expr::Kind::Literal, cur());
        e->value = t_[p_++].value;
        return e;
    }

    StmtPtr constStatement()
    {
        auto s = newStmt(Stmt::Kind::Const);
        expectKw(Kw::Const, ErrSyntax);
        do {
            DimItem item;
            item.target = nameExpr();
            expectOp(u"=", ErrExpectedEquals);
            item.bounds.push_back(literalConstant());
            s->dims.push_back(std::move(item));
        } while (acceptOp(u","));
        endOfStatement();
        return s;
    }

    // The value of a Const: a literal, a number with its signs ("-5").
    ExprPtr literalConstant()
    {
        const Token& start = cur();
        bool negate = false;
        bool signed_ = false;
        while (atOp(u"-") || atOp(u"+")) {
            negate = negate != atOp(u"-");
            signed_ = true;
            ++p_;
        }
        auto e = newExpr(Expr::Kind::Literal, start);
        const Token& t = cur();
        if (t.kind == Tok::Literal && (!signed_ || t.value.isNumber()))
            e->value = negate ? unaryOp(Op::Neg, t.value) : t.value;
        else if (const auto value = keywordValue(t); value && !signed_)
            e->value = *value;
        else
            fail(ErrExpectedLiteral);
        ++p_;
        return e;
    }

    // When anything other than a line end, colon or end of text follows Then, the If is the
    // single-line form; "If x Then : y" therefore opens a block If that needs End If.
    StmtPtr ifStatement()
    {
        auto s = newStmt(Stmt::Kind::If);
        ++p_;
        s->conds.push_back(expression());
        expectKw(Kw::Then, ErrExpectedThen);
        if (!at(Tok::LineEnd) && !at(Tok::Colon) && !at(Tok::End)) {
            singleLineIfBody(*s);
            return s;
        }
        // The first branch ends at ElseIf, at Else or at End If; conds[i] pairs with blocks[i].
        s->blocks.emplace_back(block(
            [&] { return atKw(Kw::ElseIf) || atKw(Kw::Else) || (atKw(Kw::End) && peek().keyword == Kw::If); },
            [&] { fail(ErrExpectedEnd); }));
        while (true) {
            if (acceptKw(Kw::ElseIf)) {
                s->conds.push_back(expression());
                expectKw(Kw::Then, ErrExpectedThen);
                endOfStatement();
                s->blocks.emplace_back(block(
                    [&] { return atKw(Kw::ElseIf) || atKw(Kw::Else) || (atKw(Kw::End) && peek().keyword == Kw::If); },
                    [&] { fail(ErrExpectedEnd); }));
            } else if (acceptKw(Kw::Else)) {
                s->hasElse = true;
                // Text on the Else line itself becomes the first statement of the Else body, which
                // then continues down to End If.
                if (!at(Tok::LineEnd) && !at(Tok::Colon)) {
                    // "Else stmt" on the Else line, then the block goes on.
                    s->body.push_back(statement());
                }
                Block rest = block([&] { return atKw(Kw::End) && peek().keyword == Kw::If; },
                                   [&] { fail(ErrExpectedEnd); });
                for (auto& st : rest)
                    s->body.push_back(std::move(st));
            } else {
                break;
            }
        }
        // Skips the End and If keywords.
        p_ += 2;
        endOfStatement();
        return s;
    }

    // If c Then a: b Else c: d  (all on one line)
    void singleLineIfBody(Stmt& s)
    {
        ++singleLineIf_;
        s.blocks.emplace_back(singleLineStatements());
        if (acceptKw(Kw::Else)) {
            s.hasElse = true;
            s.body = singleLineStatements();
        }
        --singleLineIf_;
        // An "End If" at the end of a single-line If is consumed and ignored.
        if (atKw(Kw::End) && peek().keyword == Kw::If) // tolerated "... End If" on the same line
            p_ += 2;
        if (singleLineIf_ == 0)
            endOfStatement();
    }

    // Colons between statements are skipped; the list ends at a line end, end of text, Else or End
    // If.
    Block singleLineStatements()
    {
        Block out;
        while (true) {
            while (at(Tok::Colon))
                ++p_;
            if (at(Tok::LineEnd) || at(Tok::End) || atKw(Kw::Else)
                || (atKw(Kw::End) && peek().keyword == Kw::If))
                return out;
            out.push_back(statement());
        }
    }

    StmtPtr selectStatement()
    {
        auto s = newStmt(Stmt::Kind::Select);
        ++p_;
        expectKw(Kw::Case, ErrExpectedCase);
        s->value = expression();
        endOfStatement();
        while (skipSeparators()) {
        }
        auto stop = [&] { return atKw(Kw::Case) || (atKw(Kw::End) && peek().keyword == Kw::Select); };
        while (true) {
            while (skipSeparators()) {
            }
            if (atKw(Kw::End) && peek().keyword == Kw::Select)
                break;
            if (at(Tok::End))
                fail(ErrExpectedEnd);
            // Any statement before the first Case fails with 1021.
            expectKw(Kw::Case, ErrExpectedCase);
            if (acceptKw(Kw::Else)) {
                s->hasElse = true;
                if (at(Tok::Colon))
                    ++p_;
                s->body = block(stop, [&] { fail(ErrExpectedEnd); });
                continue;
            }
            CaseClause clause;
            do {
                CaseTest test;
                // "Is op value" reads the value with concatenation, so the value cannot itself
                // contain a comparison; "low To high" makes a range, and a plain expression is an
                // equality test.
                if (acceptKw(Kw::Is)) {
                    test.kind = CaseTest::Kind::Is;
                    test.op = comparisonOp();
                    test.value = concatenation();
                } else {
                    test.value = expression();
                    if (acceptKw(Kw::To)) {
                        test.kind = CaseTest::Kind::Range;
                        test.high = expression();
                    }
                }
                clause.tests.push_back(std::move(test));
            } while (acceptOp(u","));
            if (at(Tok::Colon))
                ++p_;
            clause.body = block(stop, [&] { fail(ErrExpectedEnd); });
            s->cases.push_back(std::move(clause));
        }
        p_ += 2;
        endOfStatement();
        return s;
    }

    Op comparisonOp()
    {
        // atOp compares whole token texts, so the order of this table does not matter: "<" never
        // matches a "<=" token.
        static const std::pair<const char16_t*, Op> ops[] = {
            {u"=", Op::Eq}, {u"<>", Op::Ne}, {u"<", Op::Lt}, {u">", Op::Gt}, {u"<=", Op::Le}, {u">=", Op::Ge}};
        for (const auto& [text, op] : ops) {
            if (acceptOp(text))
                return op;
        }
        fail(ErrSyntax);
    }

    StmtPtr forStatement()
    {
        ++p_;
        // The statement is created after For (and Each) are consumed, so its position is that of
        // the token after them; For Each takes a plain name as its variable.
        if (acceptKw(Kw::Each)) {
            auto s = newStmt(Stmt::Kind::ForEach);
            s->target = nameExpr();
            expectKw(Kw::In, ErrExpectedIn);
            s->value = expression();
            endOfStatement();
            s->body = loopBody();
            return s;
        }
        auto s = newStmt(Stmt::Kind::For);
        s->target = nameExpr();
        expectOp(u"=", ErrExpectedEquals);
        s->value = expression();
        expectKw(Kw::To, ErrExpectedTo);
        s->limit = expression();
        // Without Step, step stays null.
        if (acceptKw(Kw::Step))
            s->step = expression();
        endOfStatement();
        s->body = loopBody();
        return s;
    }

    // Shared by For and For Each; forDepth_ is raised only while the body is parsed, so Exit For
    // can see it. A name after Next is skipped without being checked against the loop variable.
    Block loopBody()
    {
        ++forDepth_;
        Block body = block([&] { return atKw(Kw::Next); }, [&] { fail(ErrExpectedNext); });
        --forDepth_;
        ++p_;
        if (isNameToken(cur())) {
            ++p_;
            // "Next i, j" closes two loops: leave ", j" as a pending Next.
            if (atOp(u",")) {
                // After the rewrite, this loop returns without consuming the token, so the
                // enclosing loop's block stops at the new Next, skips the name after it and closes
                // as well.
                t_[p_].kind = Tok::Name;
                t_[p_].keyword = Kw::Next;
                t_[p_].text = QStringLiteral("Next");
                return body;
            }
        }
        endOfStatement();
        return body;
    }

    StmtPtr doStatement()
    {
        auto s = newStmt(Stmt::Kind::Do);
        ++p_;
        // The condition may stand after Do or after Loop; testFirst is set false only for the
        // bottom form. A plain Do leaves cond null, and any other word after Do fails with 1028.
        if (atKw(Kw::While) || atKw(Kw::Until)) {
            s->untilLoop = atKw(Kw::Until);
            ++p_;
            s->cond = expression();
        } else if (!atEndOfStatement()) {
            fail(ErrExpectedWhileUntilEnd);
        }
        endOfStatement();
        ++doDepth_;
        s->body = block([&] { return atKw(Kw::Loop); }, [&] { fail(ErrExpectedLoop); });
        --doDepth_;
        ++p_;
        if (atKw(Kw::While) || atKw(Kw::Until)) {
            // A condition on both Do and Loop fails with 1025.
            if (s->cond)
                fail(ErrExpectedEndOfStatement);
            s->untilLoop = atKw(Kw::Until);
            s->testFirst = false;
            ++p_;
            s->cond = expression();
        }
        endOfStatement();
        return s;
    }

    // While...Wend becomes a Do node with a top condition. doDepth_ is not raised here, so Exit Do
    // inside it is accepted only within an enclosing Do.
    StmtPtr whileStatement()
    {
        auto s = newStmt(Stmt::Kind::Do);
        ++p_;
        s->cond = expression();
        endOfStatement();
        s->body = block([&] { return atKw(Kw::Wend); }, [&] { fail(ErrExpectedWend); });
        ++p_;
        endOfStatement();
        return s;
    }

    StmtPtr withStatement()
    {
        auto s = newStmt(Stmt::Kind::With);
        ++p_;
        s->value = expression();
        endOfStatement();
        // Inside the body, ".name" parses as a member with no left side and refers to this object.
        s->body = block([&] { return atKw(Kw::End) && peek().keyword == Kw::With; },
                        [&] { fail(ErrExpectedEnd); });
        p_ += 2;
        endOfStatement();
        return s;
    }

    StmtPtr exitStatement()
    {
        auto s = newStmt(Stmt::Kind::Exit);
        ++p_;
        if (acceptKw(Kw::Do))
            s->exitKind = ExitKind::Do;
        else if (acceptKw(Kw::For))
            s->exitKind = ExitKind::For;
        else if (acceptKw(Kw::Sub))
            s->exitKind = ExitKind::Sub;
        else if (acceptKw(Kw::Function))
            s->exitKind = ExitKind::Function;
        else if (acceptKw(Kw::Property))
            s->exitKind = ExitKind::Property;
        else
            fail(ErrInvalidExit);
        // Exit Sub, Exit Function and Exit Property must match the enclosing procedure's kind; at
        // the top level procKw_ is None, so all three fail there.
        const Kw expected = s->exitKind == ExitKind::Sub ? Kw::Sub
            : s->exitKind == ExitKind::Function          ? Kw::Function
            : s->exitKind == ExitKind::Property          ? Kw::Property
                                                         : Kw::None;
        if (expected != Kw::None && procKw_ != expected)
            failAt(ErrInvalidExit, t_[p_ - 1]);
        // Exit For and Exit Do need an open loop of that kind in the current procedure; the error
        // is placed at the word after Exit.
        if ((s->exitKind == ExitKind::For && forDepth_ == 0) || (s->exitKind == ExitKind::Do && doDepth_ == 0))
            failAt(ErrInvalidExit, t_[p_ - 1]);
        endOfStatement();
        return s;
    }

    StmtPtr onErrorStatement()
    {
        auto s = newStmt(Stmt::Kind::OnError);
        ++p_;
        expectKw(Kw::Error, ErrSyntax);
        if (acceptKw(Kw::Resume)) {
            expectKw(Kw::Next, ErrSyntax);
            s->resumeNext = true;
        } else if (acceptKw(Kw::GoTo)) {
            // Only "On Error Resume Next" and "On Error GoTo" with a number literal equal to zero
            // are accepted; GoTo 0 leaves resumeNext false.
            if (!at(Tok::Literal) || !cur().value.isNumber() || cur().value.toDouble() != 0)
                fail(ErrSyntax);
            ++p_;
        } else {
            fail(ErrSyntax);
        }
        endOfStatement();
        return s;
    }

    // True, False, Null, Nothing and Empty as values.
    static std::optional<vb::Variant> keywordValue(const Token& t)
    {
        if (t.kind != Tok::Name)
            return std::nullopt;
        switch (t.keyword) {
        case Kw::True: return vb::Variant(true);
        case Kw::False: return vb::Variant(false);
        case Kw::Null: return vb::Variant::null();
        case Kw::Nothing: return vb::Variant::nothing();
        case Kw::Empty: return vb::Variant();
        default: return std::nullopt;
        }
    }

    // ---- expressions, lowest precedence first
    ExprPtr expression()
    {
        guardDepth();
        const Nesting nesting(*this);
        return binaryLevel(0);
    }

    ExprPtr binary(Op op, ExprPtr l, ExprPtr r, const Token& at)
    {
        auto e = newExpr(Expr::Kind::Binary, at);
        e->op = op;
        e->left = std::move(l);
        e->right = std::move(r);
        return capHeight(std::move(e));
    }

    // Chains built in a loop ("a + b + c ...", "x(0)(0) ...", "o.p.q ...") grow
    // a tree without nesting; their height is capped like nesting, so compiling,
    // running and freeing one expression stays within the native stack.
    ExprPtr capHeight(ExprPtr e)
    {
        int below = 0;
        for (const ExprPtr* child : {&e->left, &e->right}) {
            if (*child)
                below = std::max(below, (*child)->height);
        }
        for (const ExprPtr& arg : e->args) {
            if (arg)
                below = std::max(below, arg->height);
        }
        e->height = below + 1;
        if (e->height > MaxNesting)
            fail(ErrOutOfStack);
        return e;
    }

    // Imp < Eqv < Xor < Or < And (then Not, comparisons, &, +-, Mod, \, */, ^, unary -)
    ExprPtr binaryLevel(int level)
    {
        static const Kw kws[] = {Kw::Imp, Kw::Eqv, Kw::Xor, Kw::Or, Kw::And};
        static const Op ops[] = {Op::Imp, Op::Eqv, Op::Xor, Op::Or, Op::And};
        if (level == 5)
            return notLevel();
        ExprPtr l = binaryLevel(level + 1);
        while (atKw(kws[level])) {
            const Token& t = cur();
            ++p_;
            l = binary(ops[level], std::move(l), binaryLevel(level + 1), t);
        }
        return l;
    }

    ExprPtr notLevel()
    {
        // Not covers a whole comparison, so "Not a = b" is Not (a = b); repeated Nots recurse
        // under the stack and nesting guards.
        if (atKw(Kw::Not)) {
            const Token& t = cur();
            ++p_;
            guardDepth();
            const Nesting nesting(*this);
            auto e = newExpr(Expr::Kind::Unary, t);
            e->op = Op::Not;
            e->left = notLevel();
            return capHeight(std::move(e));
        }
        return comparison();
    }

    // All comparison operators, Is included, share one level and group to the left: "a < b = c" is
    // (a < b) = c.
    ExprPtr comparison()
    {
        ExprPtr l = concatenation();
        while (true) {
            const Token& t = cur();
            Op op;
            if (atKw(Kw::Is))
                op = Op::Is;
            else if (atOp(u"="))
                op = Op::Eq;
            else if (atOp(u"<>"))
                op = Op::Ne;
            else if (atOp(u"<"))
                op = Op::Lt;
            else if (atOp(u">"))
                op = Op::Gt;
            else if (atOp(u"<="))
                op = Op::Le;
            else if (atOp(u">="))
                op = Op::Ge;
            else
                return l;
            ++p_;
            l = binary(op, std::move(l), concatenation(), t);
        }
    }

    ExprPtr concatenation()
    {
        // & binds tighter than comparisons and looser than + and -: "a & b = c" compares (a & b)
        // with c.
        ExprPtr l = additive();
        while (atOp(u"&")) {
            const Token& t = cur();
            ++p_;
            l = binary(Op::Concat, std::move(l), additive(), t);
        }
        return l;
    }

    ExprPtr additive()
    {
        ExprPtr l = modulo();
        while (atOp(u"+") || atOp(u"-")) {
            const Token& t = cur();
            const Op op = atOp(u"+") ? Op::Add : Op::Sub;
            ++p_;
            l = binary(op, std::move(l), modulo(), t);
        }
        return l;
    }

    ExprPtr modulo()
    {
        ExprPtr l = integerDivision();
        while (atKw(Kw::Mod)) {
            const Token& t = cur();
            ++p_;
            l = binary(Op::Mod, std::move(l), integerDivision(), t);
        }
        return l;
    }

    ExprPtr integerDivision()
    {
        ExprPtr l = multiplicative();
        while (atOp(u"\\")) {
            const Token& t = cur();
            ++p_;
            l = binary(Op::IntDiv, std::move(l), multiplicative(), t);
        }
        return l;
    }

    ExprPtr multiplicative()
    {
        ExprPtr l = power();
        while (atOp(u"*") || atOp(u"/")) {
            const Token& t = cur();
            const Op op = atOp(u"*") ? Op::Mul : Op::Div;
            ++p_;
            l = binary(op, std::move(l), power(), t);
        }
        return l;
    }

    ExprPtr power()
    {
        // The loop groups ^ to the left: "2 ^ 3 ^ 2" is (2 ^ 3) ^ 2, which is 64; the right side
        // may carry its own sign, as in "2 ^ -1".
        ExprPtr l = signedOperand();
        while (atOp(u"^")) {
            const Token& t = cur();
            ++p_;
            l = binary(Op::Pow, std::move(l), signedOperand(), t);
        }
        return l;
    }

    // An operand with its signs, which bind tighter than "^": -3 ^ 2 is 9.
    ExprPtr signedOperand()
    {
        // A "+" sign builds no node and returns its operand unchanged; each "-" adds a Neg node.
        if (atOp(u"-") || atOp(u"+")) {
            const Token& t = cur();
            const bool negate = atOp(u"-");
            ++p_;
            guardDepth();
            const Nesting nesting(*this);
            ExprPtr operand = signedOperand();
            if (!negate)
                return operand;
            auto e = newExpr(Expr::Kind::Unary, t);
            e->op = Op::Neg;
            e->left = std::move(operand);
            return capHeight(std::move(e));
        }
        return postfix(primary());
    }

    ExprPtr primary()
    {
        const Token& t = cur();
        switch (t.kind) {
        case Tok::Literal: {
            auto e = newExpr(Expr::Kind::Literal, t);
            e->value = t.value;
            ++p_;
            return e;
        }
        case Tok::Op:
            // A parenthesised expression is not wrapped: the inner node is marked parenthesized,
            // which is what the by-value marking in assignmentOrCall also uses.
            if (t.text == u"(") {
                ++p_;
                ExprPtr e = expression();
                expectOp(u")", ErrExpectedRParen);
                e->parenthesized = true;
                return e;
            }
            // A "." at the start of an operand is a With member.
            if (t.text == u".")
                return primaryForTarget();
            fail(ErrExpectedExpression);
        case Tok::Name:
            if (const auto value = keywordValue(t)) {
                auto e = newExpr(Expr::Kind::Literal, t);
                e->value = *value;
                ++p_;
                return e;
            }
            switch (t.keyword) {
            case Kw::New: {
                ++p_;
                auto e = newExpr(Expr::Kind::New, t);
                e->name = identifier();
                return e;
            }
            case Kw::Me:
                return primaryForTarget();
            default:
                if (isNameToken(t))
                    return nameExpr();
                fail(ErrExpectedExpression);
            }
        default:
            fail(ErrExpectedExpression);
        }
    }

    // "." continuing a chain ("a.b"); " .b" after a blank starts a With member.
    bool atMemberDot() const { return atOp(u".") && !cur().spaceBefore; }

    // Unlike the chain in assignmentOrCall, a Call built here takes its callee's line and column
    // rather than those of the "(".
    ExprPtr postfix(ExprPtr e)
    {
        while (true) {
            if (atMemberDot()) {
                const Token& dot = cur();
                ++p_;
                auto m = newExpr(Expr::Kind::Member, dot);
                m->name = memberName();
                m->left = std::move(e);
                e = capHeight(std::move(m));
            } else if (atOp(u"(")) {
                const Token& open = cur();
                ++p_;
                auto c = newExpr(Expr::Kind::Call, open);
                c->args = argumentList();
                expectOp(u")", ErrExpectedRParen);
                c->line = e->line;
                c->column = e->column;
                c->left = std::move(e);
                e = capHeight(std::move(c));
            } else {
                return e;
            }
        }
    }

    // The cursor p_ indexes t_; rewinding it, as assignmentOrCall does, parses the same tokens
    // again.
    std::vector<Token> t_;
    size_t p_ = 0;
    CodeUnit& unit_;
    // singleLineIf_ is the depth of single-line Ifs; procKw_ is the End keyword of the enclosing
    // procedure, None at the top level.
    int singleLineIf_ = 0;
    Kw procKw_ = Kw::None;
    // Loop counts for the current procedure only, saved and reset by procedure().
    int forDepth_ = 0;
    int doDepth_ = 0;
    int nesting_ = 0;
    RunLimits* limits_;
};

// A line ends at CR LF, CR or LF.
std::vector<qsizetype> lineStartsOf(const QString& s, RunLimits* limits)
{
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
            ++i;
        if (s[i] == u'\r' || s[i] == u'\n') {
            if (limits)
                limits->step();
            starts.push_back(i + 1);
        }
    }
    return starts;
}

} // namespace

// The source and line starts are stored before tokenizing, so they are already in the unit when
// parsing begins.
void parse(const QString& source, ParseMode mode, CodeUnit& unit, RunLimits* limits)
{
    unit.source = source;
    unit.lineStarts = lineStartsOf(source, limits);
    Parser parser(tokenize(source, limits), unit, limits);
    if (mode == ParseMode::Expression)
        parser.expressionOnly();
    else
        parser.program();
}

} // namespace vbs
