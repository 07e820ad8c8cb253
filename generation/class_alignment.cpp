#include "generation/class_alignment.h"

#include "core/colon_lists.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "designer/text_data_store.h"
#include "generation/generation_run.h"
#include "generation/generation_slots.h"
#include "generation/run_notices.h"
#include "generation/window_controls.h"
#include "scripting/trait_catalogue.h"
#include "startup/main_window/qx_main.h"
#include "startup/rule_tables/alignment_table.h"
#include "startup/rule_tables/deities.h"

namespace {

QStringList colonEntries(const QString& list)
{
    QStringList entries;
    for (const QString& entry : list.split(u':')) {
        if (!vb::Trim(entry).isEmpty())
            entries << vb::Trim(entry);
    }
    return entries;
}

// The alignments an alignment-table name stands for; any other text is an
// alignment itself.
QStringList alignmentsOf(const QString& name)
{
    for (const PairEntry& row : AlignmentTable) {
        if (vb::lowerTrim(row.Name) == vb::lowerTrim(name))
            return colonEntries(row.Detail);
    }
    return {vb::Trim(name)};
}

// The alignments a colon list of rule words allows; empty when it names none.
QStringList allowedBy(const QString& rule)
{
    QStringList allowed;
    for (const QString& word : colonEntries(rule)) {
        for (const QString& alignment : alignmentsOf(word)) {
            if (!allowed.contains(alignment, Qt::CaseInsensitive))
                allowed << alignment;
        }
    }
    return allowed;
}

QStringList common(const QStringList& a, const QStringList& b)
{
    QStringList both;
    for (const QString& alignment : a) {
        if (b.contains(alignment, Qt::CaseInsensitive))
            both << alignment;
    }
    return both;
}

QString pick(const QStringList& alignments)
{
    return RandomPick(u':' + alignments.join(u':') + u':');
}

// The deity's alignments, as the deity table lists them.
QStringList deityAlignments(const QString& deity)
{
    QStringList alignments;
    for (const StringSextet& row : DeityTable) {
        if (vb::lowerTrim(row.Text1) == vb::lowerTrim(deity))
            alignments = colonEntries(row.Text6);
    }
    return alignments;
}

// The alignments the "Alignment" tag of a trait record allows; empty when it names none.
QStringList ruleOf(const QString& name, const QString& kind)
{
    return allowedBy(TagValue(GetTraitBackGround(name, kind), QStringLiteral("Alignment")));
}

// Narrows the run's alignments to those the rule allows too; false, with
// nothing changed, when none would be left.
bool narrowTo(GenerationRun& run, const QStringList& allowed, const QString& ruledBy)
{
    if (allowed.isEmpty())
        return true;
    const QStringList kept = run.alignmentRuledBy.isEmpty() ? allowed : common(run.classAlignments, allowed);
    if (kept.isEmpty())
        return false;
    run.classAlignments = kept;
    run.alignmentRuledBy << ruledBy;
    return true;
}

void dropChosenDomain(const QString& domain)
{
    QStringList kept;
    for (const QString& entry : colonEntries(GetTDS(QStringLiteral("NPC"), QStringLiteral("Domains"), QString()))) {
        if (vb::lowerTrim(entry) != vb::lowerTrim(domain))
            kept << entry;
    }
    AddTDS(QStringLiteral("NPC"), QStringLiteral("Domains"), u':' + kept.join(u':') + u':');
}

// A domain of the option panel that carries an alignment rule (Good, Evil,
// Law, Chaos) holds the alignment to it; one that no alignment allowed so far
// fits is left out of the run.
void keepDomainAlignments(GenerationRun& run)
{
    for (int list = 0; list < 2; ++list) {
        const QString domain = vb::Trim(comboText(run.window, "cboDomainSelection", list));
        const QString name = domain + QStringLiteral(" domain");
        if (narrowTo(run, ruleOf(domain, QStringLiteral("Domain")), name))
            continue;
        dropChosenDomain(domain);
        TellUser(QStringLiteral("%1 left out: no alignment fits both %1 and %2").arg(name, run.alignmentRuledBy.join(u'/')));
    }
}

} // namespace

void ChooseClassAlignments(GenerationRun& run)
{
    run.classAlignments.clear();
    run.alignmentRuledBy.clear();
    run.classRowsLeftOut.clear();
    // A setting without alignments has no alignment list to keep to.
    if (!windowControl<forms::ComboBox>(run.window, "cboAlignment").Visible())
        return;
    const bool noClasses = ticked(run.window, "CheckNoClass") || CurrentNPC.NoClassAllowed;
    // The template's rule comes first: a class it forbids is left out.
    const QString templ = vb::Trim(comboText(run.window, "cboTemplate"));
    if (templ != u"None")
        narrowTo(run, ruleOf(templ, QStringLiteral("Template")), templ);
    bool domains = false;
    for (int row = noClasses ? 4 : 0; row < 8; ++row) {
        const QString name = vb::Trim(comboText(run.window, "cboClassSelection", row));
        const QString level = vb::Trim(comboText(run.window, "cboClassLevel", row));
        if (name == u"None" || !vb::IsNumeric(level) || vb::CDbl(level) < 1)
            continue;
        const QString kind = row < 4 ? QStringLiteral("Class") : QStringLiteral("Prestige Class");
        if (!narrowTo(run, ruleOf(name, kind), name)) {
            run.classRowsLeftOut << row;
            TellUser(QStringLiteral("%1 left out: no alignment fits both %1 and %2").arg(name, run.alignmentRuledBy.join(u'/')));
            continue;
        }
        domains = domains || !vb::Trim(TagValue(GetTraitBackGround(name, kind), QStringLiteral("Domains"))).isEmpty();
    }
    if (domains)
        keepDomainAlignments(run);
}

void KeepClassAlignment(GenerationRun& run)
{
    NPCRecord& npc = CurrentNPC;
    if (run.classAlignments.isEmpty() || run.classAlignments.contains(vb::Trim(npc.Alignment), Qt::CaseInsensitive))
        return;
    const QStringList fromDeity = common(deityAlignments(npc.Deity), run.classAlignments);
    if (!fromDeity.isEmpty()) {
        npc.Alignment = pick(fromDeity);
        return;
    }
    const QString choice = vb::Trim(comboText(run.window, "cboAlignment"));
    const QStringList wanted = common(allowedBy(u':' + choice + u':'), run.classAlignments);
    npc.Alignment = pick(wanted.isEmpty() ? run.classAlignments : wanted);
    if (wanted.isEmpty())
        TellUser(QStringLiteral("Alignment set by %1: %2").arg(run.alignmentRuledBy.join(u'/'), npc.Alignment));
    const auto& deity = windowControl<forms::ComboBox>(run.window, "cboDeity");
    if (deity.Visible() && vb::lowerTrim(deity.Text()) == u"random") {
        if (const auto& choose = generationSlots().ChooseDeityForAlignment)
            npc.Deity = choose(npc.Alignment);
    }
}
