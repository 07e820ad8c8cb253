// The stat-block output's run values start every run afresh: the spell display
// mode and the attack-detail flag before the first-class check, the skills
// internal blocks name in phase 1.
#include "core/shared_state.h"
#include "tests/support/program_window.h"

using RunValues = ProgramWindow;

TEST_F(RunValues, EveryRunStartsThemAfresh)
{
    combo("cboRaceSelection").setText(QStringLiteral("Human"));
    combo("cboClassSelection", 0).setText(QStringLiteral("Fighter"));
    QFile::rename(install.path(QStringLiteral("scripts/fighter.vbs")), install.path(QStringLiteral("fighter.vbs")));
    SpellDisplayMode = 2;
    WeaponDetailPass = vb::True;
    ISBSkillsByName = QStringLiteral("Spot");
    cmdGenerateNPC_Click(*main); // stops at the missing class script
    EXPECT_EQ(SpellDisplayMode, 0);
    EXPECT_EQ(WeaponDetailPass, vb::False);
    EXPECT_EQ(ISBSkillsByName, QStringLiteral("Spot")) << "phase 1 never ran";

    QFile::rename(install.path(QStringLiteral("fighter.vbs")), install.path(QStringLiteral("scripts/fighter.vbs")));
    CurrentNPC.Options.EquipmentMode = 1;
    CurrentNPC.Options.AbilityFocus = QStringLiteral(":Str:");
    cmdGenerateNPC_Click(*main);
    EXPECT_TRUE(ISBSkillsByName.isEmpty());
    EXPECT_EQ(CurrentNPC.Options.EquipmentMode, 0);
    EXPECT_EQ(CurrentNPC.Options.AbilityFocus, QStringLiteral(":Str:")) << "kept across runs";
    EXPECT_EQ(CurrentNPC.ClassSlots[0].ClassName, QStringLiteral("Fighter"));
}
