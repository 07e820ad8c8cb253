#pragma once
// The state of one engine between resets: global names, compiled code, the Err
// object, the host's services and the limits of a run. Running code holds a
// shared reference to it, so an engine can be reset or destroyed while one of
// its procedures runs.
#include "platform/vb/same_lower.h"
#include "platform/vb/variant.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/ast.h"
#include "platform/vbscript/builtins.h"
#include "platform/vbscript/collectable.h"
#include "platform/vbscript/run_limits.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace vbs {

struct GlobalVar {
    enum class Kind { Undefined, Variable, Const, Procedure, Class };
    QString name;
    Kind kind = Kind::Undefined;
    vb::Variant value;
    Procedure* procedure = nullptr;
    ClassDef* cls = nullptr;
};

// A run-time error on its way out: number, description, and once known where
// it happened.
class RunError : public vb::VbError {
public:
    RunError(int number, QString description, QString name = {});
    static RunError fromVbError(const vb::VbError& e);

    QString name;          // appended to the host's message: "Variable is undefined: 'x'"
    QString source = QStringLiteral("Microsoft VBScript runtime error");
    bool catchable = true; // a time-out cannot be caught by On Error Resume Next
    bool located = false;
    int line = 0;
    int column = 0;
    QString sourceLine;
    QString sourceName;
};

[[noreturn]] void raise(int number, const QString& name = {});

// Elements an array of these upper bounds holds; 0 for bounds it may not have.
long long arrayElements(const std::vector<vb::Long>& upperBounds);

struct ErrState {
    vb::Long number = 0;
    QString description;
    QString source;
    QString helpFile;
    vb::Long helpContext = 0;
    void clear() { *this = ErrState(); }
};

struct Frame;

class Runtime : public std::enable_shared_from_this<Runtime> {
public:
    static constexpr vb::Long TimeoutError = static_cast<vb::Long>(0x80004004u);

    explicit Runtime(std::shared_ptr<EngineServices> services);
    ~Runtime();

    // Longest the Class_Terminate handlers of a reset or a destroyed engine, or
    // of an object the host lets go outside a run, may run altogether, whatever
    // the time-out of its runs.
    static constexpr int ReleaseTimeoutMs = 1000;
    int releaseTimeoutMs() const { return timeoutMs < 0 ? ReleaseTimeoutMs : std::min(timeoutMs, ReleaseTimeoutMs); }

    // Releases the variables while the code is still there, so the objects'
    // Class_Terminate handlers run, under the release time-out; skipped while a
    // run is in progress. True when a handler timed out.
    bool releaseVariables();

    GlobalVar* global(const QString& name) { return global(name, name); } // found or created undefined
    // key: the name in any case.
    GlobalVar* global(const QString& key, const QString& name) { return global(key, name, vb::lowerHash(key)); }
    GlobalVar* findGlobal(const QString& name) const { return findGlobal(name, vb::lowerHash(name)); }
    // The same, given the name's lowerHash.
    GlobalVar* global(const QString& key, const QString& name, std::size_t hash);
    GlobalVar* findGlobal(const QString& name, std::size_t hash) const;

    // Compiles and installs a code text, counting toward the time-out of the
    // run in progress; throws CompileError. outer: the frame
    // of the procedure calling Execute/Eval, whose locals stay visible. Units
    // that define procedures or classes are kept for the runtime's life.
    // name: the script file the text came from, for error reports.
    std::shared_ptr<CodeUnit> compile(const QString& source, bool expression, Frame* outer,
                                      const QString& name = QString());

    // Limits of the outermost run: the time-out (-1 for none) starts with it;
    // the memory cap counts what the runtime's earlier runs kept too.
    int timeoutMs = -1;
    void beginRun() { beginRun(timeoutMs); }
    void beginRun(int milliseconds);
    void endRun();
    void checkLimits() { limits.step(); }
    // The running code's deadline (none outside a run, without a time-out or
    // while it waits for the user),
    // and the time-out raised by code that cannot finish before it.
    std::optional<RunLimits::Clock::time_point> deadline() const { return limits.deadline(); }
    [[noreturn]] void timeOutNow() { limits.timeOutNow(); }
    // The outermost run timed out, perhaps in a Class_Terminate whose error was dropped.
    bool timedOut() const { return limits.timedOut(); }
    [[noreturn]] static void raiseTimeout();
    // Raises 7 "Out of memory" for a run past its memory cap; On Error cannot
    // catch it, as the run holds the memory.
    [[noreturn]] static void raiseMemoryCap();
    // An array of these upper bounds about to be made: its elements are
    // checked against the run's memory cap first.
    void reserveArray(const std::vector<vb::Long>& upperBounds);

    const std::shared_ptr<EngineServices> services;
    const std::shared_ptr<ErrState> err = std::make_shared<ErrState>();
    const vb::ObjectRef errObject;
    std::vector<vb::ObjectRef> memberGlobals; // objects whose members are globals
    int memberGlobalsVersion = 0;             // changes with memberGlobals
    const BuiltinTable& builtins = BuiltinTable::standard();
    CollectableList collectables; // the class instances and dictionaries it made
    RunLimits limits;             // of the outermost run, and what the runs kept

private:
    // Globals by name in any case: open addressing over a power-of-two table
    // at most half full, each slot the name's lowerHash and its global.
    struct GlobalSlot {
        std::size_t hash = 0;
        GlobalVar* global = nullptr;
    };
    // The slot of that name, else the empty slot where it would go.
    std::size_t slotOf(const QString& name, std::size_t hash) const;
    void growGlobalIndex();

    std::deque<GlobalVar> globals_;
    std::vector<GlobalSlot> globalIndex_;
    std::vector<std::shared_ptr<CodeUnit>> units_;
    int runDepth_ = 0;
};

// One run of a runtime's code; the outermost one starts the time-out (of the
// given length, else the runtime's).
struct RunScope {
    explicit RunScope(Runtime& rt) : rt(rt) { rt.beginRun(); }
    RunScope(Runtime& rt, int milliseconds) : rt(rt) { rt.beginRun(milliseconds); }
    ~RunScope() { rt.endRun(); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    Runtime& rt;
};

// The Err object over an error state.
vb::ObjectRef makeErrObject(std::shared_ptr<ErrState> state);
// Raises err's current error (Err.Raise).
[[noreturn]] void raiseFromErr(const ErrState& err);

} // namespace vbs
