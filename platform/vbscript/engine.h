#pragma once
// A VBScript engine: code added to it is compiled once and kept; procedures are
// run by name. Engines share nothing, so many can live at once; runs nest; an
// engine may be reset or destroyed by a host member while one of its procedures
// runs (the running code stays alive until it returns).
#include "platform/vb/object.h"
#include "platform/vb/variant.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/builtins.h"

#include <QString>
#include <memory>

namespace vbs {

// A compile or run-time error as the host reports it.
struct ScriptError {
    int number = 0;
    QString description;   // "Type mismatch: 'x'" (with the name when there is one)
    // "Microsoft VBScript runtime error", "Microsoft VBScript compilation error",
    // or the source a script gave Err.Raise.
    QString source;
    bool compileError = false;
    int line = 0;          // 1-based; 0 when not in script code
    int column = 0;        // 1-based
    QString sourceLine;    // text of the failing line
    QString sourceName;    // the script file of that line, as named to addCode; may be empty
};

// Thrown by Engine calls; a VbError, so a host member that runs a script and
// lets the failure pass raises a catchable error in the calling script.
class ScriptException : public vb::VbError {
public:
    explicit ScriptException(ScriptError error);
    const ScriptError& error() const { return error_; }

private:
    ScriptError error_;
};

class Runtime;

class Engine {
public:
    static constexpr int DefaultTimeoutMs = 10000; // as the Windows script host
    static constexpr int NoTimeout = -1;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Drops all code, variables and added objects.
    void reset();

    // The script language: "VBScript" in any case; any other name fails with
    // error 380 and changes nothing.
    void setLanguage(const QString& language);

    // Limit of one outermost run in milliseconds (NoTimeout for none).
    void setTimeout(int milliseconds);
    int timeout() const;

    // Makes obj reachable under name; with membersAsGlobals its members are also
    // callable without the prefix.
    void addObject(const QString& name, vb::ObjectRef obj, bool membersAsGlobals = false);

    // Compiles the text and runs its top-level statements. A compile error adds
    // nothing. sourceName names the script file in error reports.
    void addCode(const QString& code, const QString& sourceName = QString());
    // Calls a procedure with positional arguments; an argument pointer is passed
    // by reference, so the procedure's assignment to it is seen by the caller.
    vb::Variant run(const QString& procedure, vb::ArgList args = {});
    bool hasProcedure(const QString& name) const;
    // An expression's value, and a statement run at global level.
    vb::Variant eval(const QString& expression);
    void executeStatement(const QString& statement);

    // The last failure of addCode, run, eval or executeStatement.
    const ScriptError& error() const;
    void clearError();

    EngineServices& services();

private:
    std::shared_ptr<Runtime> runtime_;
    std::shared_ptr<EngineServices> services_;
    std::shared_ptr<bool> alive_; // false once destroyed, checked after a run returns
    ScriptError error_;
};

} // namespace vbs
