/*
 * Tests a file name against SettingFilePattern through filePattern, compiling that pattern once
 * per thread.
 */
#include "core/files/setting_file_name.h"

#include "core/files/paths.h"

namespace paths {

bool isSettingFileName(const QString& fileName)
{
    thread_local const QRegularExpression settingName = filePattern(SettingFilePattern);
    return settingName.match(fileName).hasMatch();
}

} // namespace paths
