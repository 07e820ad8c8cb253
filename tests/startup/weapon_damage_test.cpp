#include "rules_folder.h"

#include "startup/rule_tables/weapon_damage.h"
#include "platform/vb/vb_error.h"

namespace {
class WeaponDamageTest : public RulesFolderTest {
protected:
    void SetUp() override
    {
        RulesFolderTest::SetUp();
        write("weapondamage.txt",
            "1,1d2,1d3,1d4,1d6,1d8,2d6,3d6,4d6\r\n"
            "\r\n"
            "1,1,1d2,1d3, 1d4 ,1d6,1d8,2d6,3d6,extra\r\n"
            "x,x,x,x,1D6,x,x,x,x\r\n");
        LoadWeaponDamageTable();
    }
};
} // namespace

TEST_F(WeaponDamageTest, DamageBySize)
{
    ASSERT_EQ(WeaponDamageTable.size(), 3u);
    const struct {
        const char* damage;
        const char* size;
        const char* expected;
    } cases[] = {
        { "1d6", "LARGE", "1d8" }, { "1d6", "large", "1d8" }, { "1d6", "fine", "1" },
        { "1d6/1d4", "small", "1d4/1d3" }, { "1d4", "medium", " 1d4 " }, { " 1d4", "Huge", "1d8" },
        { "1d6", "big", "" }, { "1d6", " large", "" }, { "1d12", "large", "" }, { "", "large", "" },
        { "1D6", "huge", "x" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DamageBySize(c.damage, c.size), c.expected) << c.damage << " " << c.size;
}

TEST_F(WeaponDamageTest, BadFilesRaise)
{
    write("weapondamage.txt", "1,1d2,1d3,1d4,1d6,1d8,2d6,3d6,4d6\n1d4,1d6\n");
    try {
        LoadWeaponDamageTable();
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_TRUE(e.description().contains("line 2"));
    }
    EXPECT_EQ(WeaponDamageTable.size(), 1u);
    QFile::remove(dir.path() + "/rules/weapondamage.txt");
    EXPECT_THROW(LoadWeaponDamageTable(), vb::VbError);
    write("weapondamage.txt", "\n  \n");
    LoadWeaponDamageTable();
    EXPECT_TRUE(WeaponDamageTable.empty());
}

// The table is loaded again for every character: each load follows the file
// as it is then, and a broken file raises on every load.
TEST_F(WeaponDamageTest, LoadedAgainAfterTheFileChanges)
{
    const struct {
        const char* what;
        QByteArray file;
        int error;
        const char* largeOf1d6; // "" for a table without the row
    } loads[] = {
        {"rewritten", "1,1d2,1d3,1d4,1d6,2d6,2d6,3d6,4d6\r\n", 0, "2d6"},
        {"same again", "1,1d2,1d3,1d4,1d6,2d6,2d6,3d6,4d6\r\n", 0, "2d6"},
        {"same size", "1,1d2,1d3,1d4,1d6,3d6,2d6,3d6,4d6\r\n", 0, "3d6"},
        {"line ends CR", "1d4,1d4,1d4,1d4,1d4,1d6,1d8,2d6,3d6\r1,1d2,1d3,1d4,1d6,1d8,2d6,3d6,4d6\r", 0, "1d8"},
        {"control character", "1,1d2,1d3,1d4,1d6,\x01,2d6,3d6,4d6\n", 0, "\x01"},
        {"short line", "1,1d2,1d3,1d4,1d6,1d8,2d6,3d6,4d6\n1d4,1d6\n", 9, "1d8"},
        {"short line again", "1,1d2,1d3,1d4,1d6,1d8,2d6,3d6,4d6\n1d4,1d6\n", 9, "1d8"},
        {"no rows", "\r\n", 0, ""},
        {"rows again", "1,1d2,1d3,1d4,1d6,2d6,2d6,3d6,4d6\r\n", 0, "2d6"},
    };
    for (const auto& load : loads) {
        SCOPED_TRACE(load.what);
        write("weapondamage.txt", load.file);
        QFile::remove(DebugLogPath());
        try {
            LoadWeaponDamageTable();
            EXPECT_EQ(load.error, 0);
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), load.error);
        }
        EXPECT_EQ(DamageBySize("1d6", "large"), load.largeOf1d6);
        EXPECT_EQ(debugLog(), QString());
    }
}

TEST(WeaponDamage, NextDamageDie)
{
    const struct {
        const char* damage;
        const char* next;
    } cases[] = {
        { " 1D8 ", "2d6" }, { "1d2", "1d3" }, { "8d6", "12d6" }, { "12d6", "12d6" }, { "1d10", "2d8" },
        { "8d8", "12d8" }, { "12d8", "12d8" }, { "1d12", "1d12" }, { "2d4", "2d4" }, { " 2d4 ", " 2d4 " },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextDamageDie(c.damage), c.next) << c.damage;
}
