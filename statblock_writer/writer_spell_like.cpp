#include "statblock_writer/writer_spell_like.h"

#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "spells/spell_text.h"
#include "startup/rule_tables/size_lookups.h"
#include "statblock_output/lines/sla_list.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_text.h"

#include <set>

namespace {

// Uses are counted per period for every frequency but "at will".
const char* const Frequencies[] = {"at will", "turn", "hour", "day", "week", "month", "year"};

struct Paragraph {
    QString kind;    // "Spell" or "Psionic"
    QString group;
    QString text;
    vb::Integer casterLevel = 0;

    bool matches(const SLARecord& ability, const QString& frequency) const
    {
        return ability.Text2.toLower() == frequency && ability.Text4 == group && ability.Kind == kind;
    }
    void addRun(const QString& prefix, const QString& list)
    {
        if (!list.isEmpty())
            text += prefix + list + u';';
    }
};

// " (DC n)" with the ability's save number.
QString plainDC(const SLARecord& ability)
{
    return QStringLiteral(" (DC ") + vb::CStr(vb::checkedInteger(ability.DCBase + AbilityBonusByName(ability.DCAbility))) + u')';
}

void addAtWill(Paragraph& paragraph)
{
    QString list;
    for (const SLARecord& ability : CurrentNPC.SpellLikeAbilities) {
        if (!paragraph.matches(ability, QStringLiteral("at will")))
            continue;
        paragraph.casterLevel = ability.Value2;
        list = list.isEmpty() ? ability.Name : list + QStringLiteral(", ") + ability.Name;
        if (ability.DCBase > 0)
            statement([&] { list += plainDC(ability); });
    }
    paragraph.addRun(QStringLiteral("at will - "), list);
}

// One run per number of uses, lowest first: " 3/day - " and the italic names.
void addPerPeriod(Paragraph& paragraph, const QString& frequency)
{
    std::set<vb::Integer> counts;
    for (const SLARecord& ability : CurrentNPC.SpellLikeAbilities) {
        if (paragraph.matches(ability, frequency) && ability.Value4 >= 1)
            counts.insert(ability.Value4);
    }
    for (const vb::Integer uses : counts) {
        QString list;
        for (const SLARecord& ability : CurrentNPC.SpellLikeAbilities) {
            if (!paragraph.matches(ability, frequency) || ability.Value4 != uses)
                continue;
            paragraph.casterLevel = ability.Value2;
            const QString name = vb::Trim(Italicize(ability.Name));
            list = list.isEmpty() ? name : list + QStringLiteral(", ") + name;
            if (ability.DCBase <= 0)
                continue;
            statement([&] {
                const vb::Integer bonus = AbilityBonusByName(ability.DCAbility);
                const QString save = SpellSaveDCText(ability.Name, ability.DCBase - 10, -1, bonus);
                list += vb::Trim(save).isEmpty() ? plainDC(ability) : u' ' + save;
            });
        }
        paragraph.addRun(u' ' + vb::CStr(uses) + u'/' + frequency + QStringLiteral(" - "), list);
    }
}

void addParagraph(WriterRun& run, Paragraph& paragraph)
{
    const QString heading = paragraph.kind + QStringLiteral("-Like Abilities:");
    paragraph.text = heading;
    for (const char* word : Frequencies) {
        const QString frequency = QLatin1String(word);
        if (frequency == u"at will")
            addAtWill(paragraph);
        else
            addPerPeriod(paragraph, frequency);
    }
    QString& text = paragraph.text;
    if (text.size() > heading.size()) {
        statement([&] { text = dropLast(vb::Trim(text)) + QStringLiteral(". "); });
        if (paragraph.casterLevel == -99)
            paragraph.casterLevel = CurrentNPC.WorkingNPCLevel;
        statement([&] {
            const vb::Integer shown = vb::checkedInteger(paragraph.casterLevel + CurrentNPC.ClassSlots[9].ClassLevel);
            text.replace(heading, QStringLiteral("<b>") + paragraph.kind + QStringLiteral("-Like Abilities</b> (CL ")
                             + vb::CStr(shown) + QStringLiteral(") "));
        });
    }
    if (text == heading)
        text.clear();
    if (text.isEmpty())
        return;
    statement([&] { run.record().SBInfo = vb::Trim(run.record().SBInfo) + vb::Trim(text); });
    statement([&] {
        QString& sla = run.record().NPCSLA;
        sla = vb::Trim(sla).isEmpty() ? vb::Trim(text) : vb::Trim(sla) + QStringLiteral("\r\n") + vb::Trim(text);
    });
}

} // namespace

void WriteSpellLikeAbilities(WriterRun& run)
{
    for (const char* kind : {"Spell", "Psionic"}) {
        for (const QString& group : SLAList) {
            Paragraph paragraph;
            paragraph.kind = QLatin1String(kind);
            paragraph.group = group;
            addParagraph(run, paragraph);
        }
    }
    statement([&] { run.record().SBInfo = vb::Trim(run.record().SBInfo); });
}
