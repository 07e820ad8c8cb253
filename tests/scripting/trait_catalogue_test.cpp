#include "platform/vb/vb_error.h"
#include "scripting/trait_catalogue.h"
#include "tests/scripting/fake_trait_lists.h"
#include "tests/scripting/host_calls.h"

#include <gtest/gtest.h>

namespace {

TraitRecord trait(const char* name, const char* kind, const char* script, const char* background = "")
{
    TraitRecord record;
    record.Name = QString::fromUtf8(name);
    record.Kind = QString::fromUtf8(kind);
    record.ScriptFile = QString::fromUtf8(script);
    record.Background = QString::fromUtf8(background);
    return record;
}

class TraitLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        Traits = {trait("Orc", "Race", "orc.vbs", "[Deity]Gruumsh[/Deity]"),
                  trait("Fighter", "Class", "fighter.vbs"),
                  trait("Fighter", "Class", "fighter2.vbs"),
                  trait("Classic", "Statblock", "statblock.vbs", "ClassicBlock"),
                  trait("Half-Orc", "Race", "orc.vbs")};
    }
    void TearDown() override { Traits.clear(); }

    FakeTraitLists lists;
};

TEST_F(TraitLookups, ScriptNameMatchesWithoutTrimming)
{
    struct Case {
        const char* name;
        const char* kind;
        const char* script;
    };
    for (const Case& c : {Case{"Fighter", "Class", "fighter2.vbs"}, Case{"ORC", "race", "orc.vbs"},
                          Case{"Orc ", "Race", "None"}, Case{"Orc", " Race", "None"},
                          Case{"Orc", "Class", "None"}}) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.kind);
        EXPECT_EQ(GetTraitScriptName(QString::fromUtf8(c.name), QString::fromUtf8(c.kind)),
                  QString::fromUtf8(c.script));
    }
}

TEST_F(TraitLookups, BackgroundMatchesTrimmedInAnyCase)
{
    EXPECT_EQ(GetTraitBackGround(QStringLiteral("orc "), QStringLiteral(" RACE")), "[Deity]Gruumsh[/Deity]");
    EXPECT_EQ(GetTraitBackGround(QStringLiteral("Elf"), QStringLiteral("Race")), "");
}

TEST_F(TraitLookups, HiddenRaceListHidesEveryBackground)
{
    lists.raceListVisible = false;
    EXPECT_EQ(GetTraitBackGround(QStringLiteral("Orc"), QStringLiteral("Race")), "");
    EXPECT_EQ(GetTraitBackGround(QStringLiteral("Classic"), QStringLiteral("Statblock")), "");
    lists.raceListVisible = true;
    EXPECT_EQ(GetTraitBackGround(QStringLiteral("Classic"), QStringLiteral("Statblock")), "ClassicBlock");
}

TEST_F(TraitLookups, NameByScriptIsExactAndTakesTheLast)
{
    EXPECT_EQ(GetTraitNameByScript(QStringLiteral("orc.vbs")), "Half-Orc");
    EXPECT_EQ(GetTraitNameByScript(QStringLiteral("ORC.vbs")), "");
}

TEST(TraitLookupsUnloaded, ATableNeverLoadedIsAnError)
{
    Traits.clear();
    EXPECT_THROW(GetTraitScriptName(QStringLiteral("Orc"), QStringLiteral("Race")), vb::VbError);
    EXPECT_THROW(GetTraitBackGround(QStringLiteral("Orc"), QStringLiteral("Race")), vb::VbError);
    EXPECT_THROW(GetTraitNameByScript(QStringLiteral("orc.vbs")), vb::VbError);
}

} // namespace
