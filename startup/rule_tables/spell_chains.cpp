#include "startup/rule_tables/spell_chains.h"

#include "startup/rule_tables/load_failure.h"
#include "startup/rule_tables/rule_file.h"
#include "core/files/paths.h"
#include "platform/vb/vb_error.h"

#include <QFileInfo>

std::vector<SpellChain> SpellChains(1, SpellChain { {}, { StringPair {} } });

namespace {
// The links of a ":"-list of key|value entries; an entry without "|" is logged
// and kept with an empty value.
std::vector<StringPair> parseLinks(const QString& list, const QString& fileName, int line)
{
    std::vector<StringPair> links;
    for (const QString& part : list.split(u':')) {
        if (vb::Trim(part).isEmpty())
            continue;
        if (!part.contains(u'|'))
            LogBrokenRecord(fileName, line, QStringLiteral("has the link \"%1\" without \"|\"").arg(vb::Trim(part)));
        const QStringList pieces = part.split(u'|');
        links.push_back({ vb::Trim(pieces.value(0)), vb::Trim(pieces.value(1)) });
    }
    if (links.empty())
        links.push_back({});
    return links;
}

void loadChainFile(const QString& fileName)
{
    try {
        FieldReader reader(ReadRuleFile(fileName));
        int read = 0;
        while (auto record = reader.next(2)) {
            if (const QString fault = RecordFault(*record); !fault.isEmpty())
                LogBrokenRecord(fileName, record->line, fault);
            else if (vb::Trim(record->text(0)).isEmpty())
                LogBrokenRecord(fileName, record->line, QStringLiteral("names no chain"));
            SpellChain chain { record->text(0), parseLinks(record->text(1), fileName, record->line) };
            if (SpellChains.size() == 1 && vb::Trim(SpellChains.front().Name).isEmpty())
                SpellChains.front() = std::move(chain);
            else
                SpellChains.push_back(std::move(chain));
            ++read;
        }
        if (read == 0)
            LogNoRecords(fileName);
    } catch (const vb::VbError& e) {
        LogLoadFailure(fileName, e.description());
    }
}
} // namespace

void ResetSpellChains() { SpellChains.assign(1, SpellChain { {}, { StringPair {} } }); }

void LoadSpellChains()
{
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), QStringLiteral("*SpellChain.txt")))
        loadChainFile(QFileInfo(path).fileName());
}
