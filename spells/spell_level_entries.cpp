#include "spells/spell_level_entries.h"

#include "core/held_texts.h"
#include "platform/vb/same_lower.h"

#include <QHash>
#include <map>
#include <utility>

namespace {

// The answers and what they were worked out from: each entry's name and tag
// (two texts an entry) and level.
struct KeptLevels {
    HeldTexts texts;
    std::vector<vb::Integer> entryLevels;
    std::map<std::pair<int, bool>, std::vector<LevelEntry>> levels;

    bool fits(const std::vector<SpellListEntry>& list) const
    {
        if (list.size() != entryLevels.size())
            return false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].SpellLevel != entryLevels[i] || !texts.unchanged(2 * i, list[i].SpellName)
                || !texts.unchanged(2 * i + 1, list[i].Tag))
                return false;
        }
        return true;
    }

    void keepShapeOf(const std::vector<SpellListEntry>& list)
    {
        texts.clear();
        entryLevels.clear();
        for (const SpellListEntry& entry : list) {
            texts.hold(entry.SpellName);
            texts.hold(entry.Tag);
            entryLevels.push_back(entry.SpellLevel);
        }
        levels.clear();
    }
};

std::vector<LevelEntry> workOut(const std::vector<SpellListEntry>& list, int level, bool withDomain)
{
    static const QString domain = QStringLiteral("domain");
    std::vector<LevelEntry> found;
    std::vector<std::size_t> nameOf;   // of each entry found, the number of its name
    std::vector<std::size_t> lastOfName;
    QHash<QString, std::size_t> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const SpellListEntry& entry = list[i];
        if (entry.SpellLevel != level || (!withDomain && vb::sameLower(entry.Tag, domain)))
            continue;
        auto name = names.constFind(entry.SpellName);
        if (name == names.constEnd()) {
            name = names.insert(entry.SpellName, lastOfName.size());
            lastOfName.push_back(i);
        }
        found.push_back({i, i});
        nameOf.push_back(*name);
    }
    // The last entry of a name is never before the level's first one.
    for (std::size_t i = found.empty() ? list.size() : found.front().entry; i < list.size(); ++i) {
        if (const auto name = names.constFind(list[i].SpellName); name != names.constEnd())
            lastOfName[*name] = i;
    }
    for (std::size_t k = 0; k < found.size(); ++k)
        found[k].rarityFrom = lastOfName[nameOf[k]];
    return found;
}

} // namespace

const std::vector<LevelEntry>& SpellLevelEntries(const std::vector<SpellListEntry>& list, int level, bool withDomain)
{
    static KeptLevels kept;
    if (!kept.fits(list))
        kept.keepShapeOf(list);
    const std::pair<int, bool> key{level, withDomain};
    auto it = kept.levels.find(key);
    if (it == kept.levels.end())
        it = kept.levels.emplace(key, workOut(list, level, withDomain)).first;
    return it->second;
}
