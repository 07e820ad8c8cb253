// A class of the user's own, written by the README's recipe and put beside
// the bundled rules: its saves, short name, class skills, feats and ability
// increase follow what its script says (its bonus feats stay its own beside a
// wizard's), and a save word it misspells is named in the error.
#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "equipment/aspects.h"
#include "tests/rules/class_rows_window.h"
#include "tests/rules/d20_rules.h"

#include <QRegularExpression>

namespace {

// The script is written in the recipe's form. Setup names the class "Dlt" with a d10 and the given
// good-save word. Level-up gives a bonus feat from the class's own list at class levels divisible
// by 4, a quality at level 2, and class-skill ranks capped at level + 3, with cross-class ranks at
// half that.
QStringList duelistScript(const char* goodSave)
{
    return {
        QStringLiteral("Sub DuelistSetup(slot, level)"),
        QStringLiteral("    NPC.IncludeClass \"classbase.vbs\""),
        QStringLiteral("    ClassBase slot, \"Dlt\", \"Duelist\", level, \"d10\", \"%1\"").arg(QLatin1String(goodSave)),
        QStringLiteral("    ClassSkillNames \"Duelist\", \"Balance:Bluff:Escape Artist:Jump:Listen:Sense Motive:Spot:Tumble\", \"Perform\""),
        QStringLiteral("    ClassArmour 1, 0"),
        QStringLiteral("    ClassWeaponProficiency \"Duelist\", \"Simple:Rapier\""),
        QStringLiteral("    Designer.AddWeapons \"Rapier, Dagger\", \"common\""),
        QStringLiteral("    ClassOwnBonusFeats \"Duelist\""),
        QStringLiteral("    Designer.AddFeat \"Dodge, Mobility, Weapon Finesse\", \"common\", \"bonus\""),
        QStringLiteral("End Sub"),
        QStringLiteral("Sub DuelistLevelUp()"),
        QStringLiteral("    ClassLevelNumbers \"Good\", \"%1\"").arg(QLatin1String(goodSave)),
        QStringLiteral("    ClassAbilityGain StatPriority()"),
        QStringLiteral("    If NPC.WorkingClassLevel = 2 Then ClassQuality \"canny defense\", 0"),
        QStringLiteral("    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3"),
        QStringLiteral("    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \\ 2"),
        QStringLiteral("    Designer.ClassSkills \"Duelist\", 4"),
        QStringLiteral("    If NPC.WorkingClassLevel Mod 4 = 0 Then ClassFeats 1 Else ClassFeats 0"),
        QStringLiteral("End Sub"),
        QStringLiteral("Function StatPriority()"),
        QStringLiteral("    StatPriority = Array(\"Dex\", \"Int\", \"Con\", \"Str\", \"Cha\", \"Wis\")"),
        QStringLiteral("End Function"),
    };
}

// Three scripts and a traits file are written before the base SetUp runs. The Swashbuckler's save
// word is "reflexes", which the error test relies on. The Fencer is the duelist with no
// ClassWeaponProficiency line.
struct OwnClass : ClassRowsWindow {
    void SetUp() override
    {
        // Put beside the bundled rules, which a first start installs with them.
        install.write(QStringLiteral("scriptInstall/duelist.vbs"), duelistScript("ref"));
        install.write(QStringLiteral("scriptInstall/swashbuckler.vbs"),
                      duelistScript("reflexes").replaceInStrings(QStringLiteral("Duelist"), QStringLiteral("Swashbuckler")));
        // A duelist written before classes named their weapons.
        QStringList fencer = duelistScript("ref").replaceInStrings(QStringLiteral("Duelist"), QStringLiteral("Fencer"));
        // Dropping this one line leaves the Fencer's weapons unnamed, so its script names no
        // weapons at all.
        fencer.removeIf([](const QString& line) { return line.contains(QStringLiteral("ClassWeaponProficiency")); });
        install.write(QStringLiteral("scriptInstall/fencer.vbs"), fencer);
        // Each row gives a class name, the kind "Class" and its script file. Duelist and Fencer
        // also carry a Background entry; Swashbuckler has none.
        install.write(QStringLiteral("scriptInstall/my_traits.txt"),
                      {QStringLiteral("Duelist,Class,duelist.vbs,,20,,[Background]:Soldier:[/Background]"),
                       QStringLiteral("Swashbuckler,Class,swashbuckler.vbs,,20,,"),
                       QStringLiteral("Fencer,Class,fencer.vbs,,20,,[Background]:Soldier:[/Background]")});
        // The base SetUp runs last, so the files above are in place when it starts.
        ClassRowsWindow::SetUp();
    }
};

// Dexterity without what bought items add to it.
int levelDexterity()
{
    // Each aspect aimed at Dex, matched without regard to case, is taken back off. What remains is
    // the score the class levels gave.
    int score = CurrentNPC.Stats.Dex;
    for (const AspectEntry& aspect : Aspects)
        score -= aspect.Target.compare(u"Dex", Qt::CaseInsensitive) == 0 ? aspect.Value : 0;
    return score;
}

} // namespace

