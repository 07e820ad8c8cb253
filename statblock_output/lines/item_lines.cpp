#include "statblock_output/lines/item_lines.h"

#include "core/npc_record.h"
#include "designer/text_data_store.h"
#include "platform/vb/same_lower.h"
#include "platform/vb/vb_error.h"

#include <QStringList>

namespace {

// The list with its last ", " made " and ".
QString joinWithAnd(const QString& list)
{
    const qsizetype last = list.lastIndexOf(QStringLiteral(", "));
    if (last < 0)
        return list;
    return list.left(last) + QStringLiteral(" and ") + list.mid(last + 2);
}

} // namespace

QString FeatString(const QString& feat)
{
    int count = 0;
    QString marker;
    QStringList details;
    for (const NPCFeat& entry : CurrentNPC.Feats) {
        if (!vb::sameLowerTrim(entry.FeatName, feat))
            continue;
        ++count;
        const QString detail = vb::Trim(entry.FeatDetail);
        if (detail.isEmpty()) {
            if (!vb::Trim(entry.FeatMarker).isEmpty())
                marker = u' ' + vb::Trim(entry.FeatMarker);
            continue;
        }
        // Entries that share a detail (Spell Mastery taken twice) list it once.
        for (const QString& item : detail.split(QStringLiteral(", ")))
            if (!details.contains(item, Qt::CaseInsensitive))
                details << item;
    }
    if (!details.isEmpty())
        return vb::Trim(feat) + QStringLiteral(" (") + joinWithAnd(details.join(QStringLiteral(", "))) + u')';
    if (count >= 2)
        return vb::Trim(feat) + QStringLiteral(" x") + vb::CStr(count);
    if (count == 1)
        return vb::Trim(feat) + marker;
    return {};
}

QString SQString(vb::Integer index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= CurrentNPC.SpecialQualities.size())
        throw vb::VbError(9, QStringLiteral("Subscript out of range"));
    const SpecialQualityRecord& quality = CurrentNPC.SpecialQualities[static_cast<std::size_t>(index)];
    const QString category = vb::lowerTrim(quality.QualityType);
    if (category == u"immunity")
        return quality.Name;
    if (category == u"damage reduction")
        return quality.QualityType.toLower() + u' ' + quality.Value + u'/' + quality.Name;
    if (category == u"resistance")
        return quality.QualityType.toLower() + u' ' + quality.Name + u' ' + quality.Value;
    if (category == u"spell resistance")
        return quality.QualityType.toLower() + u' ' + quality.Value;
    if (category == u"vision")
        return quality.Name.toLower() + u' ' + quality.Value + QStringLiteral(" ft.");
    if (category == u"racial" || !quality.Ext.isEmpty())
        return quality.Ext.isEmpty() ? quality.Name : quality.Name + u' ' + quality.Ext;
    if (quality.Value.isEmpty())
        return quality.Name;
    if (vb::IsNumeric(quality.Value))
        return quality.Name + u' ' + CorrectNumber(vb::CInt(quality.Value), 0);
    return quality.Name + u' ' + quality.Value;
}

QString SQParent(const QString& parent)
{
    const QString wanted = vb::lowerTrim(parent);
    QStringList children;
    for (std::size_t i = 0; i < CurrentNPC.SpecialQualities.size(); ++i) {
        const SpecialQualityRecord& quality = CurrentNPC.SpecialQualities[i];
        if (!vb::Trim(quality.Name).isEmpty() && vb::sameLowerTrim(quality.Parent, wanted))
            children << SQString(static_cast<vb::Integer>(i));
    }
    return children.isEmpty() ? QString() : QStringLiteral(" (") + children.join(QStringLiteral(", ")) + u')';
}

QString TalentBranchString(const QString& branch)
{
    const QString wanted = vb::lowerTrim(branch);
    QStringList talents;
    for (const StringTriple& talent : CurrentNPC.Talents) {
        if (!vb::sameLowerTrim(talent.NamePart2, wanted) || vb::Trim(talent.Name).isEmpty())
            continue;
        const bool detailed = !vb::Trim(talent.Text3).isEmpty();
        talents << (detailed ? talent.Name + QStringLiteral(" (") + talent.Text3 + u')' : talent.Name);
    }
    return talents.isEmpty() ? branch : branch + QStringLiteral(" (") + talents.join(QStringLiteral(", ")) + u')';
}
