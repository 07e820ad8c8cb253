#pragma once
// Steps the spell block's casting kinds share: one casting slot's working
// texts, its per-level counts, the header line, the prepared-spell walk and
// the storage of the slot's texts.
#include "core/class_slot.h"
#include "statblock_writer/writer_run.h"

#include <QString>
#include <functional>

inline const QString CrLf = QStringLiteral("\r\n");

struct CastingSlot {
    CastingSlot(WriterRun& writer, int slot, ClassSlot& own_) : run(writer), index(slot), own(own_) {}

    WriterRun& run;
    int index;
    ClassSlot& own;
    vb::Integer casterLevel = 0;
    QString slotText, oldText, levelText, compact, countList, bookSummary, footnotes;
};

// The counts of one spell level; a level beyond the slot's counts fails (error 9).
const SpellLevelSlot& levelCounts(const ClassSlot& own, int level);

// Spells per day (with the ability's bonus) joined by "/": level 0 starts
// the list, a later level counts while its open count is not -1.
QString perDayCountList(const ClassSlot& own);

// "<b>" class, title "</b> (CL n, +m melee touch, +r ranged touch) ".
QString spellHeaderLine(const CastingSlot& slot, const QString& title);

// The level lines of the prepared spells that pass the test, highest level
// first in levelText and lowest first in compact; only castable levels.
void preparedWalk(CastingSlot& slot, const std::function<bool(const ClassSpell&)>& chosen,
                  const std::function<QString(const ClassSpell&)>& countPart);

// levelText less its final line feed.
void closeLevelText(CastingSlot& slot);

// The footnotes of the slot's spell names, emptied from the list.
void takeFootnotes(CastingSlot& slot);

// The slot's texts into NPCSpells and NPCSpells_Old and its store part into
// ("Detail", "SpellBlock"), after "<br>" unless the record holds no spells yet.
void storeSlotTexts(CastingSlot& slot, const QString& storePart);

// A text added to the store entry after "<br>".
void extendSpellBlockEntry(const QString& text);

// The branches of the prepared casters.
void WriteSpellbookCaster(CastingSlot& slot);
void WriteDeityCaster(CastingSlot& slot);
