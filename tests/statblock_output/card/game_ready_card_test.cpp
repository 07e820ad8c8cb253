// The card filled from fixture records: the fixed fields, the class and
// background lines, the physical description, the spell text and the column
// of text blocks with its notes block.
#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "statblock_output/card/game_ready_card.h"
#include "statblock_output/card/game_ready_front.h"
#include "statblock_output/lines/output_neighbours.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Each test gets a new front and one empty record that becomes Creatures[0]. SetUp selects it with
// CreatureIndex 0, so a test that changes the index or replaces Creatures changes what fill()
// reads.
struct Card : ::testing::Test {
    GameReadyFront front;
    std::shared_ptr<clsCreature> record = clsCreature::create();

    void SetUp() override
    {
        // The name, class slots and background are read from CurrentNPC, so it is reset to keep
        // one test's character out of the next.
        CurrentNPC = NPCRecord();
        Creatures = {record};
        CreatureIndex = 0;
        // The stub returns skill text only when the card flag is true. A caption containing "wrong
        // flag" would show that the card asked for the non-card form.
        statBlockOutputNeighbours().DisplaySkillBlock = [](vb::Integer, bool card) {
            return card ? QStringLiteral("Climb +4, Swim +2") : QStringLiteral("wrong flag");
        };
    }
    void TearDown() override
    {
        // Assigning a default-built set drops the stub, so the skill lambda does not reach other
        // suites that share these globals.
        statBlockOutputNeighbours() = StatBlockOutputNeighbours{};
        Creatures.clear();
    }
    // Reads whatever CreatureIndex holds at the time of the call, not the 0 that SetUp set.
    void fill() { FillGameReadyCard(front, CreatureIndex); }
};

TEST_F(Card, TheEmptyRecordShowsBlankFieldsAndOnlyTheNotes)
{
    fill();
    // With empty sex and race, the name is still the single space that joins them, and there is no
    // name prefix.
    EXPECT_EQ(front.nName->text(), QStringLiteral(" "));
    EXPECT_EQ(front.nHP->text(), QStringLiteral(" HP"));
    // A zero base attack still gets a plus sign.
    EXPECT_EQ(front.nBab->text(), QStringLiteral("+0"));
    EXPECT_EQ(front.nClass->text(), QString());
    EXPECT_EQ(front.nBG->text(), QString());
    EXPECT_EQ(front.nStat[0]->text(), QString());
    // Only the notes block is built, so it takes the first place in the column, at the same top of
    // 112 that the ordering test starts its walk from.
    ASSERT_EQ(front.infoCount(), 1);
    EXPECT_EQ(front.info(1).Caption(), QStringLiteral("<b>Notes:</b>"));
    EXPECT_EQ(front.info(1).y(), 112);
    EXPECT_EQ(front.info(1).x(), 3);
    EXPECT_EQ(front.info(1).width(), 273);
}

TEST_F(Card, AnIndexOutsideTheRecordsShowsTheEmptyCard)
{
    // The HP is filled so that a wrong read would show "31 HP" instead of the empty value.
    record->NPCHP = QStringLiteral("31");
    CreatureIndex = 5;
    fill();
    EXPECT_EQ(front.nHP->text(), QStringLiteral(" HP"));
    // Filling does not grow the records list to reach the index.
    EXPECT_EQ(Creatures.size(), 1u);
}

TEST_F(Card, FixedFieldsComeFromTheRecordAndTheCharacter)
{
    CurrentNPC.NPCName.Name = QStringLiteral("Brannoc");
    record->NPCSex = QStringLiteral("Male");
    record->NPCRace = QStringLiteral("Dwarf");
    record->StatStr = QStringLiteral("16");
    record->StatCha = QStringLiteral("8");
    record->NPCHP = QStringLiteral("42");
    record->base_attack = 4.5; // rounds to the even 4
    fill();
    EXPECT_EQ(front.nName->text(), QStringLiteral("Brannoc: Male Dwarf"));
    // Index 0 holds Str and index 5 holds Cha.
    EXPECT_EQ(front.nStat[0]->text(), QStringLiteral("16"));
    EXPECT_EQ(front.nStat[5]->text(), QStringLiteral("8"));
    EXPECT_EQ(front.nHP->text(), QStringLiteral("42 HP"));
    EXPECT_EQ(front.nBab->text(), QStringLiteral("+4"));

    record->base_attack = -2;
    CurrentNPC.NPCName.Name = QStringLiteral("   ");
    GameReadyFront again;
    FillGameReadyCard(again, 0);
    // A negative value keeps its own minus sign, and no plus is added.
    EXPECT_EQ(again.nBab->text(), QStringLiteral("-2"));
    // A name made only of spaces counts as no name, so the colon prefix is dropped and no leading
    // space remains.
    EXPECT_EQ(again.nName->text(), QStringLiteral("Male Dwarf"));
}

