#include "core/script_objects/ini_file.h"

#include "core/files/text_file.h"

#include <QFileInfo>
#include <QStringList>

namespace ini {

namespace {

bool isSectionLine(const QString& line) { return line.trimmed().startsWith(u'['); }

// The name of a "[name]" line.
QString sectionName(const QString& line)
{
    QString t = line.trimmed().mid(1);
    const qsizetype close = t.indexOf(u']');
    return (close >= 0 ? t.left(close) : t).trimmed();
}

// The key of a "key=value" line; empty for other lines.
QString keyName(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq > 0 ? line.left(eq).trimmed() : QString();
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString unquoted(const QString& value)
{
    QString v = value.trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

// Index of the section's header line, or -1.
qsizetype findSection(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isSectionLine(lines[i]) && same(sectionName(lines[i]), section.trimmed()))
            return i;
    }
    return -1;
}

// One past the section's last line.
qsizetype sectionEnd(const QStringList& lines, qsizetype header)
{
    qsizetype i = header + 1;
    while (i < lines.size() && !isSectionLine(lines[i]))
        ++i;
    return i;
}

} // namespace

QString readValue(const QString& path, const QString& section, const QString& key, int maxLength)
{
    const auto lines = textfile::readLines(path, nullptr, textfile::Reach::Checked);
    if (!lines)
        return QString();
    const qsizetype header = findSection(*lines, section);
    if (header < 0)
        return QString();
    const qsizetype end = sectionEnd(*lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString& line = (*lines)[i];
        if (same(keyName(line), key.trimmed()))
            return unquoted(line.mid(line.indexOf(u'=') + 1)).left(maxLength);
    }
    return QString();
}

bool writeValue(const QString& path, const QString& section, const QString& key, const QString& value, QString* why)
{
    QString readFailure;
    const auto current = textfile::readLines(path, &readFailure, textfile::Reach::Checked);
    if (!current && QFileInfo::exists(path)) {
        if (why)
            *why = QStringLiteral("the file ") + readFailure;
        return false;
    }
    QStringList lines = current.value_or(QStringList());
    const QString entry = key.trimmed() + u'=' + value;
    qsizetype header = findSection(lines, section);
    if (header < 0) {
        lines << u'[' + section.trimmed() + u']';
        header = lines.size() - 1;
    }
    const qsizetype end = sectionEnd(lines, header);
    qsizetype at = -1;
    for (qsizetype i = header + 1; i < end && at < 0; ++i) {
        if (same(keyName(lines[i]), key.trimmed()))
            at = i;
    }
    if (at >= 0) {
        lines[at] = entry;
    } else {
        // After the section's last non-blank line.
        qsizetype insertAt = end;
        while (insertAt > header + 1 && lines[insertAt - 1].trimmed().isEmpty())
            --insertAt;
        lines.insert(insertAt, entry);
    }
    return textfile::writeLines(path, lines, why, textfile::Reach::Checked);
}

} // namespace ini
