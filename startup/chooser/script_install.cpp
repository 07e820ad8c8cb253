#include "startup/chooser/script_install.h"

#include "core/message_box.h"
#include "core/files/checked_folder.h"
#include "core/files/paths.h"
#include "core/files/program_files.h"
#include "core/files/real_path.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"
#include "startup/chooser/batch_copy.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTraitsFile = QStringLiteral("traits.txt");
const QString kInstallerTitle = QStringLiteral("Script Installer");

// Normal (not hidden) file names of folder matching pattern, sorted by name
// ignoring case. A missing folder lists nothing.
QStringList normalFiles(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

[[noreturn]] void fail(int number, const QString& what, const QString& path)
{
    throw vb::VbError(number, QStringLiteral("%1: %2").arg(what, QDir::toNativeSeparators(path)));
}

// The trait catalogue of the rules folder, where it really is; a link out of
// the folder raises VbError 75.
QString traitsCatalogue(const QString& rulesFolder)
{
    return paths::confinedReal(rulesFolder, kTraitsFile);
}

// Appends a record on a line of its own. The file is rewritten whole so that
// it keeps one text encoding.
void appendTraitRecord(const QString& traitsPath, const QString& record)
{
    QString text;
    QString why;
    if (QFileInfo::exists(traitsPath)) {
        const auto current = textfile::read(traitsPath, &why, textfile::MaxReadBytes, textfile::Reach::Checked);
        if (!current)
            fail(75, QStringLiteral("Cannot read the trait catalogue, which %1").arg(why), traitsPath);
        text = *current;
    }
    if (!textfile::write(traitsPath, text + QStringLiteral("\r\n") + record + QStringLiteral("\r\n"), &why,
                         textfile::Reach::Checked))
        fail(75, QStringLiteral("Cannot write the trait catalogue (%1); the old file is kept").arg(why), traitsPath);
}

// The file a package's script name really leads to in the rules folder; a
// name or link that leaves it, and the program's own files, raise VbError 75,
// a name no file can have VbError 52.
QString scriptTarget(const QString& scriptName, const QString& rulesFolder)
{
    const QString script = paths::confinedReal(rulesFolder, scriptName);
    if (paths::isProgramFile(script))
        fail(75,
             QStringLiteral("An update package may not replace the program or a file it reads for itself: its "
                            "settings, plug-ins, libraries, update packages or bundled rules"),
             script);
    return script;
}

// A name of the work folder as the user sees it ("scripts\orc.vbs").
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(QDir(paths::realPath(paths::installFolder())).relativeFilePath(path));
}

QString question(const QString& name, const QString& script)
{
    return QStringLiteral("Would you like to install this script: ") + name
         + (QFileInfo(script).isFile() ? QStringLiteral("\n\nIt replaces:\n  ") : QStringLiteral("\n\nIt adds:\n  "))
         + shown(script);
}

// The script is written first, so that a failed write adds no record that
// the next start would add again; a new script whose record cannot be added
// is taken away again, so that the next start offers it as new.
void install(const QString& package, const QStringList& lines, const QString& script, const QString& rulesFolder)
{
    const QString traits = QFileInfo(script).isFile() ? QString() : traitsCatalogue(rulesFolder);
    QString why;
    if (!textfile::writeLines(script, lines.mid(2), &why, textfile::Reach::Checked))
        fail(75, QStringLiteral("Cannot write the script (%1)").arg(why), script);
    if (!traits.isEmpty()) {
        try {
            appendTraitRecord(traits, lines.at(0));
        } catch (const vb::VbError&) {
            removeChecked(script);
            throw;
        }
    }
    const QFileInfo info(package);
    if (const int error = CheckedFolder(paths::realPath(info.path())).rename(info.fileName(), info.fileName() + QStringLiteral(".Installed")))
        fail(75, QStringLiteral("Cannot mark the update package installed (%1)").arg(qt_error_string(error)), package);
}

// Line 1: the package's trait record (name, kind, script file, ...);
// line 2: ignored; line 3 on: the script's text.
void offerPackage(const QString& package, const QString& rulesFolder)
{
    const auto lines = textfile::readLines(package);
    if (!lines)
        fail(53, QStringLiteral("Cannot read the update package"), package);
    if (lines->size() < 2)
        fail(62, QStringLiteral("The update package has fewer than two lines"), package);
    const QStringList fields = lines->at(0).split(u',');
    if (fields.size() < 3)
        fail(9, QStringLiteral("The update package's first line has fewer than three fields"), package);
    const QString scriptName = vb::Trim(fields[2]);
    const QString script = scriptTarget(scriptName, rulesFolder);
    if (msgbox::show(question(fields[0], script), msgbox::YesNo | msgbox::Question, kInstallerTitle) != msgbox::Yes)
        return;
    // Judged again: a link placed while the question was shown must not carry the write elsewhere.
    if (scriptTarget(scriptName, rulesFolder) != script)
        fail(75, QStringLiteral("The script of the update package now leads elsewhere than asked"), package);
    install(package, *lines, script, rulesFolder);
}

// Rewrites "traits.txt" without its blank and space-only lines.
void compactTraits(const QString& rulesFolder)
{
    const QString path = traitsCatalogue(rulesFolder);
    QString why;
    const auto text = textfile::read(path, &why, textfile::MaxReadBytes, textfile::Reach::Checked);
    if (!text && !QFileInfo::exists(path))
        fail(53, QStringLiteral("File not found"), path);
    if (!text)
        fail(75, QStringLiteral("Cannot read the trait catalogue, which %1").arg(why), path);
    QStringList kept;
    for (const QString& line : textfile::splitLines(*text)) {
        if (!vb::Trim(line).isEmpty())
            kept << line;
    }
    // A catalogue already written this way is left as it is: every start
    // would otherwise write and flush the same text again.
    if (*text == textfile::toCrlf(kept.isEmpty() ? QString() : kept.join(u'\n') + u'\n'))
        return;
    if (!textfile::writeLines(path, kept, &why, textfile::Reach::Checked))
        fail(75, QStringLiteral("Cannot write the trait catalogue (%1); the old file is kept").arg(why), path);
}

} // namespace

bool DirectoryExists(const QString& path) { return QFileInfo::exists(path); }

void NewInstall()
{
    const QString scripts = paths::confined(paths::installFolder(), QStringLiteral("\\scripts"));
    if (!DirectoryExists(scripts) && !QDir().mkpath(scripts))
        fail(75, QStringLiteral("Cannot create the folder"), scripts);
    if (QFileInfo(paths::resolve(scripts, kTraitsFile)).isFile())
        return;
    // The bundled files the folder lacks; a file of that name there is the user's.
    const QString bundled = paths::inInstall(QStringLiteral("\\scriptInstall"));
    std::vector<FileCopy> copies;
    for (const QString& name : normalFiles(bundled, QStringLiteral("*"))) {
        const QString target = paths::resolve(scripts, name);
        const QFileInfo info(target);
        if (!info.exists() && !info.isSymLink())
            copies.push_back({bundled + u'/' + name, target});
    }
    const int failed = copyAllOrStop(copies);
    if (failed >= 0)
        fail(75, QStringLiteral("Cannot copy the bundled rule file"), copies[failed].source);
}

void UpdateScripts()
{
    const QString rules = paths::rulesFolder();
    const QString updates = paths::inInstall(QStringLiteral("\\scriptUpdate"));
    // The listing is taken first, so renaming an installed package leaves the walk alone.
    for (const QString& name : normalFiles(updates, QStringLiteral("*.Update")))
        offerPackage(updates + u'/' + name, rules);
    compactTraits(rules);
}
