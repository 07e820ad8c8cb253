#include "core/config_record.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "designer/text_data_store.h"
#include "spells/spell_text.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/spell_block_steps.h"
#include "statblock_writer/writer_text.h"

#include <QStringList>

namespace {

QString storePart(const CastingSlot& slot, const QString& fixedKey)
{
    const QString keyWord = vb::Trim(slot.own.SpellKeyWord).isEmpty() ? fixedKey : slot.own.SpellKeyWord.toLower();
    return QStringLiteral("<b>") + keyWord + QStringLiteral("</b> (CL ") + vb::CStr(slot.casterLevel) + QStringLiteral("): [")
        + slot.bookSummary + QStringLiteral("] ") + CrLf + slot.levelText + slot.footnotes;
}

void addInfoLine(CastingSlot& slot)
{
    const QString info = slot.own.SpellInfoLine;
    if (vb::Trim(info).isEmpty())
        return;
    statement([&] { slot.run.record().NPCSpells += CrLf + info; });
    statement([&] { extendSpellBlockEntry(info); });
}

// The spells of the book per level, lowest first: all of them, or only those
// not prepared today.
QString bookLines(const ClassSlot& own, bool complete, QString& compact)
{
    QString book;
    for (int level = 0; level <= Config.MaxSpellLevel; ++level) {
        QString line;
        const QString header = SpellLevelOrdinal(level, QString());
        for (const ClassSpell& spell : own.Spells) {
            if (spell.SpellLevel == level && spell.InSpellBook == 1 && (complete || spell.PreparedCount == 0))
                line += LowerCaseOutsideTags(Italicize(spell.DisplayName)) + QStringLiteral(", ");
        }
        if (vb::Trim(line).isEmpty())
            continue;
        statement([&] { line = StripLeadingCommas(dropLast(vb::Trim(line))); });
        book = vb::Trim(book).isEmpty() ? header + line : book + CrLf + header + line;
        compact = vb::Trim(compact).isEmpty() ? compact + header + line : compact + QStringLiteral("; ") + header + line;
    }
    return book;
}

void writeSpellBook(CastingSlot& slot)
{
    const ClassSlot& own = slot.own;
    const bool complete = test([] { return boxTicked("CompleteSpellBook"); });
    const bool oneLine = test([] { return boxTicked("CheckDMG"); });
    QString compact;
    QString book = bookLines(own, complete, compact);
    const QString counts = perDayCountList(own);
    if (oneLine)
        book = compact;
    QString paragraph;
    if (complete && oneLine) {
        const QString title = vb::Trim(own.SpellKeyWord).isEmpty() ? QStringLiteral(" spells known") : own.SpellKeyWord.toLower();
        paragraph = own.ClassName + title + QStringLiteral(" (") + counts + QStringLiteral("): ") + vb::Trim(book);
    } else if (complete) {
        paragraph = own.ClassName + QStringLiteral(" spells known: ") + vb::Trim(book);
    } else {
        paragraph = own.ClassName + QStringLiteral(": spells prepared plus: ") + book;
    }
    // A book with no spell to list gets no paragraph, only its heading would stand.
    if (!vb::Trim(book).isEmpty())
        statement([&] {
            QString& spellBook = slot.run.record().SpellBook;
            spellBook = vb::Trim(spellBook).isEmpty() ? spellBook + paragraph : spellBook + QStringLiteral("<br>") + paragraph;
        });
    statement([&] {
        slot.run.record().SpellBook += CrLf + QStringLiteral("Spell Book value: ") + vb::CStr(SpellListValue(slot.index)) + QStringLiteral(" gp.");
    });
    if (!vb::Trim(own.SpellBookInfoLine).isEmpty())
        statement([&] { slot.run.record().SpellBook += CrLf + own.SpellBookInfoLine; });
}

// Domain line, its store entry and old-style line, and one import feat per domain.
void writeDomains(CastingSlot& slot)
{
    const QString domains = slot.own.Domains;
    if (!vb::Trim(domains).isEmpty()) {
        QString list;
        statement([&] { list = dropLast(vb::Trim(domains)); });
        statement([&] { list = vb::Trim(list).mid(1).replace(u':', QStringLiteral(", ")); });
        const QString line = QStringLiteral("<b>D</b> Domain Spell. Domains: ") + list;
        statement([&] { slot.run.record().NPCSpells += QStringLiteral("<br>") + line; });
        statement([&] { extendSpellBlockEntry(line); });
        statement([&] {
            slot.run.record().NPCSpells_Old += QStringLiteral("<br>D: Domain Spell. Deity: ") + CurrentNPC.Deity
                + QStringLiteral(". Domains: ") + list;
        });
    }
    for (const QString& piece : domains.split(u':')) {
        if (vb::Trim(piece).isEmpty())
            continue;
        statement([&] {
            QString& feats = slot.run.record().Feats_DMGenie;
            feats = feats.isEmpty() ? QStringLiteral("Domain ") + piece : feats + QStringLiteral(", Domain ") + piece;
        });
    }
}

} // namespace

