#include "generation/class_alignment.h"

#include "core/colon_lists.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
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
    QStringList& ruledBy = run.alignmentRuledBy;
    // The template's rule comes first: a class it forbids is left out.
    const QString templ = vb::Trim(comboText(run.window, "cboTemplate"));
    if (templ != u"None") {
        run.classAlignments = allowedBy(TagValue(GetTraitBackGround(templ, QStringLiteral("Template")), QStringLiteral("Alignment")));
        if (!run.classAlignments.isEmpty())
            ruledBy << templ;
    }
    for (int row = noClasses ? 4 : 0; row < 8; ++row) {
        const QString name = vb::Trim(comboText(run.window, "cboClassSelection", row));
        const QString level = vb::Trim(comboText(run.window, "cboClassLevel", row));
        if (name == u"None" || !vb::IsNumeric(level) || vb::CDbl(level) < 1)
            continue;
        const QString kind = row < 4 ? QStringLiteral("Class") : QStringLiteral("Prestige Class");
        const QString rule = TagValue(GetTraitBackGround(name, kind), QStringLiteral("Alignment"));
        const QStringList allowed = allowedBy(rule);
        if (allowed.isEmpty())
            continue;
        if (ruledBy.isEmpty()) {
            run.classAlignments = allowed;
        } else if (common(run.classAlignments, allowed).isEmpty()) {
            run.classRowsLeftOut << row;
            TellUser(QStringLiteral("%1 left out: no alignment fits both %1 and %2").arg(name, ruledBy.join(u'/')));
            continue;
        } else {
            run.classAlignments = common(run.classAlignments, allowed);
        }
        ruledBy << name;
    }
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