TEST_F(Card, ClassPartsSplitIntoTheClassAndBloodlineLines)
{
    struct Case {
        const char* classes;
        const char* background;
        const char* classLine;
        const char* bgLine;
    };
    // The class string is split at slashes. Parts like bl1, BL2, Bl and bl3 go to the second line,
    // each as " BL: " plus the name in class slot 9, never the part's own text. The other parts
    // are rejoined with slashes after "Class: ". A trimmed background gets "BG: ", while "3" and a
    // blank background give none, so the line starts with the space of " BL:". In the fourth case,
    // bl4 after the doubled slash stays on the class line.
    const Case cases[] = {
        {"Ftr5/bl1/Wiz2", "sailor", "Class: Ftr5/Wiz2", "BG: sailor BL: Draconic"},
        {"Ftr5/BL2", "3", "Class: Ftr5", " BL: Draconic"},
        {"Bl/bl3", "", "", " BL: Draconic BL: Draconic"},
        {"Rog3//bl4", "  ", "Class: Rog3/bl4", ""},
        {"Clr7", " smith ", "Class: Clr7", "BG: smith"},
    };
    // Every bloodline part shows this one name, which is why "Bl/bl3" prints it twice.
    CurrentNPC.ClassSlots[9].ClassName = QStringLiteral("Draconic");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classes);
        record->NPCClass_Short = QString::fromLatin1(c.classes);
        CurrentNPC.BackGroundProfession = QString::fromLatin1(c.background);
        GameReadyFront card;
        FillGameReadyCard(card, 0);
        EXPECT_EQ(card.nClass->text(), QString::fromLatin1(c.classLine));
        EXPECT_EQ(card.nBG->text(), QString::fromLatin1(c.bgLine));
    }
}

TEST(CardTexts, PhysicalDescriptionDropsBackgroundParts)
{
    // The text is split at commas and each part trimmed. The Background part and empty parts are
    // dropped, and the rest are joined by a bare comma.
    EXPECT_EQ(CardPhysicalText(QStringLiteral("tall, Background: sailor, thin")), QStringLiteral("tall,thin"));
    // The three empty parts and the trailing space vanish, leaving only scarred.
    EXPECT_EQ(CardPhysicalText(QStringLiteral(",, scarred ,")), QStringLiteral("scarred"));
    EXPECT_EQ(CardPhysicalText(QString()), QString());
}

TEST(CardTexts, SpellTextIsCutAfter601Characters)
{
    const QString text600(600, u'x');
    // 600 characters pass unchanged. At 601 the first 601 are kept and the marker follows; the
    // 602-character case shows this by losing only its z.
    EXPECT_EQ(CardSpellText(text600), text600);
    EXPECT_EQ(CardSpellText(text600 + u'y'), text600 + QStringLiteral("y...[More Spells]"));
    EXPECT_EQ(CardSpellText(text600 + QStringLiteral("yz")), text600 + QStringLiteral("y...[More Spells]"));
    // Line breaks become <br>, and " touch" is removed from the attack notes.
    EXPECT_EQ(CardSpellText(QStringLiteral("1st--ray (ranged touch)\r\n0--shock (melee touch)")),
              QStringLiteral("1st--ray (ranged)<br>0--shock (melee)"));
    // Markers read in parentheses; the cut splits no tag.
    EXPECT_EQ(CardSpellText(QStringLiteral("<i>bless<sup>D</sup></i>")), QStringLiteral("<i>bless (D)</i>"));
    // 599 x's plus "<i>" would put the 601st character inside the opening tag. The cut therefore
    // moves back to the 599 x's, and the whole italic part, y included, is dropped.
    EXPECT_EQ(CardSpellText(QString(599, u'x') + QStringLiteral("<i>y</i>")), QString(599, u'x') + QStringLiteral("...[More Spells]"));
}

