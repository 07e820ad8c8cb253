#include "core/files/setting_file_name.h"

#include "core/files/paths.h"

#include <QRegularExpression>

namespace paths {

bool isSettingFileName(const QString& fileName)
{
    thread_local const QRegularExpression settingName(
        QRegularExpression::wildcardToRegularExpression(QStringLiteral("*_Setting.cfg"),
                                                        QRegularExpression::UnanchoredWildcardConversion)
            .prepend(u'^')
            .append(u'$'),
        QRegularExpression::CaseInsensitiveOption);
    return settingName.match(fileName).hasMatch();
}

QStringList settingFilesIn(const QString& folder)
{
    QStringList files = matchingFiles(folder, QStringLiteral("*"));
    files.removeIf([&](const QString& file) { return !isSettingFileName(file.mid(folder.size() + 1)); });
    return files;
}

} // namespace paths
