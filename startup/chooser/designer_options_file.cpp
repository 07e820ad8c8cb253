#include "startup/chooser/designer_options_file.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <QFileInfo>

StringPair WindowSize;

namespace {
const QString WidthKey = QStringLiteral("SCREENW:");
const QString HeightKey = QStringLiteral("SCREENH:");

QString filePath() { return paths::inInstall(QStringLiteral("DesignerOptions.cfg")); }

// Replaces the file whole; a failed write leaves the old one.
void writeFile(const QString& width, const QString& height)
{
    QString why;
    if (!textfile::writeLines(filePath(), {WidthKey + width, HeightKey + height}, &why))
        throw vb::VbError(75, QStringLiteral("Path/File access error: %1 (%2)").arg(filePath(), why));
}

int pixels(const QString& text, int fallback)
{
    const std::optional<double> number = vb::parseNumber(text);
    if (!number || *number != vb::roundHalfEven(*number) || *number < 1 || *number > 32767)
        return fallback;
    return static_cast<int>(*number);
}
} // namespace

void LoadDesignerOptionsFile()
{
    if (!QFileInfo(filePath()).isFile())
        writeFile(QString::number(DefaultWindowWidth), QString::number(DefaultWindowHeight));
    ReadDesignerOptionsFile();
    if (DefaultWindowSize())
        SaveWindowSize();
}

void ReadDesignerOptionsFile()
{
    const std::optional<QStringList> lines = textfile::readLines(filePath());
    if (!lines)
        throw vb::VbError(53, QStringLiteral("File not found: ") + filePath());
    for (const QString& line : *lines) {
        if (vb::Trim(line).isEmpty())
            continue;
        WindowSize.Text2 = GetKeyedValue(line, HeightKey, WindowSize.Text2);
        WindowSize.Text1 = GetKeyedValue(line, WidthKey, WindowSize.Text1);
    }
}

QString GetKeyedValue(const QString& line, const QString& key, const QString& current)
{
    const QString trimmedKey = vb::Trim(key);
    const QStringList items = (line + u'\t').split(u'\t');
    for (const QString& item : items) {
        if (vb::Trim(item).isEmpty() || !item.contains(trimmedKey))
            continue;
        return vb::Trim(vb::Trim(item).remove(trimmedKey));
    }
    return current;
}

bool DefaultWindowSize()
{
    bool filled = false;
    if (WindowSize.Text2.isEmpty()) {
        WindowSize.Text2 = QString::number(DefaultWindowHeight);
        filled = true;
    }
    if (WindowSize.Text1.isEmpty()) {
        WindowSize.Text1 = QString::number(DefaultWindowWidth);
        filled = true;
    }
    return filled;
}

void SaveWindowSize() { writeFile(WindowSize.Text1, WindowSize.Text2); }

int windowWidthPixels() { return pixels(WindowSize.Text1, DefaultWindowWidth); }
int windowHeightPixels() { return pixels(WindowSize.Text2, DefaultWindowHeight); }
