#include "statblock_writer/writer_spell_block.h"

#include "core/config_record.h"
#include "core/list_sorts.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "scripting/npc_classes.h"
#include "spells/spell_engine_driver.h"
#include "spells/spell_text.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/spell_block_steps.h"
#include "statblock_writer/writer_text.h"

namespace {

// Class level times the caster-level factor (whole part), the effective
// level and bonus, and the bloodline's level.
vb::Integer casterLevel(const ClassSlot& own)
{
    const long long base = vb::CInt(TruncateNumber(own.ClassLevel * own.CasterLevelMod));
    return vb::checkedInteger(base + own.EffectiveLevel + own.CasterLevelBonus + CurrentNPC.ClassSlots[9].ClassLevel);
}

QString learnedHeader(const CastingSlot& slot)
{
    const QString keyWord = slot.own.SpellKeyWord;
    return spellHeaderLine(slot, vb::Trim(keyWord).isEmpty() ? QStringLiteral(" Spells learned") : keyWord.toLower());
}

QString oldStyle(const CastingSlot& slot)
{
    return QStringLiteral("<b>") + slot.own.ClassName + QStringLiteral(" spells known</b> (") + slot.countList
        + QStringLiteral("): ") + slot.compact;
}

// One line per castable level with the spells per day in its header.
void defaultForm(CastingSlot& slot, QString& riteCounts)
{
    const ClassSlot& own = slot.own;
    QString header;
    for (int level = 0; level <= Config.MaxSpellLevel; ++level) {
        if (!CanCastLevel(level, npc::GetStat(own.PrimaryStat)))
            continue;
        statement([&] {
            const SpellLevelSlot& counts = levelCounts(own, level);
            const vb::Integer n = vb::checkedInteger(static_cast<long long>(counts.PerDayTotal) + counts.AbilityBonus);
            header = SpellLevelOrdinal(level, QStringLiteral(" (") + vb::CStr(n) + QStringLiteral("/day)"));
        });
        const QString shortHeader = SpellLevelOrdinal(level, QString());
        QString line;
        for (const ClassSpell& spell : own.Spells) {
            if (spell.SpellLevel != level || spell.TimesTaken <= 0)
                continue;
            statement([&] {
                line += LowerCaseOutsideTags(Italicize(FormatSpellName(spell.DisplayName)))
                    + SpellSaveDCText(spell.DisplayName, level, slot.index, 0) + QStringLiteral(", ");
            });
        }
        if (vb::Trim(line).isEmpty())
            continue;
        statement([&] { line = StripLeadingCommas(dropLast(vb::Trim(line))); });
        slot.levelText = header + line + CrLf + slot.levelText;
        slot.compact = vb::Trim(slot.compact).isEmpty() ? slot.compact + shortHeader + line
                                                        : slot.compact + QStringLiteral("; ") + shortHeader + line;
    }
    closeLevelText(slot);
    slot.countList = perDayCountList(own);
    for (int level = 0; level <= Config.MaxSpellLevel; ++level) {
        statement([&] {
            const SpellLevelSlot& counts = levelCounts(own, level);
            if (counts.PerDayTotal <= 0)
                return;
            const QString n = vb::CStr(vb::checkedInteger(static_cast<long long>(counts.PerDayTotal) + counts.AbilityBonus));
            riteCounts = riteCounts.isEmpty() ? n : riteCounts + u'/' + n;
        });
    }
    slot.slotText = learnedHeader(slot) + CrLf + slot.levelText;
    slot.oldText = oldStyle(slot);
}

// The open spells per day of levels 1 and up on the header line.
void shortForm(CastingSlot& slot)
{
    for (int level = 1; level <= Config.MaxSpellLevel; ++level) {
        statement([&] {
            const vb::Integer open = levelCounts(slot.own, level).NewPerDay;
            const QString p = vb::CStr(open);
            if (level == 1) {
                slot.levelText = QStringLiteral("1st-") + p;
                slot.countList = p;
                return;
            }
            if (open == -1)
                return;
            const QString ordinal = level == 2 ? QStringLiteral("2nd") : level == 3 ? QStringLiteral("3rd") : vb::CStr(level) + QStringLiteral("th");
            slot.levelText += QStringLiteral(", ") + ordinal + u'-' + p;
            slot.countList += u'/' + p;
        });
    }
    slot.slotText = learnedHeader(slot) + slot.levelText;
    slot.oldText = oldStyle(slot);
}

void spontaneousCaster(CastingSlot& slot)
{
    const ClassSlot& own = slot.own;
    statement([&] { slot.bookSummary = BuildSpellBookLine(slot.index, QString()); });
    QString riteCounts;
    if (vb::Trim(own.SpellDisplay).isEmpty())
        defaultForm(slot, riteCounts);
    else
        shortForm(slot);
    if (vb::lowerTrim(own.SpellListName) == u"combatrites")
        slot.slotText = QStringLiteral("<b>Combat Rites per day: </b>") + riteCounts;
    takeFootnotes(slot);
    const QString keyWord = vb::Trim(own.SpellKeyWord).isEmpty() ? QStringLiteral("Spells learned") : own.SpellKeyWord.toLower();
    storeSlotTexts(slot, QStringLiteral("<b>") + keyWord + QStringLiteral("</b> (CL ") + vb::CStr(slot.casterLevel)
                             + QStringLiteral("): [") + slot.bookSummary + QStringLiteral("] ") + CrLf + slot.levelText
                             + slot.footnotes);
    if (!vb::Trim(own.SpellInfoLine).isEmpty())
        statement([&] { slot.run.record().NPCSpells += CrLf + own.SpellInfoLine; });
}

void writeSlot(WriterRun& run, int index)
{
    ClassSlot& own = CurrentNPC.ClassSlots[static_cast<std::size_t>(index)];
    if (own.ClassName.isEmpty() || own.SpellListName.isEmpty())
        return;
    CastingSlot slot(run, index, own);
    statement([&] { slot.casterLevel = casterLevel(own); });
    const std::size_t held = own.Spells.size();
    statement([&] { RT_SpellGenEngine(index, slot.casterLevel); });
    // Spells chosen only now (the key ability rose late, by an item) join
    // the character's sorted spell lists.
    if (own.Spells.size() != held)
        SortClassSpellLists();
    const QString source = own.SpellSource.toLower();
    if (source == u"internal")
        spontaneousCaster(slot);
    else if (source == u"spellbook")
        WriteSpellbookCaster(slot);
    else if (source == u"deity")
        WriteDeityCaster(slot);
}

} // namespace

void WriteSpellBlock(WriterRun& run)
{
    for (int index = 0; index < ClassSlotCount; ++index)
        writeSlot(run, index);
}
