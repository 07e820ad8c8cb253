// Times each bench script in the VBScript engine and its Python twin (python3,
// timed inside the interpreter so its start-up does not count). Each side runs
// three times; the best time is reported. Output: name, ms VBScript, ms Python,
// ratio (VBScript / Python; below 1 is faster than CPython).
#include "platform/vbscript/engine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>

namespace {

constexpr int Rounds = 3;

double vbscriptMs(const QString& code, QString* result)
{
    double best = 1e300;
    for (int i = 0; i < Rounds; ++i) {
        vbs::Engine engine;
        engine.setTimeout(vbs::Engine::NoTimeout);
        QElapsedTimer t;
        t.start();
        engine.addCode(code);
        *result = engine.run(QStringLiteral("Main")).toString();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

double pythonMs(const QString& path, QString* result)
{
    const QString driver = QStringLiteral(
        "import time, runpy, sys\n"
        "best = 1e300\n"
        "for _ in range(%1):\n"
        "    ns = runpy.run_path(sys.argv[1])\n"
        "    t = time.perf_counter()\n"
        "    r = ns['main']()\n"
        "    best = min(best, (time.perf_counter() - t) * 1000)\n"
        "print(best)\n"
        "print(r)\n").arg(Rounds);
    QProcess py;
    py.start(QStringLiteral("python3"), {QStringLiteral("-c"), driver, path});
    if (!py.waitForFinished(600000) || py.exitCode() != 0)
        return -1;
    const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u'\n');
    *result = lines.value(1).trimmed();
    return lines.value(0).toDouble();
}

} // namespace

int main()
{
    const QDir dir(QStringLiteral(QV_BENCH_SCRIPTS));
    std::printf("%-12s %12s %12s %8s  %s\n", "program", "VBScript ms", "Python ms", "ratio", "results");
    for (const QString& file : dir.entryList({QStringLiteral("*.vbs")}, QDir::Files, QDir::Name)) {
        const QString name = file.chopped(4);
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(f.readAll());
        QString vbResult, pyResult;
        double vbMs = 0;
        try {
            vbMs = vbscriptMs(code, &vbResult);
        } catch (const vbs::ScriptException& e) {
            std::printf("%-12s error: %s (line %d)\n", qPrintable(name), qPrintable(e.error().description), e.error().line);
            continue;
        }
        const double pyMs = pythonMs(dir.filePath(name + QStringLiteral(".py")), &pyResult);
        std::printf("%-12s %12.1f %12.1f %8.2f  %s\n", qPrintable(name), vbMs, pyMs, pyMs > 0 ? vbMs / pyMs : 0.0,
                    vbResult == pyResult ? "same" : qPrintable(vbResult + QStringLiteral(" vs ") + pyResult));
    }
    return 0;
}
