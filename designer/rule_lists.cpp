#include "designer/rule_lists.h"

#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"
#include "startup/rule_tables/load_failure.h"

#include <QFileInfo>

std::vector<StringPair> Expressions(1);
std::vector<StringPair> ListBuilders(1);

namespace {

const QString Loading = QStringLiteral("Loading: ");

// A file that cannot be read gives no entries; one the program refuses (a
// FIFO, a file past the size limit) is a load error naming it.
void readEntries(std::vector<StringPair>& table, const QString& path)
{
    DebugLogAlways(Loading + path);
    QString why;
    const auto lines = textfile::readLines(path, &why);
    if (!lines) {
        LogIfRefused(path, QStringLiteral("the file ") + why);
        return;
    }
    for (const QString& line : *lines) {
        if (vb::Trim(line).isEmpty())
            continue;
        const QStringList pieces = line.split(u'=');
        table.push_back({vb::Trim(pieces[0]), pieces.size() > 1 ? vb::Trim(pieces[1]) : QString()});
    }
}

void loadTable(std::vector<StringPair>& table, const QString& fileName, const QString& familyName)
{
    table.clear();
    QString named;
    try {
        named = paths::confined(paths::rulesFolder(), fileName);
        readEntries(table, named);
    } catch (const vb::VbError& e) {
        DebugLogAlways(Loading + paths::ruleFile(fileName));
        LogLoadFailure(fileName, e.description());
    }
    // A named file without entries leaves the blank record 0.
    if (table.empty())
        table.resize(1);
    const QString family = paths::ruleFile(familyName);
    if (family != named && QFileInfo(family).isFile())
        readEntries(table, family);
}

} // namespace

void LoadExpressions(const QString& fileName)
{
    loadTable(Expressions, fileName, QStringLiteral("_expressions.txt"));
    DebugLogAlways(QStringLiteral("Loading: Loaded Exp"));
}

void LoadListBuilder(const QString& fileName)
{
    loadTable(ListBuilders, fileName, QStringLiteral("_listbuilder.txt"));
}

QString GetList(const QString& name, const QString& form)
{
    const bool raw = form.isEmpty() || form == u":";
    QString result;
    QStringList joined;
    for (const StringPair& entry : ListBuilders) {
        if (vb::lowerTrim(entry.Text1) != vb::lowerTrim(name))
            continue;
        if (raw) {
            result = entry.Text2;
            continue;
        }
        for (const QString& piece : entry.Text2.split(u':')) {
            if (!vb::Trim(piece).isEmpty())
                joined << vb::Trim(piece);
        }
        result = joined.join(u',');
    }
    return result;
}

void LoadEquipment()
{
    const QString path = paths::ruleFile(QStringLiteral("_equipment.vbs"));
    if (QFileInfo(path).isFile())
        DebugLogAlways(Loading + path);
    DebugLogAlways(QStringLiteral("Loading: Loaded Exp"));
}
