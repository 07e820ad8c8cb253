#include "scripting/npc/spell_engine_neighbours.h"

#include "equipment/equipment_neighbours.h"
#include "platform/vb/same_lower.h"

#include <unordered_map>

vb::Integer SpellAddFlag = 0;

SpellEngineNeighbours& spellEngineNeighbours()
{
    static SpellEngineNeighbours neighbours;
    return neighbours;
}

const std::vector<SpellTableEntry>& LoadedSpellTable()
{
    return neighbour(spellEngineNeighbours().SpellTable, "SpellTable")();
}

namespace {

struct LowerTrimHash {
    std::size_t operator()(const QString& text) const { return vb::lowerTrimHash(text); }
};
struct SameLowerTrim {
    bool operator()(const QString& a, const QString& b) const { return vb::sameLowerTrim(a, b); }
};

// The spell list's names (compared trimmed, in any case) to their indexes, in
// list order; a name is looked up without making its lower-case text. Built
// again when the table is another one or has another size; a name found is
// checked against the table, and a name missed is searched in the table, so a
// record renamed in place is found by its new name, not its old one. (One
// renamed to a name other records hold joins them when the index is built again.)
class SpellNameIndex {
public:
    const QList<int>* matches(const std::vector<SpellTableEntry>& table, const QString& wanted)
    {
        if (table.data() != data_ || table.size() != size_)
            rebuild(table);
        if (const QList<int>* found = lookUp(table, wanted))
            return found;
        for (const SpellTableEntry& entry : table) {
            if (vb::sameLowerTrim(entry.SpellName, wanted)) {
                rebuild(table);
                return lookUp(table, wanted);
            }
        }
        return nullptr;
    }

private:
    const QList<int>* lookUp(const std::vector<SpellTableEntry>& table, const QString& wanted)
    {
        const auto it = byName_.find(wanted);
        if (it == byName_.end())
            return nullptr;
        for (int i : it->second) {
            if (!vb::sameLowerTrim(table[i].SpellName, wanted)) {
                rebuild(table);
                return lookUp(table, wanted);
            }
        }
        return &it->second;
    }

    void rebuild(const std::vector<SpellTableEntry>& table)
    {
        byName_.clear();
        for (std::size_t i = 0; i < table.size(); ++i)
            byName_[table[i].SpellName].append(static_cast<int>(i));
        data_ = table.data();
        size_ = table.size();
    }

    std::unordered_map<QString, QList<int>, LowerTrimHash, SameLowerTrim> byName_;
    const SpellTableEntry* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace

QList<int> SpellTableMatches(const std::vector<SpellTableEntry>& table, const QString& spell)
{
    static SpellNameIndex index;
    const QList<int>* found = index.matches(table, spell);
    return found ? *found : QList<int>();
}

QList<int> SpellTableMatches(const QString& spell) { return SpellTableMatches(LoadedSpellTable(), spell); }

vb::Integer SpellTableIndex(const QString& spell)
{
    const QList<int> found = SpellTableMatches(spell);
    return found.isEmpty() ? vb::Integer(-1) : vb::checkedInteger(found.first());
}
