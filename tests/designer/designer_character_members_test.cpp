// Designer members that fix details of the character, called from VBScript:
// names, internal stat blocks, ability restrictions, favoured choices.
#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/designer_object.h"
#include "designer/favored_choices.h"
#include "designer/name_generation.h"
#include "designer/statblock_neighbours.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/engine.h"
#include "tests/core/scoped_random.h"
#include "tests/scripting/rules_folder.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct DesignerCharacterMembers : ::testing::Test {
    ScratchRulesFolder rules;
    vbs::Engine engine;

    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        engine.addObject(QStringLiteral("Designer"), DesignerRef());
    }
    void TearDown() override
    {
        CurrentNPC = NPCRecord{};
        statBlockNeighbours() = StatBlockNeighbours{};
        Creatures.clear();
        DSSList.assign(1, QString());
        ISBStats.clear();
        ISBSaves.clear();
        FixedAbilityChoices = {};
    }

    void run(const QString& statements) { engine.executeStatement(statements); }
    QString text(const QString& expression) { return engine.eval(expression).toString(); }
    int errorOf(const QString& statements)
    {
        try {
            run(statements);
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0;
    }
};

const char nameRules[] = "Aldo\n"
                         "[startstav]\n  Ka  \nLo\n\n"
                         "[mittstav]\nri\n[Slutstav]\nn\n"
                         "[stop]\nZed\n"
                         "[sex]\nmale\n"
                         "[startlast]\nStorm\n"
                         "[midlast]\nen\n"
                         "[endlast]\nvale\n";

TEST_F(DesignerCharacterMembers, NamesAreDrawnFromTheSyllableSections)
{
    rules.write(QStringLiteral("test_names.txt"), nameRules);
    CurrentNPC.NameRuleFile = QStringLiteral("TEST_NAMES.TXT");
    const struct {
        std::vector<double> draws; // start, middle count, middles, end, last start, last middle count, middles, last end
        const char* name;
    } cases[] = {
        // No first-name end section ("[Slutstav]" is a syllable), so its draw gives nothing.
        {{0.6, 0.5, 0.0, 0.0, 0.0, 0.7, 0.0, 0.0, 0.0}, "Lori//Stormenenvale"},
        {{0.0, 0.8, 0.4, 0.9, 0.0, 0.0, 0.0, 0.0}, "Ka[Slutstav]n//Stormvale"},
        {{0.0, 0.0, 0.0, 0.0, 0.3, 0.0}, "Ka//Stormenvale"},
        {{0.99, 0.3, 0.99, 0.0, 0.0, 0.5, 0.0}, "Lon//Stormvale"},
        // A draw is a fraction of the last index, rounded half to even.
        {{0.0, 0.3, 0.3, 0.0, 0.0, 0.0}, "Ka[Slutstav]//Stormvale"},
        {{0.0, 0.3, 0.25, 0.0, 0.0, 0.0}, "Kari//Stormvale"},
        {{0.0, 0.3, 0.75, 0.0, 0.0, 0.0}, "Kan//Stormvale"},
    };
    for (const auto& c : cases) {
        ScopedRandom draws(c.draws);
        EXPECT_EQ(text(QStringLiteral("Designer.NameGeneration()")), QString::fromUtf8(c.name));
    }
}

TEST_F(DesignerCharacterMembers, NameRuleFilesMustExistInsideTheRulesFolder)
{
    rules.write(QStringLiteral("empty.txt"), "Aldo\n[stop]\nZed\n");
    CurrentNPC.NameRuleFile = QStringLiteral("empty.txt");
    EXPECT_EQ(text(QStringLiteral("Designer.NameGeneration()")), "//");
    CurrentNPC.NameRuleFile = QStringLiteral("missing.txt");
    EXPECT_EQ(errorOf(QStringLiteral("x = Designer.NameGeneration()")), 53);
    CurrentNPC.NameRuleFile = QStringLiteral("..\\..\\etc\\passwd");
    EXPECT_EQ(errorOf(QStringLiteral("x = Designer.NameGeneration()")), 75);
}

