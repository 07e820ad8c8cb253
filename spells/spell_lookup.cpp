#include "spells/spell_lookup.h"

#include "core/text_helpers.h"
#include "spells/spell_tables.h"

#include <QHash>

namespace {

// Indexes by case-folded field. Built again when the list is another one or
// has another size; the records found are checked against the list, and a
// name missed is searched for, so a list changed in place is never answered
// wrongly.
class SpellIndex {
public:
    explicit SpellIndex(QString SpellTableEntry::*field) : field_(field) {}

    std::vector<int> find(const QString& name)
    {
        if (SpellTable.data() != data_ || SpellTable.size() != size_)
            rebuild();
        std::vector<int> found;
        if (lookUp(name, found))
            return found;
        rebuild();
        found.clear();
        lookUp(name, found);
        return found;
    }

private:
    // False when the index no longer fits the list.
    bool lookUp(const QString& name, std::vector<int>& found) const
    {
        const auto it = byKey_.constFind(name.toCaseFolded());
        if (it == byKey_.constEnd()) {
            for (const SpellTableEntry& record : SpellTable) {
                if (SameIgnoringCase(record.*field_, name))
                    return false;
            }
            return true;
        }
        for (int i : *it) {
            if (!SameIgnoringCase(SpellTable[i].*field_, name))
                return false;
            found.push_back(i);
        }
        return true;
    }

    void rebuild()
    {
        byKey_.clear();
        for (std::size_t i = 0; i < SpellTable.size(); ++i)
            byKey_[(SpellTable[i].*field_).toCaseFolded()].push_back(static_cast<int>(i));
        data_ = SpellTable.data();
        size_ = SpellTable.size();
    }

    QString SpellTableEntry::*field_;
    QHash<QString, std::vector<int>> byKey_;
    const SpellTableEntry* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace

std::vector<int> SpellsNamed(const QString& name)
{
    static SpellIndex index(&SpellTableEntry::SpellName);
    return index.find(name);
}

std::vector<int> SpellsShownAs(const QString& name)
{
    static SpellIndex index(&SpellTableEntry::DisplayName);
    return index.find(name);
}
