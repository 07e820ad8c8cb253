// Magic items named in the main window's magic item lists: the bundled
// equipment buys one of an alignment only for a character whose alignment
// does not oppose it, and carries what the game master picks or says why not.
#include "core/npc_record.h"
#include "platform/forms/list_box.h"
#include "startup/main_window/panel_helpers.h"
#include "tests/rules/class_rows_window.h"

#include <QLabel>
#include <QTextDocumentFragment>

namespace {

struct AlignedItems : ClassRowsWindow {};

bool carries(const char* item)
{
    return std::any_of(CurrentNPC.Possessions.begin(), CurrentNPC.Possessions.end(),
                       [&](const Possession& p) { return p.Name.contains(QLatin1String(item)); });
}

} // namespace

TEST_F(AlignedItems, GoOnlyToCharactersTheyDoNotOppose)
{
    const struct {
        const char* item;
        int list; // of the magic item lists: 9 robes, 6 mantles
        const char* rows;
        const char* alignment;
        bool carried;
    } cases[] = {
        {"Robe of Bones", 9, "Paladin 6", "Lawful Good", false}, // an evil item
        {"Robe of Bones", 9, "Fighter 6", "Chaotic Good", false},
        {"Robe of Bones", 9, "Fighter 6", "Neutral", true},
        {"Robe of Bones", 9, "Fighter 6", "Neutral Evil", true},
        // A good item, on the tables from 22nd level.
        {"Mantle of Faith", 6, "Fighter 12, Rogue 10", "Lawful Evil", false},
        {"Mantle of Faith", 6, "Fighter 12, Rogue 10", "Chaotic Neutral", true},
        {"Mantle of Faith", 6, "Fighter 12, Rogue 10", "Neutral Good", true},
    };
    choose("cboMagicEq", 8, QStringLiteral("None")); // no cloak takes the shoulders before the mantle
    for (const auto& c : cases) {
        const std::string what = std::string(c.item) + " for a " + c.alignment + ' ' + c.rows;
        choose("cboMagicEq", c.list, QLatin1String(c.item));
        generateRows(QStringLiteral("Human"), c.rows, 5, QLatin1String(c.alignment));
        expectCleanRun(what);
        EXPECT_EQ(carries(c.item), c.carried) << what;
        // The money an item refused leaves goes to other gear or stays as
        // coins (the d20 checks stop at 20th level). An item the game master
        // picks is bought whatever money is left, so a character who carries
        // it may pass its level's gear value.
        if (c.item == std::string("Robe of Bones") && !c.carried) {
            const QStringList faults = RulesFaults({QStringLiteral("Human"), classList(c.rows)});
            EXPECT_TRUE(faults.isEmpty()) << what << ": " << faults.join(QStringLiteral("; ")).toStdString();
        }
        choose("cboMagicEq", c.list, QStringLiteral("Random"));
    }
}

