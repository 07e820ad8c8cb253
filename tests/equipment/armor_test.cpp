#include "equipment/armor_rows.h"
#include "equipment_fixture.h"
#include "platform/vb/vb_error.h"

namespace {

class ArmorTest : public EquipmentFixture {
protected:
    void SetUp() override
    {
        EquipmentFixture::SetUp();
        equipmentNeighbours().CompareRace = [](const QString& races) {
            for (const QString& race : races.split(u':'))
                if (vb::sameText(race, CurrentNPC.RaceName))
                    return true;
            return false;
        };
        equipmentNeighbours().CheckException = [](const QString& name) {
            return vb::sameText(Exceptions.front().Name, name);
        };
        write("armor.txt", "Leather,10,2,6,0,10,30,20,15,,1\n"
                           "Chain Shirt,100,4,4,-2,20,30,20,25,,1\n"
                           "Hide,15,3,4,-3,20,20,15,25,,2\n"
                           "Elven Chain,4150,5,4,-2,20,30,20,20,[Race]elf:half-elf[/Race],2\n"
                           "Full Plate,1500,8,1,-6,35,20,15,50,,3\n"
                           "Tower shield,30,4,2,-10,50,-,-,45,,4\n"
                           "\"Shield, light wooden\",3,1,-,-1,5,-,-,5,,4\n");
        run("Armor.LoadItems \"armor.txt\"");
    }
    static QString rowName(vb::Integer row) { return row < 0 ? QStringLiteral("-1") : ArmorTable.at(row).Name; }
};

TEST_F(ArmorTest, ArmorCost)
{
    EXPECT_EQ(answers("Armor.ArmorCost(1);Armor.ArmorCost(3);Armor.ArmorCost(10);Armor.ArmorCost(11);"
                      "Armor.ArmorCost(20);Armor.ArmorCost(0);Armor.ArmorCost(-1);Armor.ArmorCost(21)"),
              "1000 9000 100000 0 0 100000 100000 100000");
}

TEST_F(ArmorTest, FilesAndFields)
{
    ASSERT_EQ(ArmorTable.size(), 7u);
    EXPECT_EQ(ArmorTable[5].MaxDexBonus, 2);
    EXPECT_EQ(ArmorTable[6].MaxDexBonus, -99);
    EXPECT_EQ(ArmorTable[6].Name, "Shield, light wooden");
    EXPECT_EQ(ArmorRowRulesTable()[6].SpellFailure, 5);

    write("extra_armor.txt", "Padded,5,1,8,0,5,-,20,10,,1\n");
    run("Armor.ReloadData = -1;Armor.LoadItems \"EXTRA_ARMOR.txt\"");
    ASSERT_EQ(ArmorTable.size(), 1u) << "a named family file is read once";
    EXPECT_EQ(ArmorTable[0].Value7, -99);
    run("Armor.LoadItems \"armor.txt\"");
    EXPECT_EQ(ArmorTable.size(), 1u + 7u + 1u) << "appended, with the family file after it";

    write("bad_armor.txt", "Padded,5,-,8,0,5,30,20,10,,1\n");
    EXPECT_THROW(scripts.run("Armor.LoadItems \"armor.txt\""), vb::VbError);
    EXPECT_THROW(scripts.run("Armor.LoadItems \"..\\armor.txt\""), vb::VbError);
}

// Armor files are loaded again for every character: an edited file gives its
// new rows, and a bad record raises each time with the rows before it kept.
TEST_F(ArmorTest, FilesLoadedAgainFollowTheirText)
{
    write("armor.txt", "Padded,5,1,8,0,5,-,20,10,,1\nHide,15,3,4,-3,20,20,15,25,,2\n");
    run("Armor.ReloadData = -1;Armor.LoadItems \"armor.txt\"");
    ASSERT_EQ(ArmorTable.size(), 2u);
    EXPECT_EQ(ArmorTable[1].Name, "Hide");
    EXPECT_EQ(ArmorTable[1].ArmorBonus, 3);

    write("armor.txt", "Padded,5,1,8,0,5,-,20,10,,1\nHide,15,x,4,-3,20,20,15,25,,2\n");
    for (int pass = 1; pass <= 2; ++pass) {
        run("Armor.ReloadData = -1");
        EXPECT_THROW(scripts.run("Armor.LoadItems \"armor.txt\""), vb::VbError) << pass;
        ASSERT_EQ(ArmorTable.size(), 1u) << pass;
        EXPECT_EQ(ArmorTable[0].Name, "Padded") << pass;
    }
}

TEST_F(ArmorTest, ChoicePrecedence)
{
    CurrentNPC.ArmorType = 3;
    CurrentNPC.RaceName = QStringLiteral("Human");
    const struct {
        const char* choice;
        const char* script;
        const char* list; // "name:rarity" pairs, "," between
        double roll;
        const char* expected;
    } cases[] = {
        {" chain shirt ", "Hide", "Leather:common", 0, "Chain Shirt"},
        {"Random", "full plate", "Leather:common", 0, "Full Plate"},
        {"Random", "", "Leather:common,Chain Shirt:uncommon", drawFor(40, 1, 55), "Leather"},
        {"Random", "", "Leather:common,Chain Shirt:uncommon", drawFor(41, 1, 55), "Chain Shirt"},
        {"None", "", "Hide:none,Chain Shirt:rare", 0.99, "Chain Shirt"},
        {"None", "", "", 0, "-1"},
        {"random", "", "", 0, "-1"},
        {"Random", "", "", 0, "Hide"},
        {"Random", "", "", 0.99, "Full Plate"},
    };
    for (const auto& c : cases) {
        ArmorChoice.Text1 = QString::fromUtf8(c.choice);
        CurrentNPC.Options.Armor = QString::fromUtf8(c.script);
        ArmorList.assign(1, StringPair{});
        for (const QString& pair : QString::fromUtf8(c.list).split(u',', Qt::SkipEmptyParts)) {
            const StringPair entry{pair.section(u':', 0, 0), pair.section(u':', 1)};
            if (ArmorList.front().Text1.isEmpty())
                ArmorList.front() = entry;
            else
                ArmorList.push_back(entry);
        }
        Equipment().ArmorType = 1;
        rolls({c.roll});
        EXPECT_EQ(rowName(scripts.eval("Armor.GetArmor()").toInteger()), c.expected) << c.choice << " " << c.list;
    }
}

TEST_F(ArmorTest, RandomArmourSuitsTypeAndRace)
{
    CurrentNPC.ArmorType = 2;
    rolls({0.99});
    Equipment().ArmorType = 0;
    CurrentNPC.RaceName = QStringLiteral("Human");
    EXPECT_EQ(rowName(GetArmor()), "Hide") << "Elven Chain is not for humans";
    CurrentNPC.RaceName = QStringLiteral("HALF-ELF");
    EXPECT_EQ(rowName(GetArmor()), "Elven Chain");
    Exceptions.front().Name = QStringLiteral("elven chain");
    EXPECT_EQ(rowName(GetArmor()), "Hide");
    EXPECT_EQ(answers("Armor.AllowArmor(\"\");Armor.AllowArmor(\"[Race] [/Race]\");Armor.AllowArmor(\"[Race]elf[/Race]\")"),
              "True True False");
}

TEST_F(ArmorTest, NoRandomTowerShield)
{
    CurrentNPC.ShieldType = 1;
    rolls({0.0});
    EXPECT_EQ(rowName(GetShield()), "-1") << "the only shield drawn is the tower shield";
    rolls({0.0, 0.99});
    EXPECT_EQ(rowName(GetShield()), "Shield, light wooden");
    CurrentNPC.ShieldType = 2;
    EXPECT_EQ(rowName(GetShield()), "-1");
    ShieldChoice.Text1 = QStringLiteral("TOWER SHIELD");
    EXPECT_EQ(rowName(GetShield()), "Tower shield");
}

} // namespace
