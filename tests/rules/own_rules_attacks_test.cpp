// "Skyward" attack lines and shields: a feat the set calls Rapid Shot is only
// what its own feat file says, a shield goes with a one-handed weapon
// whatever two-handed weapon the character carries beside it, and Weapon
// Finesse gives Dexterity to light weapons but not to unarmed or natural ones.
#include "platform/forms/text_box.h"
#include "tests/rules/own_rules_window.h"

namespace {

// A gunner takes the set's "Rapid Shot" (a Lookout feat) and may carry a
// shield; the equipment add-on gives every character money and one shield.
struct OwnAttacks : OwnRulesWindow {
    void addRules() override
    {
        OwnRulesWindow::addRules();
        addRuleFile(QStringLiteral("attacks_traits.txt"), {QStringLiteral("Gunner,Class,gunner.vbs,,10,,")});
        // The feat file gives Rapid Shot only a Lookout skill bonus and nothing about attacks, so
        // any ranged alternative could come only from the feat's name.
        addRuleFile(QStringLiteral("attacks_feats.txt"),
                    {QStringLiteral("Rapid Shot,\"+1 on Lookout checks.\",0,,,AddSkill=Lookout=1")});
        // Gunner has a good Fortitude save and poor Reflex and Will saves, and it adds the
        // Boarding Cutlass to its weapons. Setting NPC.ShieldType to 1 lets it carry a shield, and
        // it takes Rapid Shot only when NPC.WorkingNPCLevel is 1. Skill caps are the level plus 3
        // for class skills and half of that, by integer division, for other skills, so level 6
        // gives 9 and 4.
        addRuleFile(QStringLiteral("gunner.vbs"),
                    {QStringLiteral("' Gunner: mans the deck guns."),
                     QStringLiteral("Sub GunnerSetup(slot, level)"),
                     QStringLiteral("    Designer.ClassSetup slot, \"Gnr\", \"Gunner\", level, \"d8\""),
                     QStringLiteral("    Designer.ResistType \"fort\", \"Good\""),
                     QStringLiteral("    Designer.ResistType \"reflex\", \"Poor\""),
                     QStringLiteral("    Designer.ResistType \"will\", \"Poor\""),
                     QStringLiteral("    Designer.AddWeapons \"Boarding Cutlass\", \"common\""),
                     QStringLiteral("    NPC.ShieldType = 1"),
                     QStringLiteral("End Sub"),
                     QStringLiteral("Sub GunnerLevelUp()"),
                     QStringLiteral("    NPC.AddBAB 1"),
                     QStringLiteral("    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3"),
                     QStringLiteral("    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \\ 2"),
                     QStringLiteral("    Designer.ClassSkills \"Gunner\", 2"),
                     QStringLiteral("    If NPC.WorkingNPCLevel = 1 Then Designer.AddNPCFeat \"Rapid Shot\", \"\", 0"),
                     QStringLiteral("End Sub"),
                     QStringLiteral("Function StatPriority()"),
                     QStringLiteral("    StatPriority = Array(\"Dex\", \"Str\", \"Con\", \"Wis\", \"Cha\", \"Int\")"),
                     QStringLiteral("End Function")});
        // ExeLoad loads the shield list from attacks_armor.txt, and NPCWealth answers 1000 at
        // every level. That is where every character's money for the shield comes from.
        addRuleFile(QStringLiteral("attacks_equipment.vbs"),
                    {QStringLiteral("Sub ExeLoad()"), QStringLiteral("    Armor.LoadItems \"attacks_armor.txt\""),
                     QStringLiteral("End Sub"), QStringLiteral("Function NPCWealth(level)"),
                     QStringLiteral("    NPCWealth = 1000"), QStringLiteral("End Function")});
        // The Hatch Shield is the only armor row, so any shield in Possessions must be this one.
        addRuleFile(QStringLiteral("attacks_armor.txt"), {QStringLiteral("Hatch Shield,500,1,-,-1,5,-,-,5,,4")});
    }
};

} // namespace

