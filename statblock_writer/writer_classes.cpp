#include "statblock_writer/writer_classes.h"

#include "core/ability_modifier.h"
#include "core/npc_record.h"
#include "designer/text_data_store.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_text.h"

namespace {

// "+10 plus ", "-3 plus " or " plus " after a dice text.
QString conBonusText(vb::Integer bonus)
{
    if (bonus == 0)
        return QStringLiteral(" plus ");
    return (bonus > 0 ? QStringLiteral("+") : QString()) + vb::CStr(bonus) + QStringLiteral(" plus ");
}

// The text trimmed less its last character when that is "/".
void dropTrailingSlash(QString& text)
{
    if (test([&] { return vb::Trim(text).endsWith(u'/'); }))
        statement([&] { text = dropLast(vb::Trim(text)); });
}

// The number before the first "d" of a dice text such as "2d8".
vb::Integer diceCount(const QString& dice)
{
    return vb::CInt(dice.left(dice.indexOf(u'd') < 0 ? 0 : dice.indexOf(u'd')));
}

} // namespace

void WriteClassLines(WriterRun& run)
{
    QString classLine;
    vb::Integer conBonus = 0;
    for (int i = 0; i < ClassSlotCount; ++i) {
        const ClassSlot& slot = CurrentNPC.ClassSlots[static_cast<std::size_t>(i)];
        bool useSlot = true;
        QString display;
        if (i == RaceSlot) {
            if (test([&] { return !vb::Trim(slot.HitDice).isEmpty() && slot.ClassLevel > 0; }))
                run.racialLevels = true;
            else
                useSlot = false;
        }
        if (!useSlot || slot.ClassName.isEmpty() || slot.ClassType == u"Race")
            continue;
        statement([&] {
            conBonus = vb::checkedInteger(slot.ClassLevel * StatBonus(vb::checkedInteger(CurrentNPC.Stats.Con + CurrentNPC.Stats.ConMod)));
        });
        statement([&] { display = GetTDS(QStringLiteral("ClassName"), slot.ClassName, QString()); });
        if (vb::Trim(display).isEmpty())
            display = slot.ClassName;
        const bool divine = vb::lowerTrim(slot.CasterType) == u"divine";
        const QString deity = divine ? QStringLiteral(" (") + CurrentNPC.Deity + QStringLiteral(")/") : QStringLiteral("/");
        statement([&] {
            clsCreature& record = run.record();
            const QString level = slot.ClassLevel == 0 ? QString() : vb::CStr(slot.ClassLevel);
            record.NPCClass_Short += slot.ClassType + level + u'/';
            record.mName += display + (level.isEmpty() ? QString() : u' ' + level) + u'/';
            classLine += display.toLower() + (level.isEmpty() ? QString() : u' ' + level) + deity;
        });
        if (i == 9) // the bloodline is listed but brings no dice
            continue;
        statement([&] { run.hitPoints = vb::checkedInteger(vb::checkedInteger(run.hitPoints + conBonus) + slot.HitPoints); });
        statement([&] { run.record().hit_dice += slot.HitDice + conBonusText(conBonus); });
    }
    statement([&] { run.record().NPCClass = run.record().mName; });
    statement([&] { AddTDS(QStringLiteral("Detail"), QStringLiteral("ClassLine"), dropLast(vb::Trim(classLine))); });
    statement([&] { dropTrailingSlash(run.record().NPCClass); });
    statement([&] { dropTrailingSlash(run.record().NPCClass_Short); });
    statement([&] {
        QString& dice = run.record().hit_dice;
        const QString trimmed = vb::Trim(dice);
        if (trimmed.endsWith(QStringLiteral("plus")))
            dice = trimmed.left(trimmed.size() - 4);
    });
    // The hit points that come with no die (Toughness, a toad familiar) close the dice text.
    if (CurrentNPC.HitPoints > 0)
        statement([&] { run.record().hit_dice += QStringLiteral("plus ") + vb::CStr(CurrentNPC.HitPoints); });
    else if (CurrentNPC.HitPoints < 0)
        statement([&] { run.record().hit_dice += QStringLiteral("minus ") + vb::CStr(-CurrentNPC.HitPoints); });
}

void WriteHitPoints(WriterRun& run)
{
    const auto total = [&] { return vb::checkedInteger(run.hitPoints + CurrentNPC.HitPoints); };
    const RacialHDRecord& hd = CurrentNPC.RacialHD;
    if (test([] { return !boxTicked("CheckDMG"); })) {
        statement([&] { run.record().Hit_Dice_Detail = run.record().hit_dice; });
        statement([&] { run.record().hit_dice += QStringLiteral(" (HP ") + vb::CStr(total()) + u')'; });
    } else {
        statement([&] { run.record().hit_dice += QStringLiteral("; HP ") + vb::CStr(total()); });
    }
    statement([&] { run.record().NPCHD = QStringLiteral("0"); });
    if (test([&] { return !hd.RacialDice.isEmpty() && hd.RacialCount == 0; }))
        statement([&] { run.record().NPCHD = vb::CStr(diceCount(hd.RacialDice)); });
    if (test([&] { return !hd.ModDice.isEmpty() && hd.ModCount == 0; }))
        statement([&] { run.record().NPCHD = vb::CStr(vb::checkedInteger(vb::CInt(run.record().NPCHD) + diceCount(hd.ModDice))); });
    statement([&] { run.record().NPCHD = vb::CStr(vb::checkedInteger(vb::CInt(run.record().NPCHD) + CurrentNPC.WorkingNPCLevel)); });
    statement([&] { run.record().NPCHP = vb::CStr(total()); });
    if (test([&] { return vb::CInt(run.record().NPCHP) < vb::CInt(run.record().NPCHD); })) {
        statement([&] { run.record().NPCHP = run.record().NPCHD; });
        statement([&] {
            run.record().hit_dice.replace(QStringLiteral("HP ") + vb::CStr(total()), QStringLiteral("HP ") + run.record().NPCHP);
        });
    }
    for (ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (!vb::Trim(slot.Familiar.FamiliarType).isEmpty())
            slot.Familiar.FamiliarAlignment = CurrentNPC.Alignment;
    }
    statement([&] { dropTrailingSlash(run.record().mName); });
}

void WriteChallengeRating(WriterRun& run)
{
    const vb::Integer cr = CurrentNPC.CR;
    statement([&] {
        QString& rating = run.record().challenge_rating;
        if (!vb::Trim(CurrentNPC.ForcedCR).isEmpty() && cr == 0)
            rating = vb::Trim(CurrentNPC.ForcedCR);
        else if (cr >= 1 && run.racialLevels)
            rating = vb::CStr(cr);
        else if (cr >= 1)
            rating = vb::CStr(vb::checkedInteger(cr - CurrentNPC.ClassSlots[RaceSlot].ClassLevel));
        else if (cr == -1)
            rating = QStringLiteral("3/4");
        else if (cr == -2)
            rating = QStringLiteral("1/2");
        else if (cr == -3)
            rating = QStringLiteral("1/4");
        else
            rating = QStringLiteral("1");
    });
}
