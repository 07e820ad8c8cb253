#pragma once
// The compiled form of a code text: a tree of expressions and statements whose
// names the compiler has bound to frame slots, globals, class members or
// built-ins, so a run never looks a name up by text except on objects.
#include "platform/vb/variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vbs {

struct Builtin;
struct ClassDef;
struct CodeUnit;
struct GlobalVar;
struct Procedure;

enum class Op {
    Add, Sub, Mul, Div, IntDiv, Mod, Pow, Concat,
    Eq, Ne, Lt, Gt, Le, Ge, Is,
    And, Or, Xor, Eqv, Imp,
    Neg, Not,
};

// What a name was bound to.
enum class Bind : std::uint8_t {
    None,
    Local,         // frame slot
    LocalOrGlobal, // undeclared in a procedure: the global once defined, else a frame slot
    Global,        // GlobalVar
    MeField,       // field of the running class instance
    MeMember,      // property or method of the running class instance
    Builtin,       // built-in function
    Special,       // Err, Me, Eval, Execute, ExecuteGlobal, GetRef
    WithObject,    // the object of the innermost With (a frame slot)
    OuterLocal,    // Execute/Eval inside a procedure: a slot of that procedure's frame
};

enum class Special : std::uint8_t { None, Err, Me, Eval, Execute, ExecuteGlobal, GetRef };

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr {
    enum class Kind : std::uint8_t {
        Literal,
        Name,   // a name, possibly called or indexed through a Call node
        Member, // object.name (object null inside With: ".name")
        Call,   // callee(args): call, array index or default member
        Unary,
        Binary,
        New,    // New ClassName
        Missing // an omitted argument: f(a, , c)
    };
    Kind kind = Kind::Literal;
    Op op = Op::Add;
    bool parenthesized = false; // "(x)": passed by value
    bool plainArgs = false;     // Call: each argument a value or a local variable (no write-back)
    // Binary: +, -, *, /, \ or Mod over literals, local variables, fields,
    // their elements and such arithmetic (what numberOf may work out in place)
    bool arithmetic = false;
    int line = 0;
    int column = 0;
    int height = 1; // longest path to a leaf; the parser caps it

    vb::Variant value; // Literal
    QString name;      // Name, Member, New
    ExprPtr left;      // Member: object; Call: callee; Unary/Binary: operand(s)
    ExprPtr right;
    std::vector<ExprPtr> args; // Call

    // Binding.
    Bind bind = Bind::None;
    Special special = Special::None;
    int slot = -1; // Local, LocalOrGlobal, MeField, MeMember (member id), WithObject
    GlobalVar* global = nullptr;
    const Builtin* builtin = nullptr;
    ClassDef* newClass = nullptr; // New of a class known when compiled

    // Member: the member id for objects of one member table. Name: the object
    // whose members are globals that has this name (for one version of that list).
    mutable const void* cacheKey = nullptr;
    mutable int cacheId = -1;

    bool isName() const { return kind == Kind::Name; }
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct CaseTest {
    enum class Kind { Value, Range, Is } kind = Kind::Value;
    Op op = Op::Eq; // for Is
    ExprPtr value;
    ExprPtr high; // for Range
};

struct CaseClause {
    std::vector<CaseTest> tests;
    Block body;
};

struct DimItem {
    ExprPtr target;               // a Name
    std::vector<ExprPtr> bounds;  // upper bounds
    bool isArray = false;         // "x()" or "x(3)"
};

enum class ExitKind { Do, For, Sub, Function, Property };

struct Stmt {
    enum class Kind : std::uint8_t {
        Assign, Set, Call, If, Select, For, ForEach, Do, Exit, Dim, ReDim, Erase, OnError, With,
        Const, Nop,
    };
    Kind kind = Kind::Nop;
    int line = 0;
    int column = 0;
    int sourceOffset = 0; // of the statement's first character

    ExprPtr target; // Assign/Set/For/ForEach/Erase
    ExprPtr value;  // Assign/Set value, Call expression, Select/With/ForEach subject, For start
    ExprPtr limit;  // For end
    ExprPtr step;   // For step (null: 1)
    ExprPtr cond;   // Do condition (null: none)

    std::vector<ExprPtr> conds; // If: one per branch
    std::vector<Block> blocks;  // If: one per branch
    Block body;                 // loop, With body; If/Select else part
    bool hasElse = false;
    std::vector<CaseClause> cases;

    std::vector<DimItem> dims; // Dim/ReDim/Const (Const: target + bounds[0] as value)
    bool preserve = false;

    bool untilLoop = false; // Do Until / Loop Until
    bool testFirst = true;  // Do While x ... Loop vs Do ... Loop While x
    bool resumeNext = false;
    ExitKind exitKind = ExitKind::Do;

    int slot = -1; // With: the hidden frame slot holding its object
};

struct ParamDecl {
    QString name;
    bool byVal = false;
};

struct Procedure {
    enum class Kind { TopLevel, Sub, Function, PropertyGet, PropertyLet, PropertySet };
    Kind kind = Kind::Sub;
    QString name;
    bool isPublic = true;
    bool isDefault = false;
    std::vector<ParamDecl> params; // slots 0..n-1; a Function's result is slot n
    Block body;
    int line = 0;
    int column = 0;

    // Filled by the compiler.
    int slotCount = 0;
    int resultSlot = -1;
    QHash<QString, int> localIndex; // lower-case name -> slot, for Execute and Eval inside it
    QHash<QString, vb::Variant> localConsts; // lower-case name -> value of a Const declared in it
    ClassDef* owner = nullptr;
    CodeUnit* unit = nullptr;
    std::vector<Stmt*> consts; // global constants, set up on entry

    bool returnsValue() const { return kind == Kind::Function || kind == Kind::PropertyGet; }
};

struct ClassField {
    QString name;
    bool isPublic = true;
    bool isArray = false;
    std::vector<vb::Variant> bounds; // fixed array bounds as written, empty for a dynamic one
    int line = 0;                    // the declaration, where a bound that doesn't fit is reported
    int column = 0;
};

struct ClassMember {
    QString name;
    bool isPublic = true;
    int field = -1;               // a field, or:
    Procedure* get = nullptr;     // Function, Sub or Property Get
    Procedure* let = nullptr;
    Procedure* set = nullptr;
};

struct ClassDef {
    QString name;
    int line = 0;
    std::vector<ClassField> fields;
    std::vector<ClassMember> members;
    QHash<QString, int> memberIndex; // lower-case name -> member id
    int defaultMember = -1;
    Procedure* initialize = nullptr;
    Procedure* terminate = nullptr;
    std::vector<std::unique_ptr<Procedure>> procedures;
    CodeUnit* unit = nullptr;

    int member(const QString& name) const { return memberIndex.value(name.toLower(), -1); }
};

// What binding a unit took from its engine's state. A bound unit let go by
// one engine serves another engine whose state gives the same answers: its
// nodes are then pointed at that engine's globals and their caches cleared.
struct EngineLinks {
    // A global asked about: defined then or not, and the class it was.
    struct Lookup {
        QString key; // lower case
        std::size_t hash = 0; // of key, as the engine's global names are hashed
        bool defined = false;
        const ClassDef* cls = nullptr;
        int global = -1; // the same name among globals, or -1
    };
    std::vector<Lookup> lookups;
    struct Global {
        QString key; // lower case
        std::size_t hash = 0;
        QString name;
    };
    // Named by the nodes, in the order binding first named them, then those
    // the unit defines that no node names.
    std::vector<Global> globals;
    std::vector<GlobalVar*> linked; // globals of the engine the unit is linked to
    std::vector<std::pair<Expr*, int>> globalRefs; // node, index into globals
    std::vector<const Expr*> members;              // member nodes, whose caches hold ids
    // What installing defines: each procedure and class, then (at global level)
    // each declared name, as an index into globals.
    std::vector<int> procedureGlobals;
    std::vector<int> classGlobals;
    struct Declared {
        int global;
        bool isConst;
    };
    std::vector<Declared> declared;
    bool reusable = false; // bound at global level without error
};

// One compiled code text.
struct CodeUnit : std::enable_shared_from_this<CodeUnit> {
    QString name; // the script file it came from; empty when not named
    QString source;
    std::vector<qsizetype> lineStarts; // where each line of source begins
    bool optionExplicit = false;
    std::int64_t nodes = 0; // statements and expressions parsed
    std::unique_ptr<Procedure> topLevel; // its statements; slots only for hidden temporaries
    std::vector<std::unique_ptr<Procedure>> procedures;
    std::vector<std::unique_ptr<ClassDef>> classes;
    // Eval/Execute inside a procedure: that procedure's names stay visible.
    Procedure* hostProcedure = nullptr;
    EngineLinks links;

    QString lineText(int line) const
    {
        if (line < 1 || line > qsizetype(lineStarts.size()))
            return QString();
        const qsizetype start = lineStarts[line - 1];
        qsizetype end = line < qsizetype(lineStarts.size()) ? lineStarts[line] : source.size();
        while (end > start && (source[end - 1] == u'\n' || source[end - 1] == u'\r'))
            --end;
        return source.mid(start, end - start);
    }
};

} // namespace vbs