TEST_F(OwnAttacks, AFeatNamedRapidShotAddsNoRangedAlternative)
{
    // The ranged choice is set once before the loop and holds for both seeds.
    choose("cboRanged", -1, QStringLiteral("Harpoon Gun"));
    // Two seeds vary the rolls, so the result does not rest on one draw.
    for (unsigned seed : {1u, 2u}) {
        generateRows(QStringLiteral("Stoneborn"), "Gunner 6", seed);
        const std::string what = "gunner 6 seed " + std::to_string(seed);
        expectCleanRun(what);
        // ASSERT ends the test at once if the feat is missing, because without the feat the ranged
        // checks below would prove nothing.
        ASSERT_TRUE(field(QStringLiteral("Feats")).contains(QStringLiteral("Rapid Shot"))) << what << "\n" << block().toStdString();
        const QString ranged = field(QStringLiteral("Ranged"));
        EXPECT_TRUE(ranged.contains(QStringLiteral("Harpoon Gun +"))) << what << ": " << ranged.toStdString();
        // The test takes " or " as the mark of a second ranged option on the line.
        EXPECT_FALSE(ranged.contains(QStringLiteral(" or "))) << what << ": " << ranged.toStdString();
        EXPECT_FALSE(ranged.contains(QStringLiteral("rapid shot"), Qt::CaseInsensitive)) << what << ": " << ranged.toStdString();
    }
}

TEST_F(OwnAttacks, AOneHandedWeaponTakesAShieldBesideATwoHandedOne)
{
    // Each case pairs a one-handed choice with a two-handed choice and says whether the shield is
    // expected. Only the case with no one-handed weapon expects no shield, whatever the two-handed
    // choice is.
    const struct {
        const char* oneHanded;
        const char* twoHanded;
        bool shield;
    } cases[] = {
        {"Boarding Cutlass", "Harpoon", true},
        {"Boarding Cutlass", "None", true},
        {"None", "Harpoon", false},
    };
    for (const auto& c : cases) {
        choose("cboOneHanded1", -1, QLatin1String(c.oneHanded));
        choose("cboTwoHanded", -1, QLatin1String(c.twoHanded));
        // Race, rows and seed are the same in every case, so only the weapon choices differ.
        generateRows(QStringLiteral("Aerin"), "Gunner 2", 3);
        const std::string what = std::string(c.oneHanded) + " / " + c.twoHanded;
        expectCleanRun(what);
        // The match ignores case, so the shield is found however Possessions capitalises its name.
        EXPECT_EQ(field(QStringLiteral("Possessions")).contains(QStringLiteral("hatch shield"), Qt::CaseInsensitive), c.shield)
            << what << "\n" << block().toStdString();
    }
}

