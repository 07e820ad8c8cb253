#include "scripting/npc_combat.h"

#include "core/npc_record.h"
#include "equipment/aspects.h"
#include "equipment/equipment_neighbours.h"
#include "scripting/npc_neighbours.h"

namespace {

const QString BabTarget = QStringLiteral("BAB");

void raise(vb::Integer& value, long long delta)
{
    value = vb::checkedInteger(value + delta);
}

void raise(vb::Long& value, long long delta)
{
    value = vb::checkedLong(value + delta);
}

bool filled(const QString& text)
{
    return !vb::Trim(text).isEmpty();
}

// The count before the "d" of a dice text; 0 for an empty text.
vb::Integer diceCount(const QString& dice)
{
    if (dice.isEmpty())
        return 0;
    return vb::CInt(dice.section(u'd', 0, 0));
}

// Removes what source recorded for target and takes it off the save, if any.
void takeOffAspect(const QString& source, const QString& target, SaveRecord* save)
{
    const vb::Integer old = GetAspect(source, target);
    RemoveAspect(source, target);
    if (save)
        raise(save->Value, -old);
}

SaveRecord* saveCalled(const QString& word, QStringView reflexWord)
{
    const QString lower = word.toLower();
    SavesRecord& saves = CurrentNPC.Saves;
    if (lower == u"fort")
        return &saves.Fort;
    if (lower == reflexWord)
        return &saves.Reflex;
    if (lower == u"will")
        return &saves.Will;
    return nullptr;
}

// The base-save adders name the Reflex save "reflex".
SaveRecord* baseSaveNamed(const QString& word)
{
    return saveCalled(word, u"reflex");
}

} // namespace

SaveRecord* SaveNamed(const QString& word)
{
    return saveCalled(word, u"ref");
}

void RacialHD(vb::Integer count, const QString& dice, vb::Integer bonus, vb::Variant& racialHitDice)
{
    RacialHDRecord& hd = CurrentNPC.RacialHD;
    const vb::Integer level = vb::checkedInteger(CurrentNPC.WorkingNPCLevel + count);
    hd.RacialCount = count;
    hd.RacialDice = dice;
    hd.RacialBonus = bonus;
    racialHitDice = vb::Variant(count);
    CurrentNPC.WorkingNPCLevel = level;
}

void ModRacialHD(vb::Integer count, const QString& dice, vb::Integer bonus, vb::Variant& racialHitDice)
{
    RacialHDRecord& hd = CurrentNPC.RacialHD;
    const vb::Integer modCount = vb::checkedInteger(hd.ModCount + count);
    const vb::Integer hitDice = vb::checkedInteger(racialHitDice.toInteger() + count);
    const vb::Integer level = vb::checkedInteger(CurrentNPC.WorkingNPCLevel + count);
    hd.ModDice = dice;
    hd.ModBonus = bonus;
    hd.ModCount = modCount;
    racialHitDice = vb::Variant(hitDice);
    CurrentNPC.WorkingNPCLevel = level;
}

vb::Integer TotalRacialHD()
{
    const RacialHDRecord& hd = CurrentNPC.RacialHD;
    return vb::checkedInteger(diceCount(hd.RacialDice) + diceCount(hd.ModDice));
}

void RacialBAB(vb::Integer value, const QString& source, const QString& kind, bool stack)
{
    raise(CurrentNPC.BAB, Check_Aspect(source, BabTarget, value, kind, stack));
}

void ReplaceBAB(vb::Integer value, const QString& source)
{
    const vb::Integer old = GetAspect(source, BabTarget);
    RemoveAspect(source, BabTarget);
    raise(CurrentNPC.BAB, -old);
    RacialBAB(value, source, QStringLiteral("Script"), true);
}

void AddBAB(vb::Integer value, const QString& source, const QString& detail)
{
    if (filled(source) && filled(detail))
        neighbour(npcNeighbours().Add_TDS, "Designer.Add_TDS")(QStringLiteral("Detail_BAB"), detail, vb::CStr(value));
    raise(CurrentNPC.BAB, value);
}

void AddEpicBAB(vb::Integer value)
{
    raise(CurrentNPC.EpicBAB, value);
}

void RacialResist(const QString& save, vb::Integer value, const QString& source, const QString& kind, bool stack)
{
    if (save.toLower() == u"all") {
        SavesRecord& saves = CurrentNPC.Saves;
        raise(saves.Will.Value, Check_Aspect(source, QStringLiteral("Will"), value, kind, stack));
        raise(saves.Fort.Value, Check_Aspect(source, QStringLiteral("Fort"), value, kind, stack));
        raise(saves.Reflex.Value, Check_Aspect(source, QStringLiteral("Ref"), value, kind, stack));
        return;
    }
    if (SaveRecord* record = SaveNamed(save))
        raise(record->Value, Check_Aspect(source, save, value, kind, stack));
}

void ReplaceResist(const QString& source, const QString& save, vb::Integer value)
{
    takeOffAspect(source, save, SaveNamed(save));
    // "all" replaces what RacialResist recorded for each save under its own name.
    if (save.toLower() == u"all") {
        SavesRecord& saves = CurrentNPC.Saves;
        takeOffAspect(source, QStringLiteral("Will"), &saves.Will);
        takeOffAspect(source, QStringLiteral("Fort"), &saves.Fort);
        takeOffAspect(source, QStringLiteral("Ref"), &saves.Reflex);
    }
    RacialResist(save, value, source, QStringLiteral("Script"), true);
}

void AddResist(const QString& save, vb::Integer value, const QString& source, const QString& detail)
{
    if (filled(source) && filled(detail))
        neighbour(npcNeighbours().Add_TDS, "Designer.Add_TDS")(QStringLiteral("Detail_") + save, detail,
                                                                vb::CStr(value));
    if (SaveRecord* record = baseSaveNamed(save))
        raise(record->Value, value);
}

void AddEpicResist(const QString& save, vb::Integer value)
{
    if (SaveRecord* record = baseSaveNamed(save))
        raise(record->Epic, value);
}

vb::Integer GetAspect(const QString& source, const QString& target)
{
    long long sum = 0;
    for (const AspectEntry& entry : Aspects)
        if (entry.Target.toLower() == source.toLower() && entry.BonusType.toLower() == target.toLower())
            sum += entry.Value;
    return vb::checkedInteger(sum);
}

void ModCR(vb::Integer delta)
{
    raise(CurrentNPC.CR, delta);
}

void NaturalArmorMod(vb::Integer value, const QString& name)
{
    NPCArmor item;
    item.EnhancedAC = value;
    item.Type = QStringLiteral("natural");
    item.Source = name;
    item.FlagText = QStringLiteral("yes");
    item.ID = QStringLiteral("0");
    neighbour(equipmentNeighbours().ModifyAC, "QXMain.ModifyAC")(item, QStringLiteral("Add"));
}

void ModifyBaseAC(vb::Integer delta)
{
    raise(CurrentNPC.BaseAC, delta);
}
