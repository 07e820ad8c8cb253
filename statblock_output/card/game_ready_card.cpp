#include "statblock_output/card/game_ready_card.h"

#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/text_data_store.h"
#include "statblock_output/card/game_ready_front.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/lines/text_forms.h"

#include <QLabel>

namespace {

constexpr int FirstBlockTop = 112;
constexpr int NotesBelow = 470;
constexpr int BloodlineSlot = 9;

std::shared_ptr<clsCreature> cardRecord(vb::Integer index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Creatures.size())
        return clsCreature::create();
    return CreatureRecord(index);
}

QString nameLine(const clsCreature& record)
{
    QString line;
    if (!vb::Trim(CurrentNPC.NPCName.Name).isEmpty())
        line = CurrentNPC.NPCName.Name + QStringLiteral(": ");
    return line + record.NPCSex + u' ' + record.NPCRace;
}

void fillClassLines(GameReadyFront& front, const clsCreature& record)
{
    QString classLine;
    const QString background = vb::Trim(CurrentNPC.BackGroundProfession);
    QString bgLine = !background.isEmpty() && !vb::IsNumeric(background) ? QStringLiteral("BG: ") + background
                                                                            : QString();
    static const QStringList bloodlineParts = {QStringLiteral("bl"), QStringLiteral("bl1"), QStringLiteral("bl2"),
                                               QStringLiteral("bl3")};
    for (const QString& part : record.NPCClass_Short.split(u'/')) {
        if (part.isEmpty())
            continue;
        if (bloodlineParts.contains(part.toLower()))
            bgLine += QStringLiteral(" BL: ") + CurrentNPC.ClassSlots[BloodlineSlot].ClassName;
        else if (vb::Trim(classLine).isEmpty())
            classLine = QStringLiteral("Class: ") + part;
        else
            classLine += u'/' + part;
    }
    front.nClass->setText(classLine);
    front.nBG->setText(bgLine);
}

// The field as the formatted label can show it: a superscript marker, which
// it would print as raw tags, is written in parentheses.
QString shown(const QString& field) { return MarkersInParentheses(field); }

struct Block {
    QString heading; // empty: the field as it stands
    QString field;
    QString text;    // the caption after the heading
};

std::vector<Block> infoBlocks(const clsCreature& record, vb::Integer creatureIndex)
{
    const auto lowered = [](const char* heading, const QString& field) {
        return Block{QLatin1String(heading), field, shown(field).toLower()};
    };
    std::vector<Block> blocks = {
        lowered("<b>Sense:</b> ", record.SenseLine),
        lowered("<b>LA:</b> ", record.NPCLanguages),
        lowered("<b>SA:</b> ", record.NPCSA),
        lowered("<b>SQ:</b> ", record.NPCSQ),
        lowered("<b>Melee:</b> ", record.Melee),
        lowered("<b>Ranged:</b> ", record.Ranged),
        {QString(), record.NPCSLA, shown(record.NPCSLA)},
        lowered("<b>Feats:</b> ", record.Feats),
        {QStringLiteral("<b>Skills:</b> "), record.skills, QString()},
        {QString(), record.NPCSpells, QString()},
        lowered("<b>Equipment:</b> ", record.NPCPossessions),
    };
    Block& skills = blocks[8];
    if (!vb::Trim(skills.field).isEmpty())
        skills.text = shown(neighbour(statBlockOutputNeighbours().DisplaySkillBlock, "DisplaySkillBlock")(creatureIndex, true))
                          .toLower();
    Block& spells = blocks[9];
    if (!vb::Trim(spells.field).isEmpty())
        spells.text = CardSpellText(spells.field);
    return blocks;
}

} // namespace

QString CardSpellText(QString spells)
{
    spells = MarkersInParentheses(spells);
    spells.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    spells.replace(QStringLiteral("melee touch"), QStringLiteral("melee"));
    spells.replace(QStringLiteral("ranged touch"), QStringLiteral("ranged"));
    if (spells.size() > 600) {
        spells = spells.left(601);
        if (spells.lastIndexOf(u'<') > spells.lastIndexOf(u'>')) // no tag is cut in two
            spells.truncate(spells.lastIndexOf(u'<'));
        spells += QStringLiteral("...[More Spells]");
    }
    return spells;
}

QString CardPhysicalText(const QString& physical)
{
    QString text;
    for (const QString& part : physical.split(u',')) {
        if (part.isEmpty() || part.contains(QStringLiteral("Background")))
            continue;
        text += (text.isEmpty() ? QString() : QStringLiteral(",")) + vb::Trim(part);
    }
    return text;
}

void FillGameReadyCard(GameReadyFront& front, vb::Integer creatureIndex)
{
    const std::shared_ptr<clsCreature> held = cardRecord(creatureIndex);
    const clsCreature& r = *held;
    const QString stats[] = {r.StatStr, r.StatDex, r.StatCon, r.StatInt, r.StatWis, r.StatCha};
    for (std::size_t k = 0; k < 6; ++k)
        front.nStat[k]->setText(stats[k]);
    front.nInit->setText(r.InitShort);
    front.nName->setText(nameLine(r));
    front.nAlign->setText(r.Alignment);
    fillClassLines(front, r);
    front.nPA->setText(CardPhysicalText(CurrentNPC.NPCPhysical));
    front.nAC->setText(r.ACLine);
    front.nFlat->setText(r.ACFlat);
    front.nTouch->setText(r.ACTouch);
    front.nHP->setText(r.NPCHP + QStringLiteral(" HP"));
    front.nFort->setText(r.Fort);
    front.nRef->setText(r.Ref);
    front.nWill->setText(r.Will);
    front.nBab->setText(CorrectNumber(vb::CInt(r.base_attack), 0));
    front.nGPL->setText(r.grapple);
    front.nReach->setText(r.Reach);
    front.nSpace->setText(r.Space);

    int index = 1;
    int top = FirstBlockTop; // wider than 16 bits: no text is long enough to overflow it
    const auto place = [&](const QString& caption) -> ucFormattedLabel& {
        ucFormattedLabel& block = front.info(index);
        block.setGeometry(3, top, 273, block.height());
        block.setCaption(caption);
        return block;
    };
    // Blocks below the card's bottom edge are cut off by it.
    for (const Block& b : infoBlocks(r, creatureIndex)) {
        if (vb::Trim(b.field).isEmpty())
            continue;
        const double height = place(b.heading + b.text).height();
        front.setLineY(index, height + top + 1);
        top = static_cast<int>(vb::roundHalfEven(height + top + 2));
        ++index;
    }
    if (top < NotesBelow)
        place(QStringLiteral("<b>Notes:</b>"));
}
