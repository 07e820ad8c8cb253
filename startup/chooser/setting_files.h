#pragma once
// Campaign-setting files "*_Setting.cfg" (paths::isSettingFileName) of the
// install folder. Only the first line counts, split at ":": 1 name, 2 rules
// folder, 3 mode word, 4 default stat-block format, 5 "yes" for the default
// setting, 6 option tags.
#include <QString>
#include <QStringList>
#include <vector>

struct SettingEntry {
    QString name;
    bool isDefault = false;
};

// The setting files of the install folder in listing order (sorted by name).
QStringList settingFiles();

// First run: when the install folder has no setting file, copies those of
// "ConfigFiles" there. Returns the names copied; a file that cannot be copied is skipped.
QStringList copyFirstRunSettings();

// The settings to list: one entry per readable file whose first line has a name.
std::vector<SettingEntry> listSettings();

// The name to preselect: the last setting marked "yes"; empty when none is.
QString defaultSetting(const std::vector<SettingEntry>& settings);

// Fills Config from the first setting file whose name matches (case-insensitive,
// trimmed); a file that cannot be read is passed over, and with no match Config
// stays as it is. Missing parts of a short first line count as empty. A file
// whose rules folder leaves the install folder or whose MaxSL tag is past the
// 16-bit range is passed over too, with a line in "Debug.log" saying why.
void applySetting(const QString& name);

// The spell-level cap of a setting's option tags: [MaxSL]n[/MaxSL], else 9.
int maxSpellLevelFrom(const QString& settingOptions);