TEST_F(Card, EachTextIsItsFieldAsTheCardWritesIt)
{
    using Field = QString clsCreature::*;
    // Each case fills one field on a new record and expects exactly its block plus the notes.
    // Labelled fields get a bold prefix and a lowercased value, tags included, as "<i>+1
    // longbow</i>" shows. A <sup> marker becomes a parenthesised letter, which is lowercased with
    // the rest for feats. The SLA and spell fields get no prefix and keep their case; the SLA
    // value already carries its own bold label.
    const struct {
        Field field;
        const char* value;
        const char* caption; // of the one text block
    } cases[] = {
        {&clsCreature::SenseLine, "Darkvision 60 ft., Low-Light Vision", "<b>Sense:</b> darkvision 60 ft., low-light vision"},
        {&clsCreature::NPCLanguages, "Common, Dwarven", "<b>LA:</b> common, dwarven"},
        {&clsCreature::NPCSA, "Smite Evil 1/day (+2 DC)", "<b>SA:</b> smite evil 1/day (+2 dc)"},
        {&clsCreature::NPCSQ, "+4 dodge bonus to AC against Giants, wild shape (Huge)",
         "<b>SQ:</b> +4 dodge bonus to ac against giants, wild shape (huge)"},
        {&clsCreature::Melee, "Longsword +7  (1d8+3)", "<b>Melee:</b> longsword +7  (1d8+3)"},
        {&clsCreature::Ranged, "<i>+1 Longbow</i> +5 (1d8)", "<b>Ranged:</b> <i>+1 longbow</i> +5 (1d8)"},
        {&clsCreature::NPCSLA, "<b>SLA:</b> Light, Detect Magic", "<b>SLA:</b> Light, Detect Magic"},
        {&clsCreature::Feats, "Power Attack<sup>B</sup>, Spell Mastery (Summon Monster III, Sleep)",
         "<b>Feats:</b> power attack (b), spell mastery (summon monster iii, sleep)"},
        {&clsCreature::NPCSpells, "1st--Bless<sup>D</sup>, Shield of Faith", "1st--Bless (D), Shield of Faith"},
        {&clsCreature::NPCPossessions, "Chain Shirt, Necklace of Fireballs Type I",
         "<b>Equipment:</b> chain shirt, necklace of fireballs type i"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A new record for each case, so only the field under test is filled.
        Creatures = {clsCreature::create()};
        (*Creatures[0]).*c.field = QString::fromLatin1(c.value);
        GameReadyFront card;
        FillGameReadyCard(card, 0);
        // One block for the field and one for the notes.
        ASSERT_EQ(card.infoCount(), 2);
        EXPECT_EQ(card.info(1).Caption(), QString::fromLatin1(c.caption));
    }
    // The skills block shows the skill block's text; the record's only decides whether it is there.
    Creatures = {record};
    record->skills = QStringLiteral("Spot");
    // This stub ignores the flag. The caption lowercases its text, parentheses included, and the
    // record's "Spot" never appears.
    statBlockOutputNeighbours().DisplaySkillBlock = [](vb::Integer, bool) {
        return QStringLiteral("Spot +5 (+2 Wis)(+8 in shadows)");
    };
    fill();
    EXPECT_EQ(front.info(1).Caption(), QStringLiteral("<b>Skills:</b> spot +5 (+2 wis)(+8 in shadows)"));
}

// Where the label's one line of text puts ink, as the label aligns it.
QRect inkOf(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    // A negative indent is taken as zero.
    int left = label.x() + std::max(label.indent(), 0);
    if (label.alignment() & Qt::AlignHCenter)
        left = label.x() + (label.width() - metrics.horizontalAdvance(label.text())) / 2;
    // The tight rectangle is measured from the baseline. Adding the ascent to the label's top
    // places it in the parent's coordinates, the same ones as geometry().
    return metrics.tightBoundingRect(label.text()).translated(left, label.y() + metrics.ascent());
}

TEST_F(Card, AlignmentsInitiativesAndSavesShowWholeInTheirPlaces)
{
    // The cases use two-letter alignments and two-digit signed initiatives and saves. Each label's
    // ink must fit inside its own rectangle.
    const struct {
        const char* alignment;
        const char* initiative;
        const char* save;
    } cases[] = {{"NG", "+10", "+22"}, {"CN", "-2", "+12"}, {"N", "+4", "-1"}};
    // Integer division gives 214 and 232.
    constexpr int AlignmentBoxLeft = 3210 / 15, AlignmentBoxRight = 3480 / 15;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        record->Alignment = QLatin1String(c.alignment);
        record->InitShort = QLatin1String(c.initiative);
        record->Fort = record->Ref = record->Will = QLatin1String(c.save);
        GameReadyFront card;
        FillGameReadyCard(card, 0);
        for (const QLabel* label : {card.nAlign, card.nInit, card.nFort, card.nRef, card.nWill})
            EXPECT_TRUE(label->geometry().contains(inkOf(*label))) << label->text().toStdString() << " is cut off";
        // The alignment's ink must fall strictly between 214 and 231, and the name label must end
        // before 214 so it never reaches the alignment.
        EXPECT_GT(inkOf(*card.nAlign).left(), AlignmentBoxLeft);
        EXPECT_LT(inkOf(*card.nAlign).right(), AlignmentBoxRight - 1);
        EXPECT_LT(card.nName->geometry().right(), AlignmentBoxLeft);
    }
}

