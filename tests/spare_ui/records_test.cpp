// The record classes as scripts use them.
#include "core/npc_record.h"
#include "platform/vbscript/engine.h"
#include "spare_ui/records/class_records.h"
#include "spare_ui/records/monster_record.h"
#include "spare_ui/records/race_records.h"

#include <gtest/gtest.h>

using namespace spare;

namespace {

struct ScriptFixture : ::testing::Test {
    vbs::Engine engine;

    void add(const char* name, vb::ObjectRef object) { engine.addObject(QString::fromLatin1(name), std::move(object)); }
    // The value of a function Answer() that the code defines.
    vb::Variant answer(const char* code)
    {
        engine.addCode(QString::fromLatin1(code));
        return engine.run(QStringLiteral("Answer"));
    }
};

TEST_F(ScriptFixture, MonsterFieldsKeepWhatTheyAreGiven)
{
    auto monster = vb::make<clsMonster>();
    add("M", vb::ObjectRef(monster));
    EXPECT_EQ(answer(R"vbs(
Function Answer()
    Answer = TypeName(M.mStrength) & "|" & TypeName(M.mName) & "|" & M.mName
End Function)vbs").toString(), QStringLiteral("Empty|String|"));
    EXPECT_EQ(answer(R"vbs(
Function Answer()
    Dim d : Set d = CreateObject("Scripting.Dictionary")
    M.mStrength = 18
    M.mStrBonus = "+4"
    M.mChallangeRating = "1/2"
    Set M.mFeats = d
    Answer = TypeName(M.mStrength) & "|" & M.mStrBonus & "|" & (M.mFeats Is d) & "|" & M.mChallangeRating
    M.mFeats = "Alertness"
    Answer = Answer & "|" & TypeName(M.mFeats)
End Function)vbs").toString(), QStringLiteral("Integer|+4|True|1/2|String"));
    EXPECT_TRUE(monster->field(QStringLiteral("mName")).isString());
}

TEST_F(ScriptFixture, RacialCollectionsAreKeyedCaseBlindAndOrdered)
{
    auto race = vb::make<clsRace>();
    add("Race", vb::ObjectRef(race));
    EXPECT_EQ(answer(R"vbs(
Function Answer()
    Dim feats, f, walk, n
    Set feats = Race.clsRacialFeats
    Answer = (feats Is Race.clsRacialFeats) & "|" & feats.Count
    feats.Add "Darkvision", "60", "Darkvision 60 ft."
    feats.Add "Stonecunning", "", "", "stone"
    Set f = feats.Add("Hardy", 2, "Hardy", "")
    f.DisplayName = "Hardy (+2)"
    On Error Resume Next
    feats.Add "Stone again", "", "", "STONE"
    n = Err.Number
    On Error GoTo 0
    For Each f In feats
        walk = walk & f.FeatName & ";"
    Next
    Answer = Answer & "|" & n & "|" & feats.Count & "|" & walk & "|" & feats("Stone").FeatName _
        & "|" & feats(3).DisplayName & "|" & feats.item(1).FeatData
    feats.Remove 1
    Answer = Answer & "|" & feats(1).FeatName & "|" & feats.Count
End Function)vbs").toString(),
              QStringLiteral("True|0|457|3|Darkvision;Stonecunning;Hardy;|Stonecunning|Hardy (+2)|60|Stonecunning|2"));
}

TEST_F(ScriptFixture, CollectionsFailOnMissingPositionsAndKeys)
{
    add("Race", vb::make<clsRace>());
    EXPECT_EQ(answer(R"vbs(
Function Answer()
    Dim skills, a, b, c
    Set skills = Race.clsRacialSkills
    skills.Add "Listen", 2, "listen"
    On Error Resume Next
    Set a = skills(2) : a = Err.Number : Err.Clear
    Set b = skills("Spot") : b = Err.Number : Err.Clear
    skills.Remove 0 : c = Err.Number
    Answer = a & "|" & b & "|" & c & "|" & skills.Count
End Function)vbs").toString(), QStringLiteral("9|5|9|1"));
}

TEST_F(ScriptFixture, RaceFieldsAreCreatedOnFirstReadAndRenewedAfterNothing)
{
    add("Race", vb::make<clsRace>());
    EXPECT_EQ(answer(R"vbs(
Function Answer()
    Dim first, skill
    Set first = Race.clsRacialSkills
    first.Add "Hide", 4
    Set Race.clsRacialSkills = Nothing
    Set skill = Race.clsRacialSkills.Add("Search", 2, "")
    Answer = Race.clsRacialSkills.Count & "|" & first.Count & "|" & skill.RacialModifier & "|" _
        & TypeName(skill.clsSEWeapon) & "|" & (skill.clsSEWeapon Is skill.clsSEWeapon)
    Race.mSpeed = 20
    Answer = Answer & "|" & TypeName(Race.mSpeed) & "|" & TypeName(Race.RaceSize)
End Function)vbs").toString(), QStringLiteral("1|1|2|clsSEWeapon|True|String|Empty"));
}

TEST_F(ScriptFixture, CategoryAuraReplacesTheCharactersAuraLine)
{
    CurrentNPC.ExtraLines.Aura = QStringLiteral("a, b");
    CurrentNPC.ExtraLines.Weakness = QStringLiteral("fire");
    add("Cat", vb::make<clsCategory>());
    add("Other", vb::make<clsCategory>());
    EXPECT_EQ(answer(R"vbs(
Function Answer()
    Cat.Aura = "fear"
    Cat.CategoryID = -5
    Answer = Other.Weakness & "|" & Other.CategoryID & "|" & Cat.CategoryID
End Function)vbs").toString(), QStringLiteral("fire|0|-5"));
    EXPECT_EQ(CurrentNPC.ExtraLines.Aura, QStringLiteral("fear"));
    CurrentNPC.ExtraLines.Weakness = QStringLiteral("cold");
    EXPECT_EQ(engine.eval(QStringLiteral("Cat.Weakness & Other.Weakness")).toString(), QStringLiteral("coldcold"));
    engine.executeStatement(QStringLiteral("Cat.Aura = \"\""));
    EXPECT_TRUE(CurrentNPC.ExtraLines.Aura.isEmpty());
    CurrentNPC.ExtraLines = {};
}

TEST_F(ScriptFixture, PlainRecordsStartEmptyAndCheckTheirIntegers)
{
    add("C", vb::make<clsClass>());
    add("K", vb::make<clsClassKeyStat>());
    add("S", vb::make<clsStats>());
    add("D", vb::make<clsCreatureDesc>());
    add("L", vb::make<clsClassCat>());
    EXPECT_EQ(answer(R"vbs(
Function Answer()
    Dim overflow
    Answer = "[" & C.ClassName & "]" & C.CLassID & K.StatID & S.StatID & D.ID & L.Amount & TypeName(D.description)
    On Error Resume Next
    L.CLassID = 40000 : overflow = Err.Number
    Answer = Answer & "|" & overflow & "|" & L.CLassID
End Function)vbs").toString(), QStringLiteral("[]00000String|6|0"));
}

} // namespace
