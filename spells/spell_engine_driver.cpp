#include "spells/spell_engine_driver.h"

#include "core/config_record.h"
#include "core/text_helpers.h"
#include "designer/designer_object.h"
#include "designer/designer_neighbours.h"
#include "platform/forms/combo_box.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc_classes.h"
#include "scripting/npc_object.h"
#include "scripting/script_engine.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_scripts.h"
#include "spells/class_spell_generation.h"
#include "startup/main_window/qx_main.h"

namespace {

bool takesPart(const ClassSlot& own)
{
    return !own.ClassName.isEmpty() && !vb::Trim(own.SpellListName).isEmpty();
}

// Bonus spells go to the per-day counts of internal and spellbook casters
// and to the known counts of deity casters, replacing the last bonus given.
void applyBonusSpells(ClassSlot& own)
{
    const QString source = own.SpellSource.toLower();
    const bool perDay = source == u"internal" || source == u"spellbook";
    if (!perDay && source != u"deity")
        return;
    for (int level = 0; level <= Config.MaxSpellLevel; ++level) {
        SpellLevelSlot& counts = spellLevelAt(own, level);
        if ((perDay ? counts.PerDayTotal : counts.KnownTotal) < 0)
            continue;
        const int bonus = BonusSpellsFromAbility(npc::GetStat(own.PrimaryStat), level);
        vb::Integer& count = perDay ? counts.NewPerDay : counts.NewKnown;
        count = vb::checkedInteger(static_cast<long long>(count) + bonus - counts.AbilityBonus);
        counts.AbilityBonus = vb::checkedInteger(bonus);
    }
}

QString traitKind(int slot)
{
    if (slot <= 3)
        return QStringLiteral("Class");
    if (slot <= 7)
        return QStringLiteral("Prestige Class");
    if (slot == 10)
        return QStringLiteral("Race");
    return {}; // paragon and bloodline have no trait script
}

QString selectedRace()
{
    QXMain* window = QXMain::instance();
    auto* races = window ? window->findControl<forms::ComboBox>(QStringLiteral("cboRaceSelection")) : nullptr;
    return races ? races->Text() : QString();
}

QString traitName(int slot, const ClassSlot& own)
{
    return slot == 10 ? selectedRace() : own.ClassName;
}

// The key of the slot's ready-made picks: the script's base name, empty
// without a script, and "SpellSelection".
QString selectionKey(int slot, const ClassSlot& own)
{
    QString base;
    if (const QString kind = traitKind(slot); !kind.isEmpty()) {
        const QString script = GetTraitScriptName(traitName(slot, own), kind);
        if (script != u"None")
            base = script.section(u'.', 0, 0);
    }
    return base + QStringLiteral("SpellSelection");
}

void generate(int slot, int level)
{
    ClassSlot& own = classSlotAt(slot);
    if (own.NoSpellGeneration == 0)
        GenerateClassSpells(slot, selectionKey(slot, own), level);
}

} // namespace

bool CanCastLevel(int level, int score)
{
    return score > 9 && score - 10 >= level;
}

int BonusSpellsFromAbility(int score, int level)
{
    if (vb::lowerTrim(TagValue(Config.SettingOptions, QStringLiteral("SA"))) == u"ae") {
        const int l = level == 0 ? 1 : level;
        return score > 2 * l + 10 ? (score - 2 * l - 2) / 8 : 0;
    }
    if (level < 1 || score < 10)
        return 0;
    const int bonus = (score - 10 - 2 * level) / 8 + 1;
    return score - 10 - 2 * level < 0 || bonus < 1 ? 0 : bonus;
}

void RT_SpellGenEngine(int slot, int level)
{
    ClassSlot& own = classSlotAt(slot);
    if (!takesPart(own))
        return;
    applyBonusSpells(own);
    generate(slot, level);
}

void SpellGenEngine()
{
    for (int slot = 0; slot < ClassSlotCount; ++slot) {
        ClassSlot& own = classSlotAt(slot);
        if (!takesPart(own))
            continue;
        applyBonusSpells(own);
        vbs::Engine& engine = ScriptEngine();
        engine.setLanguage(QStringLiteral("VBScript"));
        engine.reset();
        engine.addObject(QStringLiteral("NPC"), NPCRef());
        if (designerNeighbours().Weapons)
            engine.addObject(QStringLiteral("Weapons"), designerNeighbours().Weapons());
        engine.addObject(QStringLiteral("Designer"), DesignerRef());
        if (const QString kind = traitKind(slot); !kind.isEmpty())
            LoadTraitScript(traitName(slot, own), kind);
        generate(slot, 0);
    }
}
