#include "spells/spell_factor_steps.h"

#include "core/held_texts.h"
#include "core/text_helpers.h"
#include "designer/spells/spell_modifiers.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "spells/spell_tables.h"

#include <QHash>
#include <algorithm>

namespace {

bool isFactor(const SpellFactor& factor) { return factor.Kind == u"Factor"; }

// Each text an answer depends on, in order: of each factor its kind, subject
// and descriptor; of each spell record its name, school and tags.
template <class Visit>
void visitTexts(Visit visit)
{
    for (const SpellFactor& f : SpellFactors) {
        visit(f.Kind);
        visit(f.Subject);
        visit(f.Descriptor);
    }
    for (const SpellTableEntry& s : SpellTable) {
        visit(s.SpellName);
        visit(s.Descriptor);
        visit(s.Tags);
    }
}

// The answers by spell name, and the tables they were worked out from.
struct Kept {
    std::size_t factors = 0;
    std::size_t spells = 0;
    HeldTexts texts;
    QHash<QString, int> byName;

    void check()
    {
        bool same = factors == SpellFactors.size() && spells == SpellTable.size();
        std::size_t i = 0;
        if (same)
            visitTexts([&](const QString& text) { same = same && texts.unchanged(i++, text); });
        if (same)
            return;
        factors = SpellFactors.size();
        spells = SpellTable.size();
        texts.clear();
        visitTexts([&](const QString& text) { texts.hold(text); });
        byName.clear();
    }
};

Kept& kept()
{
    static Kept answers;
    return answers;
}

} // namespace

int SteppingFactor(const QString& spell)
{
    if (!KeptSteppingFactors::anyFactor())
        return -1;
    int stepping = -1;
    for (const int i : SpellTableMatches(SpellTable, spell)) {
        const SpellTableEntry& record = SpellTable[i];
        if (!SameIgnoringCase(record.SpellName, spell))
            continue;
        for (std::size_t f = 0; f < SpellFactors.size(); ++f) {
            const SpellFactor& factor = SpellFactors[f];
            if (!isFactor(factor))
                continue;
            if (SameIgnoringCase(factor.Subject, spell) || SameIgnoringCase(factor.Subject, record.Descriptor)
                || LowerContains(record.Tags, factor.Descriptor))
                stepping = static_cast<int>(f);
        }
    }
    return stepping;
}

bool KeptSteppingFactors::anyFactor() { return std::any_of(SpellFactors.begin(), SpellFactors.end(), isFactor); }

KeptSteppingFactors::KeptSteppingFactors()
    : any_(anyFactor())
{
    if (any_)
        kept().check();
}

int KeptSteppingFactors::of(const QString& spell) const
{
    if (!any_)
        return -1;
    QHash<QString, int>& byName = kept().byName;
    auto it = byName.constFind(spell);
    if (it == byName.constEnd())
        it = byName.insert(spell, SteppingFactor(spell));
    return *it;
}