namespace {

// A duelist takes the set's "Weapon Finesse" at first level; her headbutt is
// an unarmed weapon, her talon and beak natural ones, and the class script
// gives the beak Dexterity as its primary ability.
struct OwnFinesse : OwnRulesWindow {
    void addRules() override
    {
        OwnRulesWindow::addRules();
        addRuleFile(QStringLiteral("finesse_traits.txt"), {QStringLiteral("Duelist,Class,duelist.vbs,,10,,")});
        // The feat's row adds nothing but its text, so any Dexterity on attacks follows from the
        // feat's name alone.
        addRuleFile(QStringLiteral("finesse_feats.txt"),
                    {QStringLiteral("Weapon Finesse,\"Dexterity with light blades.\",0,,,")});
        // All first-level gains come after the early Exit Sub. They are the feat, Headbutt with
        // type "0", and Talon and Beak with type "5". Only Beak is given Dexterity as its primary
        // ability through ModWeapon.
        addRuleFile(QStringLiteral("duelist.vbs"),
                    {QStringLiteral("' Duelist: quick blades on a rolling deck."),
                     QStringLiteral("Sub DuelistSetup(slot, level)"),
                     QStringLiteral("    Designer.ClassSetup slot, \"Dul\", \"Duelist\", level, \"d8\""),
                     QStringLiteral("    Designer.ResistType \"fort\", \"Poor\""),
                     QStringLiteral("    Designer.ResistType \"reflex\", \"Good\""),
                     QStringLiteral("    Designer.ResistType \"will\", \"Poor\""),
                     QStringLiteral("End Sub"),
                     QStringLiteral("Sub DuelistLevelUp()"),
                     QStringLiteral("    NPC.AddBAB 1"),
                     QStringLiteral("    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3"),
                     QStringLiteral("    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \\ 2"),
                     QStringLiteral("    Designer.ClassSkills \"Duelist\", 2"),
                     QStringLiteral("    If NPC.WorkingNPCLevel <> 1 Then Exit Sub"),
                     QStringLiteral("    Designer.AddNPCFeat \"Weapon Finesse\", \"\", 0"),
                     QStringLiteral("    NPC.AddWeapon \"Headbutt\", \"1d4\", \"0\""),
                     QStringLiteral("    NPC.AddWeapon \"Talon\", \"1d4\", \"5\""),
                     QStringLiteral("    NPC.AddWeapon \"Beak\", \"1d4\", \"5\""),
                     QStringLiteral("    NPC.ModWeapon \"Beak\", \"primstat\", \"Dex\""),
                     QStringLiteral("End Sub"),
                     QStringLiteral("Function StatPriority()"),
                     QStringLiteral("    StatPriority = Array(\"Dex\", \"Str\", \"Con\", \"Wis\", \"Cha\", \"Int\")"),
                     QStringLiteral("End Function")});
    }
};

} // namespace

// Base attack +1, Strength 12 (+1), Dexterity 18 (+4): Weapon Finesse gives
// a light weapon Dexterity; an unarmed or natural weapon takes it only as the
// primary ability the rules give it.
TEST_F(OwnFinesse, WeaponFinesseFollowsTheWeaponsKind)
{
    // Strength 12 and Dexterity 18 give modifiers of +1 and +4 on top of base attack +1.
    control<forms::TextBox>("sStr", 0).setText(QStringLiteral("12"));
    control<forms::TextBox>("sDex", 0).setText(QStringLiteral("18"));
    choose("cboOneHanded1", -1, QStringLiteral("Belaying Pin"));
    // Emptying the second one-handed slot leaves the Belaying Pin as the only carried weapon.
    choose("cboOneHanded2", -1, QStringLiteral("None"));
    generateRows(QStringLiteral("Stoneborn"), "Duelist 1", 2);
    expectCleanRun("duelist 1");
    ASSERT_TRUE(field(QStringLiteral("Feats")).contains(QStringLiteral("Weapon Finesse"))) << block().toStdString();
    const QString attack = field(QStringLiteral("Attack"));
    // Worked numbers: Belaying Pin 1 + 4 = +5 through Weapon Finesse, Headbutt and Talon 1 + 1 =
    // +2 on Strength, and Beak 1 + 4 = +5 through its Dexterity primary ability. The trailing
    // space keeps "+2" from matching a longer bonus such as "+25".
    for (const char* expected : {"Belaying Pin +5 ", "Headbutt +2 ", "Talon +2 ", "Beak +5 "})
        EXPECT_TRUE(attack.contains(QLatin1String(expected))) << expected << ": " << attack.toStdString();

    // The Boarding Cutlass does not get Weapon Finesse, so it stays on Strength at 1 + 1 = +2.
    // Race, rows and seed are unchanged, so only the weapon differs.
    choose("cboOneHanded1", -1, QStringLiteral("Boarding Cutlass"));
    generateRows(QStringLiteral("Stoneborn"), "Duelist 1", 2);
    EXPECT_TRUE(field(QStringLiteral("Attack")).contains(QStringLiteral("Boarding Cutlass +2 ")))
        << field(QStringLiteral("Attack")).toStdString();
}
