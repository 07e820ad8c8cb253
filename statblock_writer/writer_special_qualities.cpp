#include "statblock_writer/writer_special_abilities.h"

#include "core/npc_record.h"
#include "designer/list_text.h"
#include "designer/text_data_store.h"
#include "statblock_output/lines/item_lines.h"
#include "statblock_output/presentation/npc_info.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_text.h"

namespace {

// The seven working lists; every entry ends with ", " while they are built.
struct QualityLists {
    QString senses, immunities, resistances, reductions, spellResistance, racial, other;

    QString& of(const QString& category)
    {
        if (category == u"immunity")
            return immunities;
        if (category == u"damage reduction")
            return reductions;
        if (category == u"resistance")
            return resistances;
        if (category == u"spell resistance")
            return spellResistance;
        if (category == u"vision")
            return senses;
        if (category == u"racial")
            return racial;
        return other;
    }
};

// "+2" for a numeric amount, the amount itself otherwise.
QString amountText(const QString& amount)
{
    return vb::IsNumeric(amount) ? CorrectNumber(vb::CInt(amount), 0) : amount;
}

void addQuality(QualityLists& lists, SpecialQualityRecord& quality)
{
    const QString category = vb::lowerTrim(quality.QualityType);
    const QString lowered = quality.QualityType.toLower();
    QString& list = lists.of(category);
    const bool first = list.isEmpty();
    if (category == u"immunity") {
        list += (first ? lowered + QStringLiteral(" to ") : QString()) + quality.Name + QStringLiteral(", ");
    } else if (category == u"damage reduction") {
        list += (first ? lowered + u' ' : QString()) + quality.Value + u'/' + quality.Name + QStringLiteral(", ");
    } else if (category == u"resistance") {
        list += (first ? lowered + u' ' : QString()) + quality.Name + u' ' + quality.Value + QStringLiteral(", ");
    } else if (category == u"spell resistance") {
        if (first)
            list += lowered + u' ' + quality.Value + QStringLiteral(", ");
    } else if (category == u"vision") {
        list += quality.Name.toLower() + u' ' + quality.Value + QStringLiteral(" ft., ");
    } else if (category == u"racial") {
        list += quality.Name + (quality.Ext.isEmpty() ? QStringLiteral(", ") : u' ' + quality.Ext + QStringLiteral(", "));
    } else {
        statement([&] { list += quality.Name; });
        if (quality.Value == u"0")
            quality.Value.clear();
        if (!quality.Ext.isEmpty())
            statement([&] { list += u' ' + quality.Ext + QStringLiteral(", "); });
        else if (!quality.Value.isEmpty())
            statement([&] { list += u' ' + amountText(quality.Value) + QStringLiteral(", "); });
        else
            statement([&] { list += QStringLiteral(", "); });
    }
}

void describeQuality(WriterRun& run, const SpecialQualityRecord& quality)
{
    QString text = quality.Description;
    if (!quality.Value.isEmpty())
        statement([&] { text.replace(QStringLiteral("<QualityArg>"), amountText(quality.Value)); });
    statement([&] { run.record().SBInfo += text + QStringLiteral("<br>"); });
    statement([&] { NPC_Info(run.index, vb::Trim(text)); });
}

void addBranch(QualityLists& lists, const SpecialQualityRecord& quality)
{
    const QString branch = SQParent(quality.Name);
    if (vb::Trim(branch).isEmpty())
        return;
    const QString category = vb::lowerTrim(quality.QualityType);
    QString& list = lists.of(category);
    if (category == u"spell resistance")
        list += branch + QStringLiteral(", ");
    else
        list = dropLast(vb::Trim(list)) + branch + QStringLiteral(", ");
}

QString closed(const QString& list) { return dropLast(vb::Trim(list)); }

// Closes and joins a list into its line field without the category word.
void finishLine(QString& list, QString& field, const QString& word)
{
    statement([&] { list = FormatCommaList(closed(list)); });
    statement([&] { field = word.isEmpty() ? list : QString(list).remove(word); });
    list += QStringLiteral(", ");
}

} // namespace

void WriteSpecialQualities(WriterRun& run)
{
    QualityLists lists;
    for (SpecialQualityRecord& quality : CurrentNPC.SpecialQualities) {
        if (quality.Name.isEmpty() || !quality.Parent.isEmpty())
            continue;
        statement([&] { addQuality(lists, quality); });
        if (!quality.Description.isEmpty())
            describeQuality(run, quality);
        statement([&] { addBranch(lists, quality); });
    }
    for (const VisionRecord& vision : CurrentNPC.Vision) {
        if (vb::Trim(vision.Kind).isEmpty())
            continue;
        lists.senses += vision.Kind.toLower()
            + (vision.Range > 0 ? u' ' + vb::CStr(vision.Range) + QStringLiteral(" ft., ") : QStringLiteral(", "));
    }

    const auto line = [&run](QString clsCreature::*field) -> QString& { return run.record().*field; };
    if (!lists.immunities.isEmpty())
        statement([&] { finishLine(lists.immunities, line(&clsCreature::NPCImmune), QStringLiteral("immunity ")); });
    if (!lists.resistances.isEmpty())
        statement([&] { finishLine(lists.resistances, line(&clsCreature::NPCResist), QStringLiteral("resistance ")); });
    if (!lists.reductions.isEmpty())
        statement([&] { finishLine(lists.reductions, line(&clsCreature::DRLine), QStringLiteral("damage reduction ")); });
    if (!lists.other.isEmpty())
        statement([&] { lists.other = closed(lists.other) + QStringLiteral(", "); });
    if (!lists.racial.isEmpty())
        statement([&] { lists.racial = closed(lists.racial) + QStringLiteral(", "); });
    if (!lists.senses.isEmpty()) {
        if (!vb::Trim(CurrentNPC.ExtraLines.Senses).isEmpty())
            lists.senses += CurrentNPC.ExtraLines.Senses + QStringLiteral(", ");
        statement([&] { finishLine(lists.senses, line(&clsCreature::NPCSenses), QString()); });
    }
    if (!lists.spellResistance.isEmpty())
        statement([&] { run.record().SRLine = closed(lists.spellResistance).remove(QStringLiteral("spell resistance ")); });

    const QString all = lists.senses + lists.immunities + lists.resistances + lists.reductions + lists.spellResistance
        + lists.racial + lists.other;
    statement([&] { run.record().special_qualities = all; });
    if (!all.isEmpty()) {
        statement([&] { run.record().special_qualities = LowerCaseOutsideTags(closed(all)); });
        statement([&] { run.record().NPCSQ = FormatCommaList(run.record().special_qualities); });
    }
}
