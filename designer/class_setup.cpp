#include "designer/class_setup.h"

#include "core/npc_record.h"
#include "platform/vb/same_lower.h"
#include "platform/vb/vb_error.h"

#include <array>

namespace {

ClassSlot& slotAt(vb::Integer slot)
{
    if (slot < 0 || slot >= ClassSlotCount)
        throw vb::VbError(9, QStringLiteral("Subscript out of range"));
    return CurrentNPC.ClassSlots[slot];
}

// The position of the die letter; the letter may be written in either case.
qsizetype dieLetter(const QString& dice)
{
    return dice.indexOf(u'd', 0, Qt::CaseInsensitive);
}

// The count before the die letter; a text without one is all count.
vb::Integer diceCount(const QString& dice)
{
    const qsizetype d = dieLetter(dice);
    return vb::CInt(d < 0 ? dice : dice.left(d));
}

bool countsForHD(const ClassSlot& slot)
{
    return slot.inUse() && dieLetter(slot.HitDice) >= 0;
}

// The dice with the same count and a new die; "inc" raises their own die.
QString withDie(const QString& dice, const QString& die)
{
    const qsizetype d = dieLetter(dice);
    const QString count = d < 0 ? dice : dice.left(d);
    if (vb::lowerTrim(die) != u"inc")
        return count + vb::Trim(die);
    const QString own = d < 0 ? QString() : dice.mid(d + 1);
    return count + IncDice(QStringLiteral("d") + own);
}

void alterRacial(const QString& die)
{
    for (QString* dice : {&CurrentNPC.RacialHD.RacialDice, &CurrentNPC.RacialHD.ModDice}) {
        if (!dice->isEmpty())
            *dice = withDie(*dice, die);
    }
}

} // namespace

void ClassSetup(vb::Integer slot, const QString& kind, const QString& name, vb::Integer level,
                const QString& hitDie)
{
    ClassSlot& target = slotAt(slot);
    target.ClassName = name;
    target.ClassType = kind;
    target.ClassLevel = level;
    if (!vb::Trim(hitDie).isEmpty())
        target.HitDice = vb::CStr(level) + hitDie;
    CurrentNPC.LastClassSetup = name;
}

void RaceSetup(const QString& name, vb::Integer level)
{
    ClassSlot& race = CurrentNPC.ClassSlots[RaceSlot];
    race.ClassName = name;
    race.ClassType = QStringLiteral("Race");
    race.ClassLevel = level;
}

void ClassPrimaryStat(vb::Integer slot, const QString& ability)
{
    slotAt(slot).PrimaryStat = ability;
}

vb::Integer TotalHD()
{
    long long total = 0;
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (countsForHD(slot))
            total = vb::checkedInteger(total + diceCount(slot.HitDice));
    }
    for (const QString& dice : {CurrentNPC.RacialHD.RacialDice, CurrentNPC.RacialHD.ModDice}) {
        if (!dice.isEmpty())
            total = vb::checkedInteger(total + diceCount(dice));
    }
    return static_cast<vb::Integer>(total);
}

void AlterHD(const QString& scope, const QString& die)
{
    const QString which = vb::lowerTrim(scope);
    if (which == u"all") {
        for (ClassSlot& slot : CurrentNPC.ClassSlots) {
            if (countsForHD(slot))
                slot.HitDice = withDie(slot.HitDice, die);
        }
        alterRacial(die);
    } else if (which == u"racial") {
        alterRacial(die);
    }
}

QString IncDice(const QString& die)
{
    static const std::array<const char16_t*, 5> steps = {u"d4", u"d6", u"d8", u"d10", u"d12"};
    const QString lower = die.toLower();
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (lower == steps[i])
            return QString::fromUtf16(steps[i + 1]);
    }
    return die;
}

void ResistType(const QString& save, const QString& progression)
{
    const QString which = save.toLower();
    if (which == u"fort")
        CurrentNPC.Saves.Fort.ResistType = progression;
    else if (which == u"will")
        CurrentNPC.Saves.Will.ResistType = progression;
    else if (which == u"reflex")
        CurrentNPC.Saves.Reflex.ResistType = progression;
}

vb::Integer GetIndex(const QString& name)
{
    vb::Integer found = -1;
    for (vb::Integer slot = 0; slot < ClassSlotCount; ++slot) {
        const ClassSlot& held = CurrentNPC.ClassSlots[slot];
        if (held.inUse() && vb::sameLower(held.ClassName, name))
            found = slot;
    }
    return found;
}

void NoClassAllowed() { CurrentNPC.NoClassAllowed = vb::True; }

void NoEquipmentAllowed() { CurrentNPC.NoEquipmentAllowed = vb::True; }
