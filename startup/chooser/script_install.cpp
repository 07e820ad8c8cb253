#include "startup/chooser/script_install.h"

#include "core/config_record.h"
#include "core/debug_log.h"
#include "core/message_box.h"
#include "core/files/paths.h"
#include "core/files/real_path.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"
#include "startup/chooser/batch_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kTraitsFile = QStringLiteral("traits.txt");
const QString kIncludeScript = QStringLiteral("Traits.vbs");
const QString kInstallerTitle = QStringLiteral("Script Installer");

// The setting's rules folder inside the install folder ("\scripts\" when no
// setting named one). A folder that leaves the install folder is refused.
QString installRulesFolder()
{
    const QString name = vb::Trim(Config.RulesFolder).isEmpty() ? QStringLiteral("\\scripts\\") : Config.RulesFolder;
    return paths::confined(paths::installFolder(), name);
}

// Normal (not hidden) files of folder matching pattern, sorted by name
// ignoring case. A missing folder lists nothing.
QStringList normalFiles(const QString& folder, const QString& pattern)
{
    const QDir dir(folder);
    QStringList files;
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        files << dir.filePath(name);
    return files;
}

[[noreturn]] void fail(int number, const QString& what, const QString& path)
{
    throw vb::VbError(number, QStringLiteral("%1: %2").arg(what, QDir::toNativeSeparators(path)));
}

// Appends a record on a line of its own. The file is rewritten whole so that
// it keeps one text encoding.
void appendTraitRecord(const QString& traitsPath, const QString& record)
{
    QString text;
    QString why;
    if (QFileInfo::exists(traitsPath)) {
        const auto current = textfile::read(traitsPath, &why);
        if (!current)
            fail(75, QStringLiteral("Cannot read the trait catalogue, which %1").arg(why), traitsPath);
        text = *current;
    }
    if (!textfile::write(traitsPath, text + QStringLiteral("\r\n") + record + QStringLiteral("\r\n"), &why))
        fail(75, QStringLiteral("Cannot write the trait catalogue (%1); the old file is kept").arg(why), traitsPath);
}

// The name that marks a package installed.
QString installedName(const QString& package) { return package + QStringLiteral(".Installed"); }

// True when a name is taken on disk, also by a link that leads nowhere.
bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A package is done once its name carries ".Installed".
void markInstalled(const QString& package)
{
    const QString done = installedName(package);
    const QFileInfo info(done);
    if (info.isFile() || info.isSymLink())
        QFile::remove(done);
    if (!QFile::rename(package, done))
        fail(75, QStringLiteral("Cannot mark the update package installed"), package);
}

// Why a package installed now could not be marked installed, so that it would
// be offered (and its script backed up) again at every start; empty when it can.
QString unmarkable(const QString& package)
{
    const QFileInfo done(installedName(package));
    if (done.exists() && !done.isFile() && !done.isSymLink())
        return QStringLiteral("\"%1\", the name that marks it installed, is taken by a folder or special file")
            .arg(done.fileName());
    if (!QFileInfo(done.path()).isWritable())
        return QStringLiteral("its folder cannot be written, so it could not be marked installed");
    return {};
}

// The script file a package may write: a ".vbs" regular file (or a new one)
// inside the rules folder that is not the include script, judged where the
// name really leads. Empty, with reason set, when the package is refused.
QString allowedScript(const QString& scriptName, const QString& rulesFolder, QString& reason)
{
    QString script;
    try {
        script = paths::realPath(paths::confined(rulesFolder, scriptName));
    } catch (const vb::VbError&) {
        reason = QStringLiteral("its script \"%1\" leaves the rules folder").arg(scriptName);
        return {};
    }
    const QFileInfo info(script);
    if (!scriptName.endsWith(QStringLiteral(".vbs"), Qt::CaseInsensitive)
        || !info.fileName().endsWith(QStringLiteral(".vbs"), Qt::CaseInsensitive))
        reason = QStringLiteral("its script \"%1\" is not a \".vbs\" script").arg(scriptName);
    else if (script.compare(paths::realPath(paths::resolve(rulesFolder, kIncludeScript)), Qt::CaseInsensitive) == 0)
        reason = QStringLiteral("its script \"%1\" would replace the include script").arg(scriptName);
    else if (info.exists() && !info.isFile())
        reason = QStringLiteral("its script \"%1\" is not a regular file").arg(scriptName);
    return reason.isEmpty() ? script : QString();
}

// The trait catalogue of the rules folder, where it really is; a link out of
// the folder raises VbError 75.
QString traitsCatalogue(const QString& rulesFolder)
{
    return paths::realPath(paths::confined(rulesFolder, kTraitsFile));
}

// A name of the work folder as the user sees it ("scripts/orc.vbs").
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(QDir(paths::realPath(paths::installFolder())).relativeFilePath(path));
}

// A free name beside file for the copy an update replaces.
QString backupName(const QString& file)
{
    QString backup = file + QStringLiteral(".bak");
    for (int n = 2; taken(backup); ++n)
        backup = file + QStringLiteral(".bak") + QString::number(n);
    return backup;
}