TEST_F(DesignerCharacterMembers, DisplaySkillListBySkillAbilityOrName)
{
    for (const auto& [name, stat] : {std::pair{"Hide", "Dex"}, {"Listen", "Wis"}, {"Tumble", "Dex"}, {"Spot", "Wis"}})
        CurrentNPC.Skills.push_back(NPCSkill{QString::fromUtf8(name), 0, 0, 0, QString::fromUtf8(stat)});
    DSSList.assign(1, QString());
    run(QStringLiteral("Designer.SetISB_SkillsbyStat \"Dex, Wis\""));
    EXPECT_EQ(DSSList, (std::vector<QString>{"Hide", "Tumble"})) << "the blank stays part of \" Wis\"";
    run(QStringLiteral("Designer.SetISB_SkillsbyName \"listen,Spot\""));
    EXPECT_EQ(DSSList, (std::vector<QString>{"Hide", "Tumble", "Spot"}));
    run(QStringLiteral("Designer.SetISB_RemoveSkill \"HIDE\""));
    run(QStringLiteral("Designer.SetISB_RemoveSkill \"Climb\""));
    EXPECT_EQ(DSSList, (std::vector<QString>{"Hide-Removal", "Tumble", "Spot"}));

    run(QStringLiteral("Designer.SetISB_Stats \"Str Dex\" : Designer.SetISB_Stats \"\""));
    run(QStringLiteral("Designer.SetISB_Saves \"Fort\""));
    EXPECT_EQ(ISBStats, "Str Dex");
    EXPECT_EQ(ISBSaves, "Fort");
    EXPECT_EQ(text(QStringLiteral("Designer.RemoveBrackets(\"(a) b(c\")")), "a bc");
    EXPECT_EQ(text(QStringLiteral("Designer.RemoveBrackets(\"(\")")), "");
}

TEST_F(DesignerCharacterMembers, InternalBlocksTakeNewRecordsAndReplaceThePlaceholder)
{
    QStringList calls;
    StatBlockNeighbours& services = statBlockNeighbours();
    services.SkillStatUpdate = [&] { calls << "SkillStatUpdate"; };
    services.StatBlockMerge = [&](vb::Integer& index) {
        calls << QStringLiteral("StatBlockMerge %1").arg(index);
        CreatureRecord(index);
    };
    services.Internal_SB_Gen = [&](const QString& procedure, const QString& file, vb::Integer index) {
        calls << QStringLiteral("Internal_SB_Gen %1 %2 %3").arg(procedure, file).arg(index);
        return QStringLiteral("block %1").arg(index);
    };
    Creatures.clear();
    CreatureRecord(0)->NPCInfo = QStringLiteral("Notes [A] [B] [a]");
    CreatureIndex = 0;
    LastCreatureIndex = 0;
    CurrentNPC.Formats = {StringTriple{"f", "x", "working"}};
    run(QStringLiteral("Designer.GenerateInternalBlock \"Mount\", \"mount.vbs\", \"[A]\""));
    run(QStringLiteral("Designer.GenerateInternalBlock \"Pet\", \"pet.vbs\", \"[B]\""));
    run(QStringLiteral("Designer.GenerateInternalBlock \"Pet\", \"pet.vbs\", \"\""));
    EXPECT_EQ(Creatures[0]->NPCInfo, "Notes block 1 block 2 [a]");
    EXPECT_EQ(LastCreatureIndex, 3);
    EXPECT_TRUE(CurrentNPC.Formats[0].Text3.isEmpty());
    EXPECT_EQ(calls.mid(0, 4), QStringList({"SkillStatUpdate", "StatBlockMerge 1", "Internal_SB_Gen Mount mount.vbs 1",
                                            "SkillStatUpdate"}));
}

TEST_F(DesignerCharacterMembers, SpecialAbilityRestrictions)
{
    EXPECT_TRUE(engine.eval(QStringLiteral("Designer.CheckSA_Allowed(\"Rend\", \"\")")).toBool());
    run(QStringLiteral("Designer.NoSAAllowed = True"));
    EXPECT_EQ(engine.eval(QStringLiteral("Designer.NoSAAllowed")).toInteger(), -1);
    EXPECT_FALSE(engine.eval(QStringLiteral("Designer.CheckSA_Allowed(\"Rend\", \"Ex\")")).toBool());
    EXPECT_TRUE(engine.eval(QStringLiteral("Designer.CheckSQ_Allowed(\"Scent\", \"Ex\")")).toBool());

    run(QStringLiteral("Designer.SAOption \"Poison\" : Designer.SAOption \"Rend\" : Designer.SAType \"Ex\""));
    EXPECT_EQ(CurrentNPC.Options.SAOption, ":Poison:Rend:");
    const struct {
        const char* name;
        const char* type;
        bool allowed;
    } cases[] = {
        {" poison ", "", true},          {"Poisonous", "", false},  {"Gaze", "extraordinary", true},
        {"Gaze", "(Su)", false},         {"REND", "Su", true},      {"Breath", "", false},
    };
    for (const auto& c : cases) {
        const QString call = QStringLiteral("Designer.CheckSA_Allowed(\"%1\", \"%2\")").arg(c.name, c.type);
        EXPECT_EQ(engine.eval(call).toBool(), c.allowed) << c.name << " / " << c.type;
    }
    run(QStringLiteral("Designer.NoSAAllowed = 1"));
    EXPECT_TRUE(engine.eval(QStringLiteral("Designer.CheckSA_Allowed(\"Breath\", \"\")")).toBool())
        << "only -1 raises the flag";
}

