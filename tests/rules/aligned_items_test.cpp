// Magic items of an alignment, named in the main window's magic item lists:
// the bundled equipment buys them only for a character whose alignment does
// not oppose theirs.
#include "core/npc_record.h"
#include "tests/rules/class_rows_window.h"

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
// shops in, or the main window says why the rules refuse it. A picked mantle
// keeps the cloak, which takes the same shoulders, from chance.
TEST_F(AlignedItems, APickedItemIsCarriedOrTheNoticeSaysWhy)
{
    const struct {
        const char* item;
        int list; // of the magic item lists: 0 a ring, 6 mantles, 8 cloaks, 9 robes, 11 eyes
        const char* rows;
        const char* alignment;
        const char* notice; // empty: the item is carried
        const char* cloak = "Random";
    } cases[] = {
        {"Mantle of Faith", 6, "Fighter 1", "Lawful Good", ""}, // on the tables from 22nd level
        {"Mantle of Faith", 6, "Fighter 5", "Neutral Good", ""},
        {"Mantle of Faith", 6, "Fighter 5", "Neutral Evil", "Mantle of Faith left out: the character is NE"},
        {"Mantle of Faith", 6, "Fighter 5", "Chaotic Good", "Mantle of Faith left out: a cloak is worn",
         "Cloak of Resistance +1"},
        {"Robe of Bones", 9, "Paladin 6", "Lawful Good", "Robe of Bones left out: the character is LG"},
        {"Goggles of Night", 11, "Fighter 1", "Neutral", ""},     // on the tables from 12th level
        {"Ring of Protection +1", 0, "Fighter 20", "Neutral", ""}, // off the tables from 18th level
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.item) + " for a " + c.alignment + ' ' + c.rows;
        choose("cboMagicEq", 8, QLatin1String(c.cloak));
        choose("cboMagicEq", c.list, QLatin1String(c.item));
        generateRows(QStringLiteral("Human"), c.rows, 5, QLatin1String(c.alignment));
        expectCleanRun(what);
        EXPECT_EQ(carries(c.item), *c.notice == 0) << what;
        EXPECT_EQ(notice().toStdString(), c.notice) << what;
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
