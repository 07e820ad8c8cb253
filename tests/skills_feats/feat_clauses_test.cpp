#include "tests/skills_feats/feat_fixture.h"

#include "platform/vb/vb_error.h"
#include "skills_feats/feats/feat_list.h"

#include <functional>

namespace {

using FeatClauses = FeatFixture;

struct ClauseCase {
    const char* clause;
    std::function<void()> setup;
    const char* result;
};

void medium() { CurrentNPC.RaceSize = "Medium"; }
void large() { CurrentNPC.RaceSize = "large "; }
void small() { CurrentNPC.RaceSize = "Small"; }
void holdsDodge() { AppendFeat("Dodge", "", ""); }
void strong() { CurrentNPC.Stats.Str = 13; CurrentNPC.Stats.Dex = 13; }
void level3() { CurrentNPC.WorkingNPCLevel = 3; }
void nothing() {}
// A ranger 5 casts at half his level.
void ranger5()
{
    ClassSlot& slot = CurrentNPC.ClassSlots[0];
    slot.ClassName = "Ranger";
    slot.ClassLevel = 5;
    slot.CasterType = "divine";
    slot.CasterLevelMod = 0.5;
}

TEST_F(FeatClauses, TestsAnswerZeroToPassAndOneToFail)
{
    const ClauseCase cases[] = {
        {"XF=Dodge", nothing, "0"},
        {"XF=Dodge", holdsDodge, "1"},
        {"XF=Dodge=x=y", nothing, "1"},
        {"RF=Dodge", holdsDodge, "0"},
        {"RF", holdsDodge, "1"},
        {" stat =Str=13", strong, "0"},
        {"Stat= Str=13", strong, "1"},
        {"Stat=Str=14", strong, "1"},
        {"Exceed=Str=Dex", strong, "1"},
        {"GSize=medium", medium, "0"},
        {"GSize=medium", large, "0"},
        {"GSize=medium", small, "1"},
        {"SSize=medium", small, "0"},
        {"SSize=medium", large, "1"},
        {"Size=medium", large, "1"},
        {"GSize=enormous", large, "1"},
        {"SSize=enormous", small, "1"},
        {"Level=3", level3, "0"},
        {"BelowLevel=3", level3, "1"},
        {"SetLevel=9", nothing, "0"},
        {"SpellCasterLevel=2", ranger5, "0"},
        {"SpellCasterLevel=3", ranger5, "1"},
        {"NA", nothing, "1"},
        {"Frobnicate=1", nothing, "1"},
        {"Mod=Grapple=2", nothing, "1"},
        {"CF=Dodge", nothing, "0"},
        {"TrueName=False", nothing, "0"},
        {"TrueName=True", nothing, "1"},
        // Malformed clauses: missing arguments, numbers that are not numbers.
        {"Stat=Str", strong, "1"},
        {"BAB=abc", nothing, "1"},
        {"Level", level3, "1"},
        {"TrueName=perhaps", nothing, "1"},
    };
    for (const ClauseCase& c : cases) {
        SCOPED_TRACE(c.clause);
        SetUp();
        c.setup();
        EXPECT_EQ(EvaluateFeatClause(QString::fromLatin1(c.clause)), QString::fromLatin1(c.result));
    }
}

TEST_F(FeatClauses, AbandonedFeatsAndSetLevelAboveTheFirst)
{
    CurrentNPC.WorkingNPCLevel = 2;
    EXPECT_EQ(EvaluateFeatClause("SetLevel=1"), "1");
    EXPECT_EQ(CurrentFeat.Abandon, vb::True);
    // Once abandoned nothing runs.
    EXPECT_EQ(EvaluateFeatClause("Mod=Grapple=2"), "1");
    EXPECT_EQ(EvaluateFeatClause("XF=Dodge"), "1");
    EXPECT_EQ(CurrentNPC.GrappleBonus, 0);
}

TEST_F(FeatClauses, MalformedEffectsChangeNothing)
{
    for (const char* clause : {"Mod=Grapple", "Mod=Grapple=x", "TWF", "ArmorType=big", "ModSA=Smite=2"}) {
        SCOPED_TRACE(clause);
        EXPECT_EQ(EvaluateFeatClause(QString::fromLatin1(clause)), "1");
    }
    EXPECT_EQ(CurrentNPC.GrappleBonus, 0);
    EXPECT_TRUE(CurrentNPC.TwoWeaponFighting.isEmpty());
    EXPECT_EQ(CurrentNPC.ArmorType, 0);
}

TEST_F(FeatClauses, RequiredFeatsAndHeldFeatsGiveDetails)
{
    AppendFeat("Weapon Focus", "Longsword", "");
    EXPECT_EQ(EvaluateFeatClause("RF=Weapon Focus"), "0");
    EXPECT_TRUE(CurrentFeat.CheckText.isEmpty());
    EXPECT_EQ(EvaluateFeatClause("RF=Weapon Focus=Check"), "0");
    EXPECT_EQ(CurrentFeat.CheckText, "Longsword");

    CurrentFeat.FeatName = "Weapon Specialization";
    EXPECT_EQ(EvaluateFeatClause("CF= weapon focus "), "0");
    EXPECT_EQ(CurrentFeat.Detail, "Longsword");
    // A detail the feat already holds is not drawn again.
    AppendFeat("Weapon Specialization", "Longsword", "");
    CurrentFeat.Detail.clear();
    EXPECT_EQ(EvaluateFeatClause("CF=Weapon Focus"), "0");
    EXPECT_TRUE(CurrentFeat.Detail.isEmpty());
}

TEST_F(FeatClauses, FeatScriptsAnswerForTheirClause)
{
    featScript({"Function Two()", "  Two = 2", "End Function", "Function One()", "  One = 1", "End Function",
                "Function Silent()", "End Function"});
    featScript({"Function Echo(a, b)", "  Designer.GenFeatDetailLine a & b", "  Echo = 0", "End Function"},
               "extra.vbs");
    EXPECT_EQ(EvaluateFeatClause("RunScript=Two"), "2");
    EXPECT_EQ(CurrentFeat.Abandon, vb::False);
    EXPECT_EQ(EvaluateFeatClause("RunScript=Silent"), "0");
    EXPECT_EQ(EvaluateFeatClause("RunScript=Echo=extra.vbs=Long=sword"), "0");
    EXPECT_EQ(CurrentFeat.Detail, "Longsword");
    EXPECT_EQ(EvaluateFeatClause("RunScript=One"), "1");
    EXPECT_EQ(CurrentFeat.Abandon, vb::True);
}

TEST_F(FeatClauses, FeatScriptsLoadOnlyFromTheRulesFolder)
{
    install.write("evil.vbs", {"Function Steal()", "  Steal = 0", "End Function"});
    for (const char* clause : {"RunScript=Steal=..\\evil.vbs", "RunScript=Steal=/etc/passwd"}) {
        SCOPED_TRACE(clause);
        try {
            EvaluateFeatClause(QString::fromLatin1(clause));
            ADD_FAILURE() << "no error";
        } catch (const vb::VbError& error) {
            EXPECT_EQ(error.number(), 75);
        }
    }
}

} // namespace