TEST_F(OwnClass, TheReadmeRecipeMakesAWorkingClass)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        // The same seed rolls the same scores at every level.
        generateRows(QStringLiteral("Human"), "Duelist 1", seed);
        // The level-1 score under the same seed is the baseline that the level-4 score is compared
        // against.
        const int dexterity = levelDexterity();
        generateRows(QStringLiteral("Human"), "Duelist 4", seed);
        expectCleanRun("duelist");
        // The short name is the script's "Dlt" followed by the class level.
        EXPECT_EQ(CreatureRecord(CreatureIndex)->NPCClass_Short, u"Dlt4");
        EXPECT_EQ(CurrentNPC.BAB, 4);
        // Lightning Reflexes counts 2, and every aspect aimed at Ref is added. Both are removed so
        // that only the class's good save is left.
        int extra = 0; // Lightning Reflexes, a cloak of resistance
        for (const NPCFeat& feat : CurrentNPC.Feats)
            extra += feat.FeatName == u"Lightning Reflexes" ? 2 : 0;
        for (const AspectEntry& aspect : Aspects)
            extra += aspect.Target.compare(u"Ref", Qt::CaseInsensitive) == 0 ? aspect.Value : 0;
        // A good save at level 4 is expected to leave exactly 4 once the extras are taken off.
        EXPECT_EQ(CurrentNPC.Saves.Reflex.Value - extra, 4) << "a good Reflex save at level 4";
        // Dex is first in StatPriority, so ClassAbilityGain should raise it by one at level 4.
        EXPECT_EQ(levelDexterity(), dexterity + 1) << "the first ability of StatPriority rises at level 4";
        // Levels 1 and 3, the human's feat, and the class's bonus feat at 4.
        ASSERT_EQ(CurrentNPC.Feats.size(), 4u);
        EXPECT_TRUE(std::any_of(CurrentNPC.Feats.begin(), CurrentNPC.Feats.end(), [](const NPCFeat& f) {
            return f.FeatName == u"Dodge" || f.FeatName == u"Mobility" || f.FeatName == u"Weapon Finesse";
        }));
        for (const NPCSkill& skill : CurrentNPC.Skills) {
            // Wrapping the names in colons makes only whole skill names match. Perform was passed
            // as a separate argument, so any skill starting with it counts as a class skill.
            const bool classSkill = QStringLiteral(":Balance:Bluff:Escape Artist:Jump:Listen:Sense Motive:Spot:Tumble:")
                                        .contains(u':' + skill.SkillName + u':')
                                    || skill.SkillName.startsWith(u"Perform");
            // A class skill costs one point a rank and any other skill two. Speak Language and
            // unranked skills are skipped.
            if (skill.Ranks > 0 && skill.SkillName != u"Speak Language")
                EXPECT_EQ(skill.PointsSpent, classSkill ? skill.Ranks : 2 * skill.Ranks) << skill.SkillName.toStdString();
        }
    }
}

