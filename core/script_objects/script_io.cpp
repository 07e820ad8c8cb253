#include "core/script_objects/script_io.h"

#include "core/debug_log.h"
#include "core/script_objects/ini_file.h"
#include "core/script_objects/script_write_area.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <optional>

namespace {

using vbs::ParamType;

const vbs::HostClass& ioClass()
{
    static const vbs::HostClass cls =
        vbs::HostClass("IO")
            .method("ReadFromINI",
                {{"Section", ParamType::String}, {"Key", ParamType::String}, {"File", ParamType::String}},
                vbs::on<IO>([](IO& io, vbs::HostArgs& a) { return io.ReadFromINI(a.string(0), a.string(1), a.string(2)); }))
            .method("WriteToINI",
                {{"Section", ParamType::String}, {"Key", ParamType::String}, {"Value", ParamType::String},
                    {"File", ParamType::String}},
                vbs::on<IO>([](IO& io, vbs::HostArgs& a) {
                    io.WriteToINI(a.string(0), a.string(1), a.string(2), a.string(3));
                }))
            .method("OpenText", {{"Path", ParamType::String}},
                vbs::on<IO>([](IO& io, vbs::HostArgs& a) { return io.OpenText(a.string(0)); }))
            .method("SaveText", {{"Text", ParamType::String}, {"Path", ParamType::String}},
                vbs::on<IO>([](IO& io, vbs::HostArgs& a) { io.SaveText(a.string(0), a.string(1)); }));
    return cls;
}

// The file a script names for reading, inside the install folder, where it
// really is (read without following a link); nothing when it leaves it.
std::optional<QString> scriptFile(const QString& name)
{
    const QString root = QDir::cleanPath(paths::installFolder());
    // A leading backslash is VB's way of writing a name below the program folder.
    QString relative = name;
    if (relative.startsWith(u'/')) {
        const QString full = QDir::cleanPath(relative);
        if (!full.startsWith(root + u'/')) {
            AppendDebugWindow(QStringLiteral("IO: '%1' is outside the program folder").arg(name));
            return std::nullopt;
        }
        relative = full.mid(root.size() + 1);
    }
    try {
        return paths::confinedReal(root, relative);
    } catch (const vb::VbError& e) {
        AppendDebugWindow(QStringLiteral("IO: ") + e.description());
        return std::nullopt;
    }
}

bool holdsLineBreak(const QString& text) { return text.contains(u'\r') || text.contains(u'\n'); }

// A write that is refused does nothing and is logged (a format procedure's
// errors show nowhere else); the script goes on.
void noteRefusedWrite(const QString& why) { DebugLogAlways(QStringLiteral("IO: ") + why); }

// The file a script may write; nothing when it is refused.
std::optional<QString> writeTarget(const QString& name)
{
    try {
        return scriptwrites::target(name);
    } catch (const vb::VbError& e) {
        noteRefusedWrite(e.description());
        return std::nullopt;
    }
}

void noteFailedWrite(const QString& path, const QString& why)
{
    AppendDebugWindow(QStringLiteral("IO: cannot write '%1' (%2); the old file is kept").arg(path, why));
}

} // namespace

IO::IO() : HostObject(ioClass()) {}

QString IO::ReadFromINI(const QString& section, const QString& key, const QString& file)
{
    const auto path = scriptFile(file);
    return path ? ini::readValue(*path, section, key.toLower(), MaxIniValue) : QString();
}

void IO::WriteToINI(const QString& section, const QString& key, const QString& value, const QString& file)
{
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value)) {
        noteRefusedWrite(QStringLiteral("WriteToINI takes no line break in a section, key or value: '%1'").arg(file));
        return;
    }
    const auto path = writeTarget(file);
    QString why;
    if (path && !ini::writeValue(*path, section, key.toUpper(), value, &why))
        noteFailedWrite(*path, why);
}

QString IO::OpenText(const QString& path)
{
    const auto file = scriptFile(path);
    return file ? textfile::read(*file, nullptr, textfile::MaxReadBytes, textfile::Reach::Checked).value_or(QString())
                : QString();
}

void IO::SaveText(const QString& text, const QString& path)
{
    const auto file = writeTarget(path);
    QString why;
    if (file && !textfile::replace(*file, (text + QStringLiteral("\r\n")).toUtf8(), &why, textfile::Reach::Checked))
        noteFailedWrite(*file, why);
}
