#include "startup/rule_tables/feat_selection.h"

#include "startup/rule_tables/load_failure.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_rules.h"

#include <QFileInfo>
#include <QStringList>

std::vector<FSAEntry> LoadedFSA(1);
std::vector<FSAEntry> FSA(1);

void LoadFSA()
{
    const QString fileName = QStringLiteral("FeatSelection.txt");
    LoadedFSA.assign(1, FSAEntry {});
    const QString path = paths::ruleFile(fileName);
    if (!QFileInfo::exists(path))
        return;
    QString why;
    const auto lines = textfile::readLines(path, &why);
    if (!lines) {
        LogIfRefused(fileName, QStringLiteral("the file ") + why);
        return;
    }
    std::size_t index = 0;
    for (const QString& line : *lines) {
        // While entry 0 has no feat, each line is stored over it.
        if (vb::Trim(LoadedFSA.front().FeatID).isEmpty())
            index = 0;
        else
            LoadedFSA.resize(index + 1);
        if (vb::Trim(line).isEmpty())
            continue;
        // A field the line lacks is not stored.
        const QStringList fields = line.split(u':');
        FSAEntry& entry = LoadedFSA[index];
        QString* targets[] = { &entry.ClassName, &entry.RaceName, &entry.Spare, &entry.ListKind, &entry.Rarity, &entry.FeatID };
        for (int i = 0; i < 6 && i < fields.size(); ++i)
            *targets[i] = fields[i];
        ++index;
    }
}

void RestoreFSA()
{
    FSA.assign(1, FSAEntry {});
    std::size_t j = 0;
    for (const FSAEntry& entry : LoadedFSA) {
        if (vb::Trim(entry.FeatID).isEmpty())
            continue;
        if (vb::Trim(FSA.front().FeatID).isEmpty())
            j = 0;
        else
            FSA.resize(j + 1);
        FSA[j] = entry;
        ++j;
    }
}
