#include "core/files/paths.h"

#include "core/config_record.h"
#include "core/files/file_stamp.h"
#include "core/files/real_path.h"
#include "core/files/system_name.h"
#include "core/held_for_run.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <mutex>

namespace paths {

namespace {
QString& installOverride()
{
    static QString folder;
    return folder;
}

QStringList components(const QString& name)
{
    QString n = name;
    n.replace(u'\\', u'/');
    return n.split(u'/', Qt::SkipEmptyParts);
}
} // namespace

QString installFolder()
{
    if (!installOverride().isEmpty())
        return installOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setInstallFolder(const QString& folder) { installOverride() = QDir::cleanPath(folder); }

namespace {
struct Resolved {
    QString path;
    std::optional<filestamp::Stamp> stamp; // of the last component, when it is on disk
    bool throughLink = false;              // a component below the base is a symbolic link
};

Resolved resolveOnDisk(const QString& baseFolder, const QString& relativeName)
{
    // One look at each component on disk tells whether it exists, whether it is a folder and whether it is a link.
    // The base folder needs none: below a base that is missing or no folder, nothing is found either.
    QString current = QDir::cleanPath(baseFolder);
    bool onDisk = !current.isEmpty();
    bool throughLink = false;
    std::optional<filestamp::Stamp> last;
    for (const QString& part : components(relativeName)) {
        if (part == u".")
            continue;
        QString next = current + u'/' + part;
        std::optional<filestamp::Stamp> stamp;
        bool link = false;
        if (onDisk) {
            stamp = filestamp::ofEntry(next, link);
            if (!stamp && !link && part != u"..") {
                const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString& entry : entries) {
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        next = current + u'/' + entry;
                        stamp = filestamp::ofEntry(next, link);
                        break;
                    }
                }
            }
        }
        current = next;
        last = stamp;
        throughLink = throughLink || link;
        onDisk = stamp && stamp->folder;
    }
    return {QDir::cleanPath(current), last, throughLink};
}
} // namespace

QString resolve(const QString& baseFolder, const QString& relativeName)
{
    return resolveOnDisk(baseFolder, relativeName).path;
}

QString inInstall(const QString& relativeName) { return resolve(installFolder(), relativeName); }

namespace {
// What a run looked up in its rules folder: the folder for one install folder
// and setting, the names found in it, and its listings by pattern.
struct RulesFolderAnswers {
    bool known = false;
    QString install;
    QString setting;
    QString folder;
    QHash<QString, QString> files;
    QHash<QString, QStringList> listings;
};

HeldForRun<RulesFolderAnswers>& heldRulesFolder()
{
    thread_local HeldForRun<RulesFolderAnswers> held;
    return held;
}
} // namespace

RulesFolderHeld::RulesFolderHeld() { heldRulesFolder().hold(); }

RulesFolderHeld::~RulesFolderHeld() { heldRulesFolder().release(); }

QString rulesFolder()
{
    const QString install = installFolder();
    RulesFolderAnswers* held = heldRulesFolder().answers();
    if (!held)
        return confined(install, Config.RulesFolder);
    if (!held->known || held->install != install || held->setting != Config.RulesFolder)
        *held = RulesFolderAnswers{true, install, Config.RulesFolder, confined(install, Config.RulesFolder), {}, {}};
    return held->folder;
}

QString ruleFile(const QString& name) { return resolve(rulesFolder(), name); }

QRegularExpression filePattern(const QString& pattern)
{
    return QRegularExpression(
        QRegularExpression::wildcardToRegularExpression(pattern, QRegularExpression::UnanchoredWildcardConversion)
            .prepend(u'^')
            .append(u'$'),
        QRegularExpression::CaseInsensitiveOption);
}

