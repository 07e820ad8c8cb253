/*
 * Drives ProcessFeat, whose true result means the feat was refused. It covers repeat kinds, modes
 * that waive the prerequisite and check lists, where a detail comes from, duplicate table records,
 * unknown feats, and a feat taken from inside another feat's script. Feats come from the fixture's
 * feat helper, and effects are read from the grapple bonus and the rendered feat list.
 */
#include "tests/skills_feats/feat_fixture.h"

#include "designer/feat_designer.h"

namespace {

using FeatProcessing = FeatFixture;

TEST_F(FeatProcessing, AHeldFeatTakenOnceRunsNoClause)
{
    feat("Toughness", 0, "", "", "Mod=Grapple=2");
    EXPECT_FALSE(ProcessFeat("Toughness", -1, "", 0));
    // The held name is matched despite case and spaces, and the refused second call adds no second
    // Mod: grapple stays 2.
    EXPECT_TRUE(ProcessFeat(" toughness ", -1, "", 0));
    EXPECT_EQ(CurrentNPC.GrappleBonus, 2);
    EXPECT_EQ(feats(), QStringList{"Toughness"});
}

TEST_F(FeatProcessing, RepeatKindsDecideWhetherAFeatIsTakenAgain)
{
    feat("Extra Turning", 1, "", "", "Mod=Grapple=1");
    feat("Weapon Focus", 2, "", "", "Mod=Grapple=10");
    EXPECT_FALSE(ProcessFeat("Extra Turning", -1, "", 0));
    EXPECT_FALSE(ProcessFeat("Extra Turning", -1, "", 0));
    EXPECT_FALSE(ProcessFeat("Weapon Focus", -1, "Longsword", 0));
    // The same detail abandons before the first effect; another detail is a second entry.
    EXPECT_TRUE(ProcessFeat("Weapon Focus", -1, "Longsword", 0));
    EXPECT_FALSE(ProcessFeat("Weapon Focus", -1, "Dagger", 0));
    EXPECT_EQ(feats(), (QStringList{"Extra Turning", "Extra Turning", "Weapon Focus(Longsword)", "Weapon Focus(Dagger)"}));
    // Grapple trace: 1 + 1 for both Extra Turnings, then 10 for Longsword and 10 for Dagger = 22.
    EXPECT_EQ(CurrentNPC.GrappleBonus, 22);
}

TEST_F(FeatProcessing, ModesWaiveListsButStillRunTheirClauses)
{
    // Lists of only colons and spaces hold no clause; "Hard" has an NA prerequisite plus an
    // ArmorType clause, and "Favoured" has NA as its check list.
    feat("Blank", 0, "::", " : ", "");
    feat("Hard", 0, "NA:ArmorType=3", "TWF=2", "");
    feat("Favoured", 0, "", "NA", "");
    struct Case {
        const char* feat;
        vb::Integer mode;
        bool refused;
    } cases[] = {
        {"Blank", 0, false}, {"Hard", 0, true}, {"Hard", 1, true}, {"Favoured", 0, true}, {"Favoured", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.feat) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(ProcessFeat(QString::fromLatin1(c.feat), -1, "", c.mode), c.refused);
    }
    CurrentNPC.ArmorType = 0;
    // Mode 2 accepts Hard yet still runs its ArmorType and TWF clauses.
    EXPECT_FALSE(ProcessFeat("Hard", -1, "", 2));
    EXPECT_EQ(CurrentNPC.ArmorType, 3);
    EXPECT_EQ(CurrentNPC.TWFLevel, 2);
    // Entries appear in the order the calls accepted them.
    EXPECT_EQ(feats(), (QStringList{"Blank", "Favoured", "Hard"}));
}

TEST_F(FeatProcessing, DetailsFromCallerDesignerListAndScripts)
{
    feat("Skill Focus", 2, "", "", "Detail=RandomSkill");
    FeatDesignerList = {PairEntry{"Skill Focus", "Hide", 0, 1}};
    // With slot 0 the designer list's Hide becomes the detail.
    EXPECT_FALSE(ProcessFeat("Skill Focus", 0, "", 0));
    EXPECT_FALSE(ProcessFeat("Skill Focus", -1, " Spot", 0));
    EXPECT_FALSE(ProcessFeat("Skill Focus", -1, "NONE", 0));
    CurrentFeat.Detail = "Listen"; // as Designer.GenFeatDetailLine leaves it
    EXPECT_FALSE(ProcessFeat("Skill Focus", -1, "", 0));
    // A caller's detail is kept untrimmed, "NONE" records no detail, and a detail already in
    // CurrentFeat is used when the caller gives none.
    EXPECT_EQ(feats(), (QStringList{"Skill Focus(Hide)", "Skill Focus( Spot)", "Skill Focus", "Skill Focus(Listen)"}));
    // Both detail fields are cleared once processing ends.
    EXPECT_TRUE(CurrentFeat.Detail.isEmpty());
    EXPECT_TRUE(CurrentFeat.RequestedDetail.isEmpty());
}

TEST_F(FeatProcessing, TheLastRecordOfANameDecidesAndAnUnknownFeatIsRecordedOnce)
{
    feat("Dodge", 0, "NA", "", "");
    feat("Dodge", 0, "", "", "");
    feat("Mobility", 0, "", "", "Mod=Grapple=5");
    // The later Dodge record, without NA, is the one applied.
    EXPECT_FALSE(ProcessFeat("Dodge", -1, "", 0));
    EXPECT_FALSE(ProcessFeat("Heroic Surge", -1, "", 0));
    // A name with no record is accepted once, then refused as already held. Mobility is never
    // processed, so grapple stays 0.
    EXPECT_TRUE(ProcessFeat("Heroic Surge", -1, "", 0));
    EXPECT_EQ(feats(), (QStringList{"Dodge", "Heroic Surge"}));
    EXPECT_EQ(CurrentNPC.GrappleBonus, 0);
}

TEST_F(FeatProcessing, AFeatTakenInsideAFeatScriptLeavesTheOuterFeatIntact)
{
    feat("Outer", 0, "RunScript=TakeInner", "", "Mod=Grapple=1");
    feat("Inner", 0, "RunScript=Pass", "", "");
    featScript({"Function TakeInner()",
                "  Designer.AddNPCFeat \"Inner\", \"\", 0",
                "  TakeInner = 0",
                "End Function",
                "Function Pass()",
                "End Function"});
    // Outer's prerequisite script takes Inner, and its function returns 0.
    EXPECT_FALSE(ProcessFeat("Outer", -1, "", 0));
    // Inner is recorded first, yet Outer is still recorded and its Mod still applies.
    EXPECT_EQ(feats(), (QStringList{"Inner", "Outer"}));
    EXPECT_EQ(CurrentNPC.GrappleBonus, 1);
}

} // namespace