void WriteSpellbookCaster(CastingSlot& slot)
{
    const ClassSlot& own = slot.own;
    writeSpellBook(slot);

    statement([&] { slot.bookSummary = BuildSpellBookLine(slot.index, QStringLiteral("Spellbook")); });
    preparedWalk(
        slot, [](const ClassSpell& spell) { return spell.PreparedCount > 0; },
        [](const ClassSpell& spell) {
            return spell.PreparedCount > 1 ? QStringLiteral(" (") + vb::CStr(spell.PreparedCount) + u')' : QString();
        });
    closeLevelText(slot);
    slot.countList = perDayCountList(own);
    const QString title = vb::Trim(own.SpellKeyWord2).isEmpty() ? QStringLiteral(" Spells Memorized") : own.SpellKeyWord2;
    slot.slotText = spellHeaderLine(slot, title) + CrLf + slot.levelText;
    slot.oldText = QStringLiteral("<b>") + own.ClassName + QStringLiteral(" Spells Memorized</b> (") + slot.countList
        + QStringLiteral("): ") + QString(slot.compact).replace(u';', u',');
    takeFootnotes(slot);
    storeSlotTexts(slot, storePart(slot, QStringLiteral("Spells memorized")));
    addInfoLine(slot);
}

void WriteDeityCaster(CastingSlot& slot)
{
    const ClassSlot& own = slot.own;
    statement([&] { slot.bookSummary = BuildSpellBookLine(slot.index, QString()); });
    preparedWalk(
        slot, [](const ClassSpell& spell) { return spell.TimesTaken > 0; }, [](const ClassSpell&) { return QString(); });
    if (!slot.levelText.isEmpty())
        closeLevelText(slot);
    for (int level = 0; level <= Config.MaxSpellLevel; ++level) {
        statement([&] {
            const SpellLevelSlot& counts = levelCounts(own, level);
            const long long domain = counts.DomainTotal > 0 ? counts.DomainTotal : 0;
            if (level == 0)
                slot.countList = vb::CStr(vb::checkedInteger(counts.KnownTotal + domain));
            else if (counts.KnownTotal > 0)
                slot.countList += u'/' + vb::CStr(vb::checkedInteger(counts.KnownTotal + counts.AbilityBonus + domain));
        });
    }
    if (slot.levelText.isEmpty())
        return;
    const QString title = vb::Trim(own.SpellKeyWord).isEmpty() ? QStringLiteral(" spells prepared") : own.SpellKeyWord.toLower();
    slot.slotText = spellHeaderLine(slot, title) + CrLf + slot.levelText;
    slot.oldText = QStringLiteral("<b>") + own.ClassName + QStringLiteral(" spells prepared</b> (") + slot.countList
        + QStringLiteral("): ") + QString(slot.compact).replace(u';', u',') + CrLf + QStringLiteral("<b>") + own.ClassName
        + QStringLiteral(" spells known</b> (") + slot.countList + QStringLiteral("): ") + slot.compact;
    slot.oldText.remove(QStringLiteral(" [D]")).remove(QStringLiteral(" [d]"));
    slot.slotText.replace(QStringLiteral(" [D]"), QStringLiteral("<sup>D</sup>")).replace(QStringLiteral(" [d]"), QStringLiteral("<sup>D</sup>"));
    takeFootnotes(slot);
    storeSlotTexts(slot, storePart(slot, QStringLiteral("Spells prepared")));
    slot.oldText.clear();
    writeDomains(slot);
    addInfoLine(slot);
}