namespace {

QStringList listMatchingFiles(const QString& folder, const QString& pattern)
{
    const QRegularExpression re = filePattern(pattern);
    QStringList names;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (re.match(entry).hasMatch())
            names << entry;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    QStringList result;
    for (const QString& n : names)
        result << folder + u'/' + n;
    return result;
}

// Listings already made, by folder and pattern: the rule families are listed
// again on every run. A listing is used again while its folder keeps a settled
// stamp (adding, removing or renaming a file changes it).
class ListingCache {
public:
    QStringList matching(const QString& folder, const QString& pattern)
    {
        const auto stamp = filestamp::of(folder);
        if (!stamp || !stamp->folder)
            return listMatchingFiles(folder, pattern);
        const QString key = folder + u'\n' + pattern;
        {
            const std::lock_guard<std::mutex> hold(lock_);
            const auto it = listings_.constFind(key);
            if (it != listings_.constEnd() && it->stamp == *stamp)
                return it->files;
        }
        QStringList files = listMatchingFiles(folder, pattern);
        if (filestamp::settled(*stamp)) {
            const std::lock_guard<std::mutex> hold(lock_);
            if (listings_.size() >= MaxListings)
                listings_.clear();
            listings_.insert(key, Listing{*stamp, files});
        }
        return files;
    }

private:
    static constexpr qsizetype MaxListings = 500;
    struct Listing {
        filestamp::Stamp stamp;
        QStringList files;
    };
    std::mutex lock_;
    QHash<QString, Listing> listings_;
};

} // namespace

QStringList matchingFiles(const QString& folder, const QString& pattern)
{
    static ListingCache cache;
    return cache.matching(folder, pattern);
}

QStringList rulesFolderFiles(const QString& pattern)
{
    const QString folder = rulesFolder();
    RulesFolderAnswers* held = heldRulesFolder().answers();
    if (!held)
        return matchingFiles(folder, pattern);
    if (const auto it = held->listings.constFind(pattern); it != held->listings.constEnd())
        return *it;
    return *held->listings.insert(pattern, matchingFiles(folder, pattern));
}

QStringList ruleFamily(const QString& baseName, const QString& familyPattern)
{
    QStringList result;
    const QString base = ruleFile(baseName);
    if (QFileInfo(base).isFile())
        result << base;
    for (const QString& f : matchingFiles(rulesFolder(), familyPattern)) {
        if (!result.contains(f))
            result << f;
    }
    return result;
}

namespace {
// True when the resolved name really lies in folder, and a folder of the
// install folder ("statblocks", the rules folder) really in that. Links are
// followed only where there are some.
bool staysInside(const Resolved& resolved, const QString& folder)
{
    const QString install = installFolder();
    if (folder.startsWith(install + u'/') && linkBelow(install, folder)
        && !realPathWithin(realPath(folder), realPath(install)))
        return false;
    return !resolved.throughLink || realPathWithin(realPath(resolved.path), realPath(folder));
}
} // namespace

QString confined(const QString& folder, const QString& name)
{
    // A run looks a name up in its rules folder once; only names found on disk are kept.
    RulesFolderAnswers* held = heldRulesFolder().answers();
    const bool inRulesFolder = held && held->known && folder == held->folder;
    if (inRulesFolder) {
        if (const auto it = held->files.constFind(name); it != held->files.constEnd())
            return *it;
    }
    if (!systemName(name)) {
        QString shown = name;
        throw vb::VbError(52, QStringLiteral("Bad file name or number: '%1' holds what no file name can")
                                  .arg(shown.replace(QChar(u'\0'), QLatin1String("\\0"))));
    }
    // A leading backslash is the VB way of writing a relative name; "/" and drive letters are absolute.
    const bool absolute = name.startsWith(u'/') || (name.size() > 1 && name[1] == u':');
    bool escapes = absolute;
    for (const QString& part : components(name)) {
        if (part == u"..")
            escapes = true;
    }
    if (escapes)
        throw vb::VbError(75, QStringLiteral("Path/File access error: '%1' leaves its folder").arg(name));
    const Resolved resolved = resolveOnDisk(folder, name);
    if (!staysInside(resolved, folder))
        throw vb::VbError(75, QStringLiteral("Path/File access error: '%1' leaves its folder through a link").arg(name));
    if (inRulesFolder && resolved.stamp) {
        held->files.insert(name, resolved.path);
        filestamp::seenInRun(resolved.path, *resolved.stamp);
    }
    return resolved.path;
}

QString confinedReal(const QString& folder, const QString& name)
{
    const QString real = realPath(confined(folder, name));
    const QString install = installFolder();
    if (!realPathWithin(real, realPath(folder))
        || (QDir::cleanPath(folder).startsWith(install + u'/') && !realPathWithin(real, realPath(install))))
        throw vb::VbError(75, QStringLiteral("Path/File access error: '%1' leaves its folder through a link").arg(name));
    return real;
}

} // namespace paths
