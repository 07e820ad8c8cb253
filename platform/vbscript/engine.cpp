#include "platform/vbscript/engine.h"

#include "platform/vbscript/interpreter.h"
#include "platform/vbscript/lexer.h"
#include "platform/vbscript/runtime.h"

#include <QRegularExpression>

namespace vbs {

namespace {

const QString RuntimeSource = QStringLiteral("Microsoft VBScript runtime error");
const QString CompileSource = QStringLiteral("Microsoft VBScript compilation error");

ScriptError fromCompileError(const CompileError& e, const QString& source, const QString& sourceName)
{
    ScriptError s;
    s.sourceName = sourceName;
    s.number = e.number;
    s.description = compileErrorText(e.number);
    s.source = CompileSource;
    s.compileError = true;
    s.line = e.line;
    s.column = e.column;
    const QStringList lines = source.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (e.line >= 1 && e.line <= lines.size())
        s.sourceLine = lines[e.line - 1];
    return s;
}

ScriptError fromRunError(const RunError& e)
{
    ScriptError s;
    s.number = e.number();
    s.description = e.description();
    if (!e.name.isEmpty())
        s.description += QStringLiteral(": '") + e.name + u'\'';
    s.source = e.source;
    s.line = e.line;
    s.column = e.column;
    s.sourceLine = e.sourceLine;
    s.sourceName = e.sourceName;
    return s;
}

// A time-out in a Class_Terminate handler ends the run that released the object.
void raiseIfTimedOut(const Runtime& rt)
{
    if (rt.timedOut())
        Runtime::raiseTimeout();
}

// Runs work against the current runtime; turns failures into ScriptException
// and records them, unless this engine was destroyed meanwhile.
template <class F>
auto guarded(const std::shared_ptr<bool>& alive, ScriptError& slot, const QString& source, F&& work,
             const QString& sourceName = QString())
{
    const std::shared_ptr<bool> stillAlive = alive;
    auto fail = [&](ScriptError e) {
        if (*stillAlive)
            slot = e;
        throw ScriptException(std::move(e));
    };
    try {
        return work();
    } catch (const CompileError& e) {
        fail(fromCompileError(e, source, sourceName));
    } catch (const RunError& e) {
        fail(fromRunError(e));
    } catch (const ScriptException&) {
        throw;
    } catch (const vb::VbError& e) {
        fail(fromRunError(RunError::fromVbError(e)));
    } catch (const std::bad_alloc&) {
        fail(fromRunError(RunError(7, QString())));
    } catch (const std::exception&) {
        fail(fromRunError(RunError(51, QString())));
    }
    throw std::logic_error("unreachable");
}

} // namespace

ScriptException::ScriptException(ScriptError error)
    : vb::VbError(error.number, error.description), error_(std::move(error))
{
}

Engine::Engine() : services_(std::make_shared<EngineServices>(EngineServices::hostDefaults())), alive_(std::make_shared<bool>(true))
{
    reset();
}

Engine::~Engine()
{
    *alive_ = false;
    runtime_->releaseVariables(); // a time-out there has no one to go to
}

void Engine::reset()
{
    const int timeout = runtime_ ? runtime_->timeoutMs : DefaultTimeoutMs;
    const bool timedOut = runtime_ && runtime_->releaseVariables();
    runtime_ = std::make_shared<Runtime>(services_);
    runtime_->timeoutMs = timeout;
    if (timedOut)
        guarded(alive_, error_, QString(), []() -> int { Runtime::raiseTimeout(); });
}

void Engine::setLanguage(const QString& language)
{
    if (language.compare(QStringLiteral("VBScript"), Qt::CaseInsensitive) == 0)
        return;
    ScriptError e;
    e.number = 380;
    e.description =
        QStringLiteral("Invalid property value: unknown script language '%1' (only VBScript)").arg(language);
    e.source = QStringLiteral("ScriptControl");
    error_ = e;
    throw ScriptException(std::move(e));
}

void Engine::setTimeout(int milliseconds) { runtime_->timeoutMs = milliseconds < 0 ? NoTimeout : milliseconds; }

int Engine::timeout() const { return runtime_->timeoutMs; }

void Engine::addObject(const QString& name, vb::ObjectRef obj, bool membersAsGlobals)
{
    GlobalVar* g = runtime_->global(name);
    g->kind = GlobalVar::Kind::Const;
    g->value = vb::Variant(obj);
    if (membersAsGlobals && obj)
    {
        runtime_->memberGlobals.push_back(obj);
        ++runtime_->memberGlobalsVersion;
    }
}

const ScriptError& Engine::error() const { return error_; }

void Engine::clearError() { error_ = ScriptError(); }

EngineServices& Engine::services() { return *services_; }

EngineServices& EngineServices::hostDefaults()
{
    static EngineServices defaults;
    return defaults;
}

bool Engine::hasProcedure(const QString& name) const
{
    GlobalVar* g = runtime_->findGlobal(name);
    return g && g->kind == GlobalVar::Kind::Procedure;
}

void Engine::addCode(const QString& code, const QString& sourceName)
{
    std::shared_ptr<Runtime> rt = runtime_;
    guarded(
        alive_, error_, code,
        [&] {
            RunScope scope(*rt);
            const auto unit = rt->compile(code, false, nullptr, sourceName);
            runTopLevel(*rt, *unit, nullptr, nullptr);
            raiseIfTimedOut(*rt);
            return 0;
        },
        sourceName);
}

vb::Variant Engine::run(const QString& procedure, vb::ArgList args)
{
    std::shared_ptr<Runtime> rt = runtime_;
    return guarded(alive_, error_, QString(), [&] {
        GlobalVar* g = rt->findGlobal(procedure);
        if (!g || g->kind != GlobalVar::Kind::Procedure)
            raise(35, procedure);
        RunScope scope(*rt);
        vb::Variant result = callProcedure(*rt, *g->procedure, nullptr, args);
        raiseIfTimedOut(*rt);
        return result;
    });
}

vb::Variant Engine::eval(const QString& expression)
{
    std::shared_ptr<Runtime> rt = runtime_;
    return guarded(alive_, error_, expression, [&] {
        RunScope scope(*rt);
        const auto unit = rt->compile(expression, true, nullptr);
        vb::Variant result = evalTopLevel(*rt, *unit, nullptr, nullptr);
        raiseIfTimedOut(*rt);
        return result;
    });
}

void Engine::executeStatement(const QString& statement)
{
    addCode(statement);
}

} // namespace vbs