TEST_F(DesignerCharacterMembers, FavoredLanguageAndAbility)
{
    CurrentNPC.Languages = QStringLiteral("Common, Elven");
    CurrentNPC.BonusLanguages = QStringLiteral("Orc");
    run(QStringLiteral("Designer.FavoredLanguage \"Draconic\""));
    EXPECT_EQ(CurrentNPC.Languages, "Draconic, Common, Elven");
    EXPECT_EQ(CurrentNPC.Options.FavoredLanguage, 1);
    CurrentNPC.BonusLanguages = QStringLiteral(" ");
    run(QStringLiteral("Designer.FavoredLanguage \"Draconic\""));
    EXPECT_EQ(CurrentNPC.Languages, "Draconic");

    CurrentNPC.Stats.Str = 10;
    CurrentNPC.Stats.Wis = 15;
    run(QStringLiteral("Designer.FavoredStat \"STR\", 13 : Designer.FavoredStat \"wis\", 13"));
    run(QStringLiteral("Designer.FavoredStat \"strength\", 18"));
    EXPECT_EQ(CurrentNPC.Stats.Str, 13);
    EXPECT_EQ(CurrentNPC.Stats.Wis, 15);

    EXPECT_EQ(text(QStringLiteral("Designer.StripSkill(\"Craft (weaponsmithing)\")")), "weaponsmithing");
    EXPECT_EQ(text(QStringLiteral("Designer.StripSkill(\"Craft (  )\")")), "Nothing");
    EXPECT_EQ(errorOf(QStringLiteral("x = Designer.StripSkill(\"Climb\")")), 9);
    EXPECT_FALSE(engine.eval(QStringLiteral("Designer.StatDesignerOption")).toBool()) << "no main window";
}

TEST_F(DesignerCharacterMembers, StatGainsRotateInOrderOrGoToADrawnChoice)
{
    const char* names[] = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    for (int i = 0; i < 6; ++i)
        FixedAbilityChoices[i].Name = QString::fromUtf8(names[i]);
    CurrentNPC.Stats = AbilityScores{10, 10, 0, 10, 10, 10, 10};
    for (int i = 0; i < 7; ++i)
        StatGain(1, StatGainMode::InOrder);
    EXPECT_EQ(CurrentNPC.Stats.Str, 12) << "the seventh gain starts the rotation again";
    for (vb::Integer score : {CurrentNPC.Stats.Dex, CurrentNPC.Stats.Con, CurrentNPC.Stats.Int, CurrentNPC.Stats.Wis,
                              CurrentNPC.Stats.Cha})
        EXPECT_EQ(score, 11);
    {
        ScopedRandom draws({die(6, 5), die(6, 5)});
        StatGain(2, StatGainMode::AtRandom);
        StatGain(2, StatGainMode::AtRandom);
    }
    EXPECT_EQ(CurrentNPC.Stats.Wis, 15);
    EXPECT_EQ(FixedAbilityChoices[4].Value1, 3);
    StatGain(5, StatGainMode::Off);
    EXPECT_EQ(CurrentNPC.Stats.Wis, 15);
}

} // namespace

namespace {

TEST(BundledNameRules, EveryRaceAndSexGivesAFirstAndALastName)
{
    paths::setInstallFolder(QStringLiteral(QV_SOURCE_DIR "/data"));
    const QStringList files = QDir(QStringLiteral(QV_SOURCE_DIR "/data/Rules"))
                                  .entryList({QStringLiteral("*_male.txt"), QStringLiteral("*_female.txt")});
    ASSERT_GE(files.size(), 12);
    for (const QString& file : files) {
        CurrentNPC.NameRuleFile = file;
        for (int i = 0; i < 20; ++i) {
            const QStringList parts = NameGeneration().split(QStringLiteral("//"));
            ASSERT_EQ(parts.size(), 2) << file.toStdString();
            EXPECT_FALSE(parts[0].isEmpty()) << file.toStdString();
            EXPECT_FALSE(parts[1].isEmpty()) << file.toStdString();
        }
    }
    CurrentNPC = NPCRecord{};
}

} // namespace
