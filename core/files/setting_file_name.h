#pragma once
// What a setting file is: one test for the setting listing and for the files
// scripts and update packages may not replace, so that no name can be a
// setting file for one and not for the other.
#include <QString>

namespace paths {

// The pattern the setting listing lists (matchingFiles).
inline const QString SettingFilePattern = QStringLiteral("*_Setting.cfg");

// True when fileName is a setting file's name: it meets SettingFilePattern as
// the listing's match does, so a long s ("ſ") is an "s".
bool isSettingFileName(const QString& fileName);

} // namespace paths
