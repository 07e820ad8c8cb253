#pragma once
// What a setting file is: one test for the setting listing and for the files
// scripts and update packages may not replace, so that no name can be a
// setting file for one and not for the other.
#include <QString>
#include <QStringList>

namespace paths {

// True when fileName is a setting file's name, "*_Setting.cfg", letter case
// ignored as Qt's caseless match ignores it: a long s ("ſ") is an "s".
bool isSettingFileName(const QString& fileName);

// The setting files of folder, sorted as matchingFiles sorts. Full paths.
QStringList settingFilesIn(const QString& folder);

} // namespace paths
