#include "statblock_output/presentation/npc_info.h"

#include "core/creature.h"
#include "platform/forms/forms.h"
#include "statblock_output/presentation/main_window_access.h"

void NPC_Info(vb::Integer index, const QString& paragraph)
{
    const bool fantasyGrounds =
        windowControl<forms::ComboBox>("cboStatBlockFormat").Text().toLower().contains(QStringLiteral("fantasy grounds"));
    const QString text = fantasyGrounds ? QStringLiteral("<P>") + paragraph + QStringLiteral("</P> ") : paragraph;
    CreatureRecord(index)->NPCInfo += text + QStringLiteral("\r\n");
}