// A magic item the game master picks is carried whatever tables the level
// shops in, or the main window says why the rules refuse it, naming every
// item refused. A picked mantle keeps the cloak, which takes the same
// shoulders, from chance.
TEST_F(AlignedItems, APickedItemIsCarriedOrTheNoticeSaysWhy)
{
    struct Pick {
        // of the magic item lists: 0 and 1 rings, 2 belts, 4 gloves, 6 mantles, 8 cloaks, 9 robes, 11 eyes,
        // 12 bracers
        int list;
        const char* item;
        bool carried = true;
    };
    const struct {
        std::vector<Pick> picks;
        const char* rows;
        const char* alignment;
        const char* notice; // empty: no notice
        const char* cloak = "Random";
    } cases[] = {
        {{{6, "Mantle of Faith"}}, "Fighter 1", "Lawful Good", ""}, // on the tables from 22nd level
        {{{6, "Mantle of Faith"}}, "Fighter 5", "Neutral Good", ""},
        {{{6, "Mantle of Faith", false}}, "Fighter 5", "Neutral Evil", "Mantle of Faith left out: the character is NE"},
        {{{6, "Mantle of Faith", false}},
         "Fighter 5",
         "Chaotic Good",
         "Mantle of Faith left out: a cloak is worn",
         "Cloak of Resistance +1"},
        {{{9, "Robe of Bones", false}}, "Paladin 6", "Lawful Good", "Robe of Bones left out: the character is LG"},
        {{{11, "Goggles of Night"}}, "Fighter 1", "Neutral", ""},     // on the tables from 12th level
        {{{0, "Ring of Protection +1"}}, "Fighter 20", "Neutral", ""}, // off the tables from 18th level
        // The second ring box is read once the first box's ring is bought.
        {{{0, "Ring of Protection +1"}, {1, "Ring of Regeneration"}}, "Fighter 5", "Neutral", ""},
        {{{9, "Robe of the Archmagi", false}},
         "Fighter 5",
         "Neutral",
         "Robe of the Archmagi left out: the character casts no arcane spells"},
        {{{9, "Robe of the Archmagi"}}, "Wizard 5", "Neutral", ""},
        {{{0, "Ring of Wizardry I", false}},
         "Fighter 12",
         "Neutral",
         "Ring of Wizardry I left out: the character casts no arcane spells"},
        {{{12, "Bracers of Nimble Fingers", false}},
         "Fighter 5",
         "Neutral",
         "Bracers of Nimble Fingers left out: the character has no ranks in Sleight of Hand"},
        {{{2, "Monk's Belt", false}}, "Fighter 5", "Neutral", "Monk's Belt left out: the character is no monk"},
        {{{2, "Monk's Belt"}}, "Monk 5", "Lawful Neutral", ""},
        {{{2, "Belt of Giant Strength +4", false}, {4, "Gauntlets of Ogre Power"}},
         "Fighter 5",
         "Neutral",
         "Belt of Giant Strength +4 left out: its bonus does not stack with the Gauntlets of Ogre Power"},
        {{{12, "Bracers of Armor +2", false}},
         "Fighter 5",
         "Neutral",
         "Bracers of Armor +2 left out: its bonus does not stack with the armour worn"},
        {{{12, "Bracers of Armor +2"}}, "Wizard 5", "Neutral", ""},
        {{{9, "Robe of the Archmagi", false}, {6, "Mantle of Faith", false}},
         "Fighter 5",
         "Neutral Evil",
         "Robe of the Archmagi left out: the character casts no arcane spells; "
         "Mantle of Faith left out: the character is NE"},
    };
    for (const auto& c : cases) {
        std::string what = c.rows;
        for (const Pick& p : c.picks)
            what += std::string(", ") + p.item;
        what += std::string(" for a ") + c.alignment;
        choose("cboMagicEq", 8, QLatin1String(c.cloak));
        for (const Pick& p : c.picks)
            choose("cboMagicEq", p.list, QString::fromUtf8(p.item));
        generateRows(QStringLiteral("Human"), c.rows, 5, QLatin1String(c.alignment));
        expectCleanRun(what);
        for (const Pick& p : c.picks)
            EXPECT_EQ(carries(p.item), p.carried) << what << ": " << p.item;
        EXPECT_EQ(notice().toStdString(), c.notice) << what;
        for (const Pick& p : c.picks)
            choose("cboMagicEq", p.list, QStringLiteral("Random"));
    }
}

// The notice keeps the text of every bundled script that gave one in the
// run, the earlier first: a refused pick beside an alignment moved, a
// prestige class refused or a domain left out.
TEST_F(AlignedItems, ARefusedPickKeepsTheNoticesBeforeIt)
{
    const struct {
        int list; // of the magic item lists: 0 rings, 6 mantles, 9 robes
        const char* item;
        const char* rows;
        const char* alignment;
        const char* templ;
        const char* domain;
        const char* notice;
    } cases[] = {
        {0, "Ring of Wizardry I", "Monk 8", "Random", "None", "Deity",
         "Monk: alignment LE in place of CE; Ring of Wizardry I left out: the character casts no arcane spells"},
        {9, "Robe of Bones", "Fighter 5, Ashen Scholar 1", "Lawful Good", "None", "Deity",
         "Ashen Scholar needs 5 wizard or sorcerer levels; Robe of Bones left out: the character is LG"},
        {9, "Robe of Bones", "Paladin 3, Monk 2, Emberhold Warden 1", "Chaotic Evil", "None", "Deity",
         "Emberhold Warden needs 5 levels of a fighting class; Paladin/Monk: alignment LG in place of CE; "
         "Robe of Bones left out: the character is LG"},
        {6, "Mantle of Faith", "Cleric 5", "Lawful Good", "Fiendish", "Good",
         "Fiendish: alignment LE in place of LG; Good domain left out: the cleric is LE; "
         "Mantle of Faith left out: the character is LE"},
        // Nothing of the run before stays.
        {9, "Robe of Bones", "Fighter 5", "Neutral", "None", "Deity", ""},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.rows) + ", " + c.item + " for a " + c.alignment;
        choose("cboMagicEq", c.list, QLatin1String(c.item));
        choose("cboTemplate", -1, QLatin1String(c.templ));
        choose("cboDomainSelection", 0, QLatin1String(c.domain));
        generateRows(QStringLiteral("Human"), c.rows, 1, QLatin1String(c.alignment));
        expectCleanRun(what);
        EXPECT_EQ(notice().toStdString(), c.notice) << what;
        choose("cboMagicEq", c.list, QStringLiteral("Random"));
    }
}

