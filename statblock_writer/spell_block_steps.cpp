#include "statblock_writer/spell_block_steps.h"

#include "core/ability_modifier.h"
#include "core/config_record.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "designer/text_data_store.h"
#include "scripting/npc_classes.h"
#include "spells/spell_engine_driver.h"
#include "spells/spell_text.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_text.h"

const SpellLevelSlot& levelCounts(const ClassSlot& own, int level)
{
    if (level < 0 || static_cast<std::size_t>(level) >= own.SpellSlots.size())
        throw vb::VbError(9, QStringLiteral("Subscript out of range"));
    return own.SpellSlots[static_cast<std::size_t>(level)];
}

QString perDayCountList(const ClassSlot& own)
{
    QString list;
    for (int level = 0; level <= Config.MaxSpellLevel; ++level) {
        statement([&] {
            const SpellLevelSlot& counts = levelCounts(own, level);
            const vb::Integer n = vb::checkedInteger(static_cast<long long>(counts.PerDayTotal) + counts.AbilityBonus);
            if (n <= 0)
                return;
            if (level == 0)
                list = vb::CStr(n);
            else if (counts.NewPerDay != -1)
                list += u'/' + vb::CStr(n);
        });
    }
    return list;
}

QString spellHeaderLine(const CastingSlot& slot, const QString& title)
{
    // Base attack, the ability's modifier and the size modifier, as a touch
    // attack is made.
    const auto touch = [](vb::Integer score) {
        return CorrectNumber(
            vb::checkedInteger(static_cast<long long>(CurrentNPC.BAB) + StatBonus(score) + CurrentNPC.SizeModifier), 0);
    };
    return QStringLiteral("<b>") + slot.own.ClassName + title + QStringLiteral("</b> (CL ") + vb::CStr(slot.casterLevel)
        + QStringLiteral(", ") + touch(CurrentNPC.Stats.Str) + QStringLiteral(" melee touch, ") + touch(CurrentNPC.Stats.Dex)
        + QStringLiteral(" ranged touch) ");
}

void preparedWalk(CastingSlot& slot, const std::function<bool(const ClassSpell&)>& chosen,
                  const std::function<QString(const ClassSpell&)>& countPart)
{
    for (int level = 0; level <= Config.MaxSpellLevel; ++level) {
        QString line;
        const QString header = SpellLevelOrdinal(level, QString());
        if (!CanCastLevel(level, npc::GetStat(slot.own.PrimaryStat)))
            continue;
        for (const ClassSpell& spell : slot.own.Spells) {
            if (spell.SpellLevel != level || !chosen(spell))
                continue;
            statement([&] {
                line += LowerCaseOutsideTags(Italicize(FormatSpellName(spell.DisplayName))) + countPart(spell)
                    + SpellSaveDCText(spell.DisplayName, level, slot.index, 0) + QStringLiteral(", ");
            });
        }
        if (vb::Trim(line).isEmpty())
            continue;
        statement([&] { line = StripLeadingCommas(dropLast(vb::Trim(line))); });
        slot.levelText = header + line + CrLf + slot.levelText;
        slot.compact = vb::Trim(slot.compact).isEmpty() ? slot.compact + header + line
                                                        : slot.compact + QStringLiteral("; ") + header + line;
    }
}

void closeLevelText(CastingSlot& slot)
{
    statement([&] { slot.levelText = dropLast(vb::Trim(slot.levelText)); });
}

void takeFootnotes(CastingSlot& slot)
{
    statement([&] { slot.footnotes = GetSpellFootnotes(); });
    statement([] { ClearSpellFootnotes(); });
    if (!vb::Trim(slot.footnotes).isEmpty())
        slot.footnotes = CrLf + slot.footnotes;
}

void storeSlotTexts(CastingSlot& slot, const QString& storePart)
{
    if (test([&] { return vb::Trim(slot.run.record().NPCSpells).isEmpty(); })) {
        statement([&] { slot.run.record().NPCSpells += slot.slotText + slot.footnotes; });
        statement([&] { slot.run.record().NPCSpells_Old += slot.oldText + slot.footnotes; });
        statement([&] { AddTDS(QStringLiteral("Detail"), QStringLiteral("SpellBlock"), storePart); });
    } else {
        statement([&] { slot.run.record().NPCSpells += QStringLiteral("<br>") + slot.slotText + slot.footnotes; });
        statement([&] { slot.run.record().NPCSpells_Old += QStringLiteral("<br>") + slot.oldText + slot.footnotes; });
        statement([&] { extendSpellBlockEntry(storePart); });
    }
}

void extendSpellBlockEntry(const QString& text)
{
    const QString key = QStringLiteral("SpellBlock");
    AlterTDS(QStringLiteral("Detail"), key, GetTDS(QStringLiteral("Detail"), key, QString()) + QStringLiteral("<br>") + text);
}
