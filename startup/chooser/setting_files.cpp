#include "startup/chooser/setting_files.h"

#include "core/config_record.h"
#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/files/setting_file_name.h"
#include "core/files/text_file.h"
#include "core/text_helpers.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The parts of a setting file's first line; none when the file cannot be read
// or has no line.
std::optional<QStringList> firstLineParts(const QString& path)
{
    const std::optional<QStringList> lines = textfile::readLines(path);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    return lines->first().split(u':');
}

QString part(const QStringList& parts, int index) { return index < parts.size() ? vb::Trim(parts[index]) : QString(); }

// The setting a file lists; nothing when it is unreadable, empty or names none.
std::optional<SettingEntry> readEntry(const QString& file)
{
    const std::optional<QStringList> parts = firstLineParts(file);
    if (!parts || part(*parts, 1).isEmpty())
        return std::nullopt;
    return SettingEntry{part(*parts, 1), vb::lowerTrim(part(*parts, 5)) == QStringLiteral("yes")};
}

// A rules folder that leaves the install folder: why it is refused; empty
// when it stays inside.
QString rulesFolderRefusal(const QString& file, const QString& rulesFolder)
{
    try {
        paths::confined(paths::installFolder(), rulesFolder);
    } catch (const vb::VbError&) {
        return QStringLiteral("\"%1\" names the rules folder \"%2\", which leaves the install folder")
            .arg(QFileInfo(file).fileName(), rulesFolder);
    }
    return {};
}
} // namespace

QStringList settingFiles() { return paths::matchingFiles(paths::installFolder(), paths::SettingFilePattern); }

QStringList copyFirstRunSettings()
{
    QStringList copied;
    if (!settingFiles().isEmpty())
        return copied;
    const QString source = paths::inInstall(QStringLiteral("ConfigFiles"));
    for (const QString& file : paths::matchingFiles(source, paths::SettingFilePattern)) {
        const QFileInfo info(file);
        if (info.isDir())
            continue;
        if (QFile::copy(file, paths::installFolder() + u'/' + info.fileName()))
            copied << info.fileName();
    }
    return copied;
}

std::vector<SettingEntry> listSettings()
{
    std::vector<SettingEntry> settings;
    for (const QString& file : settingFiles()) {
        if (const std::optional<SettingEntry> entry = readEntry(file))
            settings.push_back(*entry);
    }
    return settings;
}

QString defaultSetting(const std::vector<SettingEntry>& settings)
{
    QString name;
    for (const SettingEntry& s : settings) {
        if (s.isDefault)
            name = s.name;
    }
    return name;
}

int maxSpellLevelFrom(const QString& settingOptions)
{
    const QString value = vb::Trim(TagValue(settingOptions, QStringLiteral("MaxSL")));
    if (value.isEmpty() || !vb::IsNumeric(value))
        return 9;
    return vb::CInt(value);
}

void applySetting(const QString& name)
{
    for (const QString& file : settingFiles()) {
        const std::optional<QStringList> parts = firstLineParts(file);
        if (!parts || vb::lowerTrim(part(*parts, 1)) != vb::lowerTrim(name))
            continue;
        if (const QString why = rulesFolderRefusal(file, part(*parts, 2)); !why.isEmpty()) {
            DebugLogAlways(why);
            continue;
        }
        int maxSpellLevel = 0;
        try {
            maxSpellLevel = maxSpellLevelFrom(part(*parts, 6));
        } catch (const vb::VbError& e) { // CInt overflows past the 16-bit range
            DebugLogAlways(QStringLiteral("\"%1\": %2").arg(QFileInfo(file).fileName(), e.description()));
            continue;
        }
        Config.GameSystem = part(*parts, 1);
        Config.RulesFolder = part(*parts, 2);
        Config.SettingName = part(*parts, 1);
        Config.GameMode = part(*parts, 3);
        Config.DefaultStatBlock = part(*parts, 4);
        Config.SettingOptions = part(*parts, 6);
        Config.MaxSpellLevel = static_cast<vb::Integer>(maxSpellLevel);
        return;
    }
}
