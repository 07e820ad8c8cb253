#include "core/type_descriptor.h"

#include "core/npc_record.h"
#include "core/text_helpers.h"

QString TypeDescriptorText()
{
    const QString size = CapitalizeWords(CurrentNPC.RaceSize);
    const TemplateRecord& info = CurrentNPC.TemplateInfo;
    const QString planar = CurrentNPC.RacePlanarType;
    const QString subtype = CurrentNPC.RaceSubType;

    if (info.Augment == vb::True) {
        QString text = size + u' ' + CapitalizeWords(info.BaseRaceType) + QStringLiteral(" (Augmented ")
            + CapitalizeWords(info.RacialNameType);
        if (!planar.isEmpty())
            text += QStringLiteral(", ") + CapitalizeWords(planar);
        if (!subtype.isEmpty())
            text += QStringLiteral(", ") + CapitalizeWords(subtype);
        return text + u')';
    }

    const QString type = vb::Trim(info.BaseRaceType).isEmpty() ? info.RacialNameType : info.BaseRaceType;
    QString text = size + u' ' + CapitalizeWords(type);
    QString inner;
    if (!planar.isEmpty())
        inner = CapitalizeWords(planar);
    if (!subtype.isEmpty())
        inner = vb::Trim(inner).isEmpty() ? CapitalizeWords(subtype) : inner + QStringLiteral(", ") + CapitalizeWords(subtype);
    if (!vb::Trim(inner).isEmpty())
        text += QStringLiteral(" (") + inner + u')';
    return text;
}