TEST_F(OwnClass, ItsBonusFeatsAreItsOwnBesideAWizardsBonusFeats)
{
    const QStringList duelistFeats = {"Dodge", "Mobility", "Weapon Finesse"};
    // Both class orders are tried, so neither class's bonus feats depend on which row comes first.
    for (const char* rows : {"Wizard 5, Duelist 4", "Duelist 4, Wizard 5"}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            const std::string what = std::string(rows) + " seed " + std::to_string(seed);
            generateRows(QStringLiteral("Human"), rows, seed);
            expectCleanRun(what);
            // Scribe Scroll and the fifth level's bonus feat, nothing more.
            int wizardFeats = 0;
            // Only feats on the wizard's bonus list are counted. Exactly 2 means the duelist's
            // bonus feat was not drawn from that list.
            for (const NPCFeat& feat : CurrentNPC.Feats)
                wizardFeats += classRules(QStringLiteral("Wizard")).bonusFeats.contains(feat.FeatName);
            EXPECT_EQ(wizardFeats, 2) << what << "\n" << block().toStdString();
            EXPECT_TRUE(std::any_of(CurrentNPC.Feats.begin(), CurrentNPC.Feats.end(),
                                    [&](const NPCFeat& f) { return duelistFeats.contains(f.FeatName); }))
                << what << "\n" << block().toStdString();
        }
    }
}

TEST_F(OwnClass, AMisspelledSaveWordIsNamedInTheError)
{
    // The Swashbuckler script passes "reflexes" as its good save.
    generateRows(QStringLiteral("Human"), "Swashbuckler 2", 1);
    EXPECT_TRUE(block().contains(QStringLiteral("Error Number"))) << block().toStdString();
    // The whole description is matched, up to its CRLF line end, so it must name the bad word and
    // list every accepted one.
    EXPECT_TRUE(block().contains(QStringLiteral(
        "Error Description: Unknown save \"reflexes\": good saves are fort, fortitude, ref, reflex or will\r\n")))
        << block().toStdString();
}

// The same character with a weapon picked on the weapon designer: a duelist
// attacks at -4 with a weapon its class does not name, a fencer, whose
// script names none, as it always did.
TEST_F(OwnClass, AWeaponItsClassDoesNotNameTakesMinusFour)
{
    // penalty is the fencer's bonus minus the duelist's. The duelist names "Simple:Rapier", so
    // Longsword, which it does not name, costs 4, and Rapier and Dagger cost nothing.
    const struct {
        const char* weapon;
        int penalty;
    } cases[] = {{"Longsword", 4}, {"Rapier", 0}, {"Dagger", 0}};
    for (const auto& c : cases) {
        // The weapon is picked on the designer once per case, before both classes are generated.
        choose("cboOneHanded1", -1, QLatin1String(c.weapon));
        for (unsigned seed : {1u, 2u}) {
            const std::string what = std::string(c.weapon) + " seed " + std::to_string(seed);
            // Fencer and duelist are generated with the same seed, so any difference in bonus
            // comes from the class alone.
            generateRows(QStringLiteral("Human"), "Fencer 2", seed);
            expectCleanRun(what);
            const QString fencer = line(QStringLiteral("Attack:"));
            generateRows(QStringLiteral("Human"), "Duelist 2", seed);
            expectCleanRun(what);
            const QString duelist = line(QStringLiteral("Attack:"));
            // This captures the signed attack bonus printed right after the weapon's name.
            const QString attack = QStringLiteral("%1 ([+-]\\d+) ").arg(QLatin1String(c.weapon));
            const QRegularExpressionMatch before = QRegularExpression(attack).match(fencer);
            const QRegularExpressionMatch after = QRegularExpression(attack).match(duelist);
            const std::string shown = what + ": " + fencer.toStdString() + " | " + duelist.toStdString();
            ASSERT_TRUE(before.hasMatch() && after.hasMatch()) << shown;
            EXPECT_EQ(before.captured(1).toInt() - after.captured(1).toInt(), c.penalty) << shown;
        }
    }
}
