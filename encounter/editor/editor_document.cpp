/*
 * Reads an editor document as text with no size limit, turning a failed read into VbError 75 with
 * the reason.
 */
#include "encounter/editor/editor_document.h"

#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <limits>

QString ReadEditorDocument(const QString& path)
{
    QString why;
    if (std::optional<QString> text = textfile::read(path, &why, std::numeric_limits<qint64>::max()))
        return *text;
    throw vb::VbError(75, QStringLiteral("Cannot open %1: it %2").arg(QDir::toNativeSeparators(path), why));
}
