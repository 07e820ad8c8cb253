// vbsrun file.vbs: runs a script with a WScript object (Echo, Quit) and prints
// an uncaught error as "file(line, column) source: description"; exit code 1
// on an error. MsgBox prints its prompt and answers OK; InputBox answers its default.
// With VBSRUN_PEAK_FILE set, the most memory the process held (VmHWM, in
// bytes) is written to that file at its end.
#include "platform/vbscript/engine.h"
#include "platform/vbscript/host_class.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>
#include <cstdlib>

namespace {

// The process's own peak: the system's figure for a child started by
// posix_spawn also holds its parent's peak, as the child shared its memory
// until it started this program.
void writePeak()
{
    QFile status(QStringLiteral("/proc/self/status"));
    QFile out(QString::fromLocal8Bit(std::getenv("VBSRUN_PEAK_FILE")));
    if (!status.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            out.write(QByteArray::number(line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024));
    }
}

void printLine(FILE* out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), out);
    std::fputc('\n', out);
}

struct Quit {
    int code;
};

class WScript : public vbs::HostObject {
public:
    WScript() : HostObject(wscriptClass()) {}

    static const vbs::HostClass& wscriptClass()
    {
        using P = vbs::ParamType;
        static const vbs::HostClass cls = [] {
            vbs::HostClass c(QStringLiteral("WScript"));
            std::vector<vbs::Param> echoParams;
            for (int i = 0; i < 16; ++i)
                echoParams.emplace_back(QStringLiteral("Arg%1").arg(i), P::Variant, vbs::Optional);
            c.method("Echo", echoParams, [](vb::Object&, vbs::HostArgs& a) {
                 QStringList parts;
                 for (int i = 0; i < a.passed(); ++i)
                     parts << (a[i].isNull() ? QStringLiteral("Null") : a[i].toString());
                 printLine(stdout, parts.join(u' '));
                 return vb::Variant();
             })
                .method("Quit", {{"Code", P::Long, vbs::Optional, vb::Variant(vb::Long(0))}},
                        [](vb::Object&, vbs::HostArgs& a) -> vb::Variant { throw Quit{a.lng(0)}; });
            return c;
        }();
        return cls;
    }
};

QString readScript(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: vbsrun file.vbs\n");
        return 2;
    }
    if (std::getenv("VBSRUN_PEAK_FILE"))
        std::atexit(writePeak);
    const QString path = QString::fromLocal8Bit(argv[1]);
    bool ok = false;
    const QString code = readScript(path, &ok);
    if (!ok) {
        std::fprintf(stderr, "vbsrun: cannot read %s\n", argv[1]);
        return 2;
    }
    vbs::Engine engine;
    engine.setTimeout(vbs::Engine::NoTimeout);
    if (argc > 2)
        engine.setTimeout(QString::fromLocal8Bit(argv[2]).toInt());
    engine.services().msgBox = [](const QString& prompt, int, const QString&) {
        printLine(stdout, QStringLiteral("MsgBox: ") + prompt);
        return 1;
    };
    engine.services().inputBox = [](const QString& prompt, const QString&, const QString& defaultText) {
        printLine(stdout, QStringLiteral("InputBox: ") + prompt);
        return defaultText;
    };
    engine.addObject(QStringLiteral("WScript"), vb::make<WScript>());
    try {
        engine.addCode(code);
    } catch (const Quit& q) {
        std::fflush(stdout);
        return q.code;
    } catch (const vbs::ScriptException& e) {
        std::fflush(stdout);
        const vbs::ScriptError& err = e.error();
        printLine(stderr, QStringLiteral("%1(%2, %3) %4: %5")
                              .arg(QFileInfo(path).fileName())
                              .arg(err.line)
                              .arg(err.column)
                              .arg(err.source, err.description));
        return 1;
    }
    return 0;
}
