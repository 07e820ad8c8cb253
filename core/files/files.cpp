/*
 * Carries out the whole-file read, the one-shot save and the file test declared in files.h on top
 * of textfile and paths, turning each failure into a VB error number. A read tries textfile::read
 * first and looks at the path only after it fails, to choose between empty text, error 76 and
 * error 75. A save shows a message box and returns 0 rather than throwing.
 */
#include "core/files/files.h"

#include "core/message_box.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString ErrorSource = QStringLiteral("Quorvane");

// The VB error a failed open of path stands for.
vb::VbError openError(const QString& path)
{
    // 75 when the folder exists, so the file itself could not be opened; 76 when the folder is
    // missing.
    return vb::VbError(QFileInfo(path).dir().exists() ? 75 : 76);
}

bool isNormalFile(const QFileInfo& info)
{
    return info.isFile() && !info.isHidden();
}

} // namespace

QString ReadWholeFile(const QString& path)
{
    // The read comes first: a file read before answers from what is kept.
    QString why;
    if (std::optional<QString> text = textfile::read(path, &why))
        return *text;
    const QFileInfo info(path);
    if (!info.exists()) {
        if (!info.dir().exists())
            throw vb::VbError(76);
        return {};
    }
    if (info.isDir())
        throw vb::VbError(75);
    const vb::VbError error = openError(path);
    // The reason textfile::read gave is added after the path.
    throw vb::VbError(error.number(), QStringLiteral("%1: '%2' %3").arg(error.description(), path, why));
}

vb::Integer SaveTextFile(const QString& path, const QString& text)
{
    if (textfile::write(path, text + QStringLiteral("\r\n")))
        return vb::True;
    const vb::VbError error = openError(path);
    msgbox::show(error.description(), msgbox::Exclamation,
                 QString::number(error.number()) + QStringLiteral(" - ") + ErrorSource);
    return vb::False;
}

vb::Integer FileExists(const QString& path)
{
    if (path.isEmpty())
        return vb::False;
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Wildcards count only in the last component; the folder part is used as written.
    if (!name.contains(u'*') && !name.contains(u'?'))
        return vb::flag(isNormalFile(info));
    // matchingFiles can return hidden files, so each match is tested again.
    for (const QString& match : paths::matchingFiles(info.path(), name)) {
        if (isNormalFile(QFileInfo(match)))
            return vb::True;
    }
    return vb::False;
}
