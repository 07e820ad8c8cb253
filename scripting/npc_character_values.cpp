#include "scripting/npc_character_values.h"

#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "equipment/equipment_neighbours.h"
#include "scripting/npc_combat.h"
#include "scripting/npc_list_keepers.h"

namespace npc {
namespace {

// The race slot's levels count as racial hit dice when it has a hit-dice text.
bool raceSlotHasHitDice()
{
    const ClassSlot& race = CurrentNPC.ClassSlots[RaceSlot];
    return !vb::Trim(race.HitDice).isEmpty() && race.ClassLevel > 0;
}

} // namespace

void BonusHitPoints(vb::Integer value)
{
    CurrentNPC.HitPoints = vb::checkedInteger(static_cast<long long>(CurrentNPC.HitPoints) + value);
}

void BonusBAB(vb::Integer value)
{
    CurrentNPC.BonusBAB = vb::checkedLong(static_cast<long long>(CurrentNPC.BonusBAB) + value);
}

vb::Integer GetBAB()
{
    return vb::checkedInteger(static_cast<long long>(CurrentNPC.BAB) + CurrentNPC.EpicBAB);
}

void ForceResist(const QString& save, vb::Integer value)
{
    SavesRecord& saves = CurrentNPC.Saves;
    if (save.toLower() == u"all") {
        for (SaveRecord* each : {&saves.Fort, &saves.Reflex, &saves.Will})
            each->Value = value;
    } else if (SaveRecord* named = SaveNamed(save)) {
        named->Value = value;
    }
}

void ModInit(vb::Integer value, const QString& text, const QString& mode)
{
    const bool stack = vb::lowerTrim(mode) == u"stack";
    neighbour(npcListKeepers().ModifyInit, "QXMain.ModifyInit")(value, text, stack ? QStringLiteral("add")
                                                                                     : QStringLiteral("Replace"));
}

void SetRacialQualifier(const QString& text)
{
    QString& list = CurrentNPC.TemplateInfo.RacialQualifier;
    if (list.isEmpty())
        list = u':' + text + u':';
    else
        list += text + u':';
}

void NPCWealth(const QString& value)
{
    if (vb::IsNumeric(value) && vb::Trim(CurrentNPC.NPCWealth) == u"0")
        CurrentNPC.NPCWealth = value;
}

QString GetCR()
{
    const QString forced = vb::Trim(CurrentNPC.ForcedCR);
    const vb::Integer rating = CurrentNPC.CR;
    if (!forced.isEmpty() && rating == 0)
        return forced;
    if (rating >= 1) {
        const int racialLevels = raceSlotHasHitDice() ? 0 : CurrentNPC.ClassSlots[RaceSlot].ClassLevel;
        return vb::CStr(rating - racialLevels);
    }
    return QStringLiteral("1/2");
}

void Bonus_Late(const QString& what, vb::Integer value)
{
    if (vb::lowerTrim(what) != u"hp")
        return;
    clsCreature& record = *CreatureRecord(CreatureIndex);
    record.NPCHP = vb::CStr(vb::checkedLong(static_cast<long long>(vb::CLng(record.NPCHP)) + value));
}

} // namespace npc