// What a package writes: its script, new or in place of an existing one
// (kept as backup), and for a new script a line of the trait catalogue.
struct PackageWrites {
    QString script;
    QString traits;
    QString backup; // empty for a new script
};

QString question(const QString& name, const PackageWrites& writes)
{
    const QString what = writes.backup.isEmpty()
        ? QStringLiteral("It adds:\n  %1\n  a line in %2").arg(shown(writes.script), shown(writes.traits))
        : QStringLiteral("It replaces:\n  %1 (the old file is kept as %2)").arg(shown(writes.script), shown(writes.backup));
    return QStringLiteral("Would you like to install this script: ") + name + QStringLiteral("\n\n") + what;
}

void install(const QString& package, const QStringList& lines, const PackageWrites& writes)
{
    const QString packageName = QFileInfo(package).fileName();
    QString why;
    if (!writes.backup.isEmpty() && !QFile::copy(writes.script, writes.backup))
        fail(75, QStringLiteral("Cannot keep a copy of the script the update replaces"), writes.script);
    if (!textfile::writeLines(writes.script, lines.mid(2), &why)) {
        if (writes.backup.isEmpty())
            fail(75, QStringLiteral("Cannot write the script (%1)").arg(why), writes.script);
        QFile::remove(writes.backup);
        fail(75, QStringLiteral("Cannot write the script (%1); the old file is kept").arg(why), writes.script);
    }
    if (writes.backup.isEmpty()) {
        appendTraitRecord(writes.traits, lines.at(0));
        DebugLogAlways(QStringLiteral("Loading: Update %1 added %2 and its line in %3")
                           .arg(packageName, shown(writes.script), shown(writes.traits)));
    } else {
        DebugLogAlways(QStringLiteral("Loading: Update %1 replaced %2; the old file is kept as %3")
                           .arg(packageName, shown(writes.script), shown(writes.backup)));
    }
    markInstalled(package);
}

// Line 1: the package's trait record (name, kind, script file, ...);
// line 2: ignored; line 3 on: the script's text. A refused package is
// reported and stays pending.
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
    if (scriptName.isEmpty())
        fail(75, QStringLiteral("The update package names no script file"), package);
    QString reason = unmarkable(package);
    const QString script = reason.isEmpty() ? allowedScript(scriptName, rulesFolder, reason) : QString();
    if (script.isEmpty()) {
        msgbox::show(QStringLiteral("The update package \"%1\" was not installed: %2.")
                         .arg(QDir::toNativeSeparators(package), reason),
                     msgbox::Exclamation, kInstallerTitle);
        return;
    }

    const PackageWrites writes{script, traitsCatalogue(rulesFolder),
                               QFileInfo(script).isFile() ? backupName(script) : QString()};
    if (msgbox::show(question(fields[0], writes), msgbox::YesNo | msgbox::Question, kInstallerTitle) == msgbox::Yes)
        install(package, *lines, writes);
}

// Rewrites "traits.txt" without its blank and space-only lines; a file that
// has none is left alone.
void compactTraits(const QString& rulesFolder)
{
    const QString path = traitsCatalogue(rulesFolder);
    QString why;
    const auto lines = textfile::readLines(path, &why);
    if (!lines && !QFileInfo::exists(path))
        fail(53, QStringLiteral("File not found"), path);
    if (!lines)
        fail(75, QStringLiteral("Cannot read the trait catalogue, which %1").arg(why), path);
    QStringList kept;
    for (const QString& line : *lines) {
        if (!vb::Trim(line).isEmpty())
            kept << line;
    }
    if (kept.size() == lines->size())
        return;
    if (!textfile::writeLines(path, kept, &why))
        fail(75, QStringLiteral("Cannot write the trait catalogue (%1); the old file is kept").arg(why), path);
}

} // namespace

bool DirectoryExists(const QString& path) { return QFileInfo::exists(path); }

void NewInstall()
{
    const QString rules = installRulesFolder();
    if (!DirectoryExists(rules) && !QDir().mkpath(rules))
        fail(75, QStringLiteral("Cannot create the rules folder"), rules);
    if (QFileInfo(paths::resolve(rules, kTraitsFile)).isFile())
        return;
    // The bundled files the rules folder lacks; a file of that name there is the user's.
    std::vector<FileCopy> copies;
    for (const QString& source : normalFiles(paths::inInstall(QStringLiteral("\\scriptInstall")), QStringLiteral("*"))) {
        const QString target = paths::resolve(rules, QFileInfo(source).fileName());
        if (!taken(target))
            copies.push_back({source, target});
    }
    const int failed = copyAllOrStop(copies, [](const FileCopy& copy) {
        DebugLogAlways(QStringLiteral("Loading: Installed %1").arg(QFileInfo(copy.target).fileName()));
    });
    if (failed >= 0)
        fail(75, QStringLiteral("Cannot copy the bundled rule file"), copies[failed].source);
}

void UpdateScripts()
{
    const QString rules = installRulesFolder();
    // The listing is taken first, so renaming an installed package leaves the walk alone.
    for (const QString& package : normalFiles(paths::inInstall(QStringLiteral("\\scriptUpdate")), QStringLiteral("*.Update")))
        offerPackage(package, rules);
    compactTraits(rules);
}