// Seven picks refused at once: the notice names them all and, at the
// window's own size, keeps clear of the list of characters below it.
TEST_F(AlignedItems, SevenRefusedPicksLeaveTheListOfCharactersInSight)
{
    main->show();
    ASSERT_EQ(main->size(), QSize(625, 583));
    const struct {
        int list; // of the magic item lists: 0 rings, 2 belts, 5 amulets, 6 mantles, 7 vests, 9 robes, 12 bracers
        const char* item;
    } picks[] = {{0, "Ring of Wizardry I"},   {2, "Monk's Belt"},        {5, "Amulet of Mighty Fists +1"},
                 {6, "Mantle of Faith"},      {7, "Vestment of Druids"}, {9, "Robe of the Archmagi"},
                 {12, "Bracers of Nimble Fingers"}};
    for (const auto& p : picks)
        choose("cboMagicEq", p.list, QString::fromUtf8(p.item));
    generateRows(QStringLiteral("Human"), "Fighter 8", 1, QStringLiteral("Neutral Evil"));
    expectCleanRun("seven refused picks");
    const QString shown = notice();
    EXPECT_EQ(shown.count(QLatin1String(" left out: ")), 7) << shown.toStdString();
    for (const auto& p : picks)
        EXPECT_TRUE(shown.contains(QString::fromUtf8(p.item) + QLatin1String(" left out: "))) << p.item;

    const auto& notice = control<forms::Label>("QualityLabel");
    const auto& caption = control<forms::Label>("lblGeneratedNPCs");
    const auto& list = control<forms::ListBox>("StatBlockList");
    EXPECT_LE(notice.Top() + notice.Height(), caption.Top());
    EXPECT_LE(caption.Top() + caption.Height(), list.Top());
    EXPECT_GE(list.Height(), 2 * panel::RowHeight) << "the list keeps two rows";
    // What does not fit is in the tooltip.
    const QLabel& label = *notice.label();
    const bool whole = label.height() >= label.heightForWidth(label.width());
    EXPECT_EQ(QTextDocumentFragment::fromHtml(label.toolTip()).toRawText(), whole ? QString() : shown);
    for (const auto& p : picks)
        choose("cboMagicEq", p.list, QStringLiteral("Random"));
}

// A pick comes before chance: an item bought at random in an earlier
// purchase step does not take the bonus of a picked item, whose own would
// then not stack. Each case lost its pick to chance on some of the seeds.
TEST_F(AlignedItems, ChanceTakesNoBonusOfAPickedItem)
{
    const struct {
        int list; // 0 a ring, 2 belts, 6 mantles, 7 vests
        const char* item;
        const char* rows;
        unsigned lastSeed;
    } cases[] = {
        {6, "Mantle of Warding", "Fighter 10", 44},         // a ring of protection
        {7, "Vest of Resistance +2", "Fighter 10", 6},      // a cloak of resistance
        {2, "Belt of Giant Strength +4", "Fighter 14", 7},  // gauntlets of ogre power
        {0, "Ring of Improved Jumping", "Rogue 12", 14},    // boots of striding and springing
        {0, "Ring of Chameleon Power", "Rogue 14", 25},     // a cloak of elvenkind
        {0, "Ring of Climbing", "Fighter 12", 6},           // gloves of swimming and climbing
    };
    for (const auto& c : cases) {
        choose("cboMagicEq", c.list, QLatin1String(c.item));
        for (unsigned seed = 1; seed <= c.lastSeed; ++seed) {
            const std::string what = std::string(c.item) + " for a " + c.rows + " seed " + std::to_string(seed);
            generateRows(QStringLiteral("Human"), c.rows, seed);
            expectCleanRun(what);
            EXPECT_TRUE(carries(c.item)) << what;
            EXPECT_EQ(notice().toStdString(), "") << what;
        }
        choose("cboMagicEq", c.list, QStringLiteral("Random"));
    }
}

// A cleric carries the symbol of its alignment: an evil one an unholy symbol.
TEST_F(AlignedItems, ClericsCarryTheSymbolOfTheirAlignment)
{
    const struct {
        const char* alignment;
        const char* symbol;
    } cases[] = {
        {"Lawful Good", "Silver holy symbol"},
        {"Neutral", "Silver holy symbol"},
        {"Neutral Evil", "Silver unholy symbol"},
        {"Chaotic Evil", "Silver unholy symbol"},
    };
    for (const auto& c : cases) {
        generateRows(QStringLiteral("Human"), "Cleric 3", 7, QLatin1String(c.alignment));
        expectCleanRun(c.alignment);
        QStringList symbols;
        for (const Possession& p : CurrentNPC.Possessions) {
            if (p.Name.contains(QLatin1String("symbol")))
                symbols << p.Name;
        }
        EXPECT_EQ(symbols, QStringList{QLatin1String(c.symbol)}) << c.alignment;
    }
}
