#include "startup/rule_tables/spell_chains.h"

#include "startup/rule_tables/load_failure.h"
#include "startup/rule_tables/rule_file.h"
#include "core/files/paths.h"
#include "platform/vb/vb_error.h"

#include <QFileInfo>

std::vector<SpellChain> SpellChains(1, SpellChain { {}, { StringPair {} } });

namespace {
// The links of a ":"-list of key|value entries; an entry without "|" has an
// empty value.
std::vector<StringPair> parseLinks(const QString& list)
{
    std::vector<StringPair> links;
    for (const QString& part : list.split(u':')) {
        if (vb::Trim(part).isEmpty())
            continue;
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
        while (auto record = reader.next(2)) {
            SpellChain chain { record->text(0), parseLinks(record->text(1)) };
            if (SpellChains.size() == 1 && vb::Trim(SpellChains.front().Name).isEmpty())
                SpellChains.front() = std::move(chain);
            else
                SpellChains.push_back(std::move(chain));
        }
    } catch (const vb::VbError& e) {
        LogIfRefused(fileName, e.description());
    }
}
} // namespace

void ResetSpellChains() { SpellChains.assign(1, SpellChain { {}, { StringPair {} } }); }

void LoadSpellChains()
{
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), QStringLiteral("*SpellChain.txt")))
        loadChainFile(QFileInfo(path).fileName());
}
