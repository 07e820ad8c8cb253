#include "spells/spell_services.h"

#include "scripting/npc/spell_engine_neighbours.h"
#include "spells/spell_choice.h"
#include "spells/spell_engine_driver.h"
#include "spells/spell_tables.h"
#include "spells/spell_text.h"
#include "startup/main_window/debug_console.h"
#include "startup/main_window/main_window_parts.h"

void installSpellServices()
{
    SpellEngineNeighbours& engine = spellEngineNeighbours();
    engine.SpellTable = []() -> const std::vector<SpellTableEntry>& { return SpellTable; };
    engine.CanCastLevel = [](vb::Integer level, vb::Integer score) { return CanCastLevel(level, score); };
    engine.FindClassSpell = [](vb::Integer slot, const QString& spell, vb::Integer mode) {
        return FindClassSpell(slot, spell, mode);
    };
    engine.SpellFitsAlignment = SpellFitsAlignment;
    engine.RT_SpellGenEngine = [](vb::Integer slot, vb::Integer level) { RT_SpellGenEngine(slot, level); };
    engine.ClassHasSpell = [](vb::Integer slot, const QString& spell) {
        return vb::checkedInteger(ClassHasSpell(slot, spell));
    };

    MainWindowParts& parts = mainWindowParts();
    parts.LoadSpellSelections = [](QXMain&) { LoadSpellSelections(); };
    parts.LoadSpellLists = [](QXMain&) { LoadSpellLists(); };
    parts.ResetSpellWorkLists = [](QXMain&) { ResetSpellWorkLists(); };
    SpellWorkListSource() = []() -> const std::vector<SpellListEntry>& { return SpellWorkList; };
}
