#include "spells/spell_selection_index.h"

#include "core/held_texts.h"
#include "platform/vb/same_lower.h"
#include "spells/spell_tables.h"

#include <unordered_map>
#include <vector>

namespace {

// Texts sameLower finds equal give the same key; other texts seldom do.
std::size_t keyOf(const QString& name, const QString& className, const QString& level)
{
    return vb::lowerHash(name) ^ (vb::lowerHash(className) * 0x9E3779B97F4A7C15ULL)
           ^ (vb::lowerHash(level) * 0xC2B2AE3D27D4EB4FULL);
}

class SelectionIndex {
public:
    int last(const QString& name, const QString& className, const QString& level)
    {
        if (!fits())
            rebuild();
        const auto it = byKey_.find(keyOf(name, className, level));
        if (it == byKey_.end())
            return -1;
        for (auto i = it->second.rbegin(); i != it->second.rend(); ++i) {
            const SpellSelection& s = SpellSelections[*i];
            if (vb::sameLower(s.SelectionName, name) && vb::sameLower(s.SelectionClass, className)
                && vb::sameLower(s.SelectionLevel, level))
                return *i;
        }
        return -1;
    }

private:
    bool fits() const
    {
        if (texts_.size() != 3 * SpellSelections.size())
            return false;
        for (std::size_t i = 0; i < SpellSelections.size(); ++i) {
            const SpellSelection& s = SpellSelections[i];
            if (!texts_.unchanged(3 * i, s.SelectionName) || !texts_.unchanged(3 * i + 1, s.SelectionClass)
                || !texts_.unchanged(3 * i + 2, s.SelectionLevel))
                return false;
        }
        return true;
    }

    void rebuild()
    {
        texts_.clear();
        byKey_.clear();
        for (std::size_t i = 0; i < SpellSelections.size(); ++i) {
            const SpellSelection& s = SpellSelections[i];
            texts_.hold(s.SelectionName);
            texts_.hold(s.SelectionClass);
            texts_.hold(s.SelectionLevel);
            byKey_[keyOf(s.SelectionName, s.SelectionClass, s.SelectionLevel)].push_back(static_cast<int>(i));
        }
    }

    HeldTexts texts_;
    std::unordered_map<std::size_t, std::vector<int>> byKey_; // indexes in list order
};

} // namespace

int LastSpellSelection(const QString& selectionName, const QString& className, const QString& level)
{
    static SelectionIndex index;
    return index.last(selectionName, className, level);
}