// With eleven fields filled there are twelve blocks, in the card's fixed order with the notes
// last.
TEST_F(Card, EveryFilledFieldAddsABlockInOrderWithNotesLast)
{
    record->SenseLine = QStringLiteral("Darkvision 60 ft.");
    record->NPCLanguages = QStringLiteral("Common, Dwarven");
    record->NPCSA = QStringLiteral("Rage");
    record->NPCSQ = QStringLiteral("Trap Sense");
    record->Melee = QStringLiteral("<b>Waraxe</b> +7");
    record->Ranged = QStringLiteral("Throwing Axe +5");
    record->NPCSLA = QStringLiteral("<b>SLA:</b> Light");
    record->Feats = QStringLiteral("Power Attack");
    // The record's skill text only makes the block appear; the caption comes from the SetUp stub.
    record->skills = QStringLiteral("anything");
    record->NPCSpells = QStringLiteral("1st--Cure Light Wounds");
    record->NPCPossessions = QStringLiteral("Chain Shirt, Necklace of Fireballs Type I");
    fill();
    const QStringList expected = {
        QStringLiteral("<b>Sense:</b> darkvision 60 ft."), QStringLiteral("<b>LA:</b> common, dwarven"),
        QStringLiteral("<b>SA:</b> rage"),                  QStringLiteral("<b>SQ:</b> trap sense"),
        QStringLiteral("<b>Melee:</b> <b>waraxe</b> +7"),   QStringLiteral("<b>Ranged:</b> throwing axe +5"),
        QStringLiteral("<b>SLA:</b> Light"),                QStringLiteral("<b>Feats:</b> power attack"),
        QStringLiteral("<b>Skills:</b> climb +4, swim +2"), QStringLiteral("1st--Cure Light Wounds"),
        QStringLiteral("<b>Equipment:</b> chain shirt, necklace of fireballs type i"), QStringLiteral("<b>Notes:</b>"),
    };
    ASSERT_EQ(front.infoCount(), 12);
    // Block 1 starts at 112. Each block's line sits one below the block's bottom, and the next
    // block starts two below it. For example, a block 30 high at 112 puts its line at 143 and the
    // next block at 144.
    int top = 112;
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        ucFormattedLabel& block = front.info(i);
        EXPECT_EQ(block.Caption(), expected[i - 1]);
        EXPECT_EQ(block.y(), top);
        if (i < 12) {
            EXPECT_EQ(front.lineY(i), block.height() + top + 1);
            top += block.height() + 2;
        }
    }
    // The eleven blocks before the notes must end above 470.
    EXPECT_LT(top, 470);
    EXPECT_DOUBLE_EQ(front.lineY(12), 472); // the notes line stays on the bottom edge
}

TEST_F(Card, BlocksRunOnPastTheBottomEdgeAndLeaveOutTheNotes)
{
    // 300 copies of the 14-character "Weapon Focus, " plus "Dodge" make 4205 characters, enough
    // for a block taller than the card.
    const QString feats = QString(QStringLiteral("Weapon Focus, ")).repeated(300) + QStringLiteral("Dodge");
    record->Feats = feats;
    // A blank quality makes no block.
    record->NPCSQ = QStringLiteral("   ");
    record->NPCPossessions = QStringLiteral("Rope");
    fill();
    ASSERT_EQ(front.infoCount(), 2);
    EXPECT_EQ(front.info(1).Caption(), QStringLiteral("<b>Feats:</b> ") + feats.toLower());
    // This is where the following block starts: the feats block's bottom plus two, which here is
    // past CardHeight.
    const int below = front.info(1).y() + front.info(1).height() + 2;
    EXPECT_GT(below, GameReadyFront::CardHeight);
    // The equipment block still follows at that point, and the notes block is left off, which is
    // why there are only two blocks.
    EXPECT_EQ(front.info(2).Caption(), QStringLiteral("<b>Equipment:</b> rope"));
    EXPECT_EQ(front.info(2).y(), below);
}

} // namespace
