// Event handlers, feat scripts and spell set-up procedures as the main window
// runs them, each in the engine it prepares.
#include "core/debug_log.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "designer/designer_neighbours.h"
#include "designer/designer_object.h"
#include "designer/event_scripts.h"
#include "designer/function_registry.h"
#include "designer/qxmain_event_members.h"
#include "designer/script_engines.h"
#include "designer/text_data_store.h"
#include "platform/vbscript/engine.h"
#include "scripting/trait_catalogue.h"
#include "startup/main_window/qxmain_script_object.h"
#include "tests/scripting/rules_folder.h"
#include "tests/support/qt_print.h"
#include "tests/support/recorded_boxes.h"

#include <gtest/gtest.h>

namespace {

const QXMainMemberArea EventMembers[] = {addEventScriptMembers};

struct EventScripts : ::testing::Test {
    ScratchRulesFolder rules;
    RecordedBoxes boxes;
    vbs::Engine caller; // a rule script that raises events

    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        ResetFunctionRegistry();
        msgbox::setPresenter(&boxes);
        setQXMainMemberAreas(EventMembers);
        caller.addObject(QStringLiteral("Designer"), DesignerRef());
        caller.addObject(QStringLiteral("QXMain"), QXMainRef());
    }
    void TearDown() override
    {
        msgbox::setPresenter(nullptr);
        designerNeighbours() = DesignerNeighbours{};
        ResetFunctionRegistry();
        CurrentNPC = NPCRecord{};
        Traits.clear();
    }

    void handler(const char* file, const char* code) { rules.write(QString::fromLatin1(file), code); }
    void run(const QString& statements) { caller.executeStatement(statements); }

    // Every text-data record as group/key/value, joined by "|".
    static QString store()
    {
        QStringList records;
        for (const StringTriple& r : CurrentNPC.TDS)
            records << r.Name + QLatin1Char('/') + r.NamePart2 + QLatin1Char('/') + r.Text3;
        return records.join(QLatin1Char('|'));
    }
};

} // namespace

TEST_F(EventScripts, HandlersRunInRegistryOrderEachInAFreshEngine)
{
    handler("a.vbs", "Sub First()\n  shared = 1\n  Designer.AddTDS \"run\", \"First\", \"1\"\nEnd Sub\n");
    handler("b.vbs", "Sub Second()\n  Designer.AddTDS \"run\", \"Second\", CStr(IsEmpty(shared))\nEnd Sub\n");
    handler("c.vbs", "Sub Other()\n  Designer.AddTDS \"run\", \"Other\", \"1\"\nEnd Sub\n");
    run(QStringLiteral("Designer.RegisterFunction \"a.vbs\", \"First\", \"\", \"End\", \"\" : "
                       "Designer.RegisterFunction \"c.vbs\", \"Other\", \"\", \"Sorting\", \"\" : "
                       "Designer.RegisterFunction \"b.vbs\", \"Second\", \"\", \" end \", \"\" : "
                       "QXMain.RunEventScripts \"END\", \"\", \"\""));
    EXPECT_EQ(store(), QStringLiteral("run/First/1|run/Second/True"));
    EXPECT_TRUE(boxes.prompts.isEmpty());
}

TEST_F(EventScripts, HandlersGetTheArgumentsThatAreGiven)
{
    handler("args.vbs", "Sub Two(a, b)\n  Designer.AddTDS \"two\", a, b\nEnd Sub\n"
                        "Sub One(a)\n  Designer.AddTDS \"one\", a, \"\"\nEnd Sub\n"
                        "Sub None()\n  Designer.AddTDS \"none\", \"\", \"\"\nEnd Sub\n");
    RegisterFunction(QStringLiteral("args.vbs"), QStringLiteral("Two"), {}, QStringLiteral("Two"), {});
    RegisterFunction(QStringLiteral("args.vbs"), QStringLiteral("One"), {}, QStringLiteral("One"), {});
    RegisterFunction(QStringLiteral("args.vbs"), QStringLiteral("None"), {}, QStringLiteral("None"), {});
    RunEventScripts(QStringLiteral("Two"), QString(), QStringLiteral("x"));
    RunEventScripts(QStringLiteral("One"), QStringLiteral("a"), QString());
    RunEventScripts(QStringLiteral("None"), QString(), QString());
    RunEventScripts(QStringLiteral("Nobody"), QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(store(), QStringLiteral("two//x|one/a/|none//"));
    EXPECT_TRUE(boxes.prompts.isEmpty());
}

TEST_F(EventScripts, AFailingHandlerEndsItsEventButNotTheRun)
{
    handler("ok.vbs", "Sub Before()\n  Designer.AddTDS \"ran\", \"Before\", \"1\"\nEnd Sub\n"
                      "Sub After()\n  Designer.AddTDS \"ran\", \"After\", \"1\"\nEnd Sub\n");
    handler("bad.vbs", "Sub Fails()\n  x = 1 / 0\nEnd Sub\n");
    RegisterFunction(QStringLiteral("ok.vbs"), QStringLiteral("Before"), {}, QStringLiteral("PreClass"), {});
    RegisterFunction(QStringLiteral("bad.vbs"), QStringLiteral("Fails"), {}, QStringLiteral("PreClass"), {});
    RegisterFunction(QStringLiteral("ok.vbs"), QStringLiteral("After"), {}, QStringLiteral("PreClass"), {});
    run(QStringLiteral("QXMain.RunEventScripts \"PreClass\", \"\", \"\" : "
                       "Designer.AddTDS \"run\", \"goes on\", \"1\""));

    EXPECT_EQ(store(), QStringLiteral("ran/Before/1|run/goes on/1"));
    ASSERT_EQ(boxes.prompts.size(), 1);
    EXPECT_EQ(boxes.prompts[0], QStringLiteral("Bad Event: PreClass - Division by zero\r\n11 - Division by zero"));
    EXPECT_EQ(boxes.titles[0], QStringLiteral("Bad Event - Division by zero 11 - Division by zero"));
    EXPECT_EQ(boxes.lastButtons, msgbox::Information | msgbox::OKOnly);
    EXPECT_EQ(LastDebugLine, QStringLiteral("Bad Event:PreClass - "));
}

TEST_F(EventScripts, UnreadableHandlersAreReportedLikeFailingOnes)
{
    const struct {
        const char* scriptFile;
        const char* error;
    } cases[] = {
        {"..\\outside.vbs", "leaves its folder"},
        {"missing.vbs", "Missing"},
    };
    for (const auto& c : cases) {
        boxes.prompts.clear();
        ResetFunctionRegistry();
        RegisterFunction(QString::fromLatin1(c.scriptFile), QStringLiteral("Missing"), {}, QStringLiteral("End"), {});
        RunEventScripts(QStringLiteral("End"), QString(), QString());
        ASSERT_EQ(boxes.prompts.size(), 1) << c.scriptFile;
        EXPECT_TRUE(boxes.prompts[0].startsWith(QStringLiteral("Bad Event: End - "))) << c.scriptFile;
        EXPECT_TRUE(boxes.prompts[0].contains(QString::fromLatin1(c.error))) << boxes.prompts[0].toStdString();
    }
}

// The outer handler's failure is described with its own engine's error, not
// with the error the nested event's engine was left with.
TEST_F(EventScripts, ANestedEventLeavesTheOuterHandlerRunning)
{
    handler("outer.vbs", "Sub Outer()\n  Designer.ExecSDT\n  Designer.AddTDS \"outer\", \"after\", \"1\"\n"
                         "  x = CInt(\"many\")\nEnd Sub\n");
    handler("inner.vbs", "Sub Inner()\n  Designer.AddTDS \"inner\", \"ran\", \"1\"\n  x = 1 / 0\nEnd Sub\n");
    designerNeighbours().GenerateNPC = [] { RunEventScripts(QStringLiteral("Inner"), QString(), QString()); };
    RegisterFunction(QStringLiteral("outer.vbs"), QStringLiteral("Outer"), {}, QStringLiteral("End"), {});
    RegisterFunction(QStringLiteral("inner.vbs"), QStringLiteral("Inner"), {}, QStringLiteral("Inner"), {});
    RunEventScripts(QStringLiteral("End"), QString(), QString());
    EXPECT_EQ(store(), QStringLiteral("inner/ran/1|outer/after/1"));
    ASSERT_EQ(boxes.prompts.size(), 2);
    EXPECT_EQ(boxes.prompts[0], QStringLiteral("Bad Event: Inner - Division by zero\r\n11 - Division by zero"));
    EXPECT_EQ(boxes.prompts[1], QStringLiteral("Bad Event: End - Type mismatch\r\n13 - Type mismatch"));
    EXPECT_EQ(boxes.titles[1], QStringLiteral("Bad Event - Type mismatch 13 - Type mismatch"));
}

TEST_F(EventScripts, FeatScriptsComeFromTheMatchingRuleFiles)
{
    handler("feats.vbs", "Sub Base()\nEnd Sub\n");
    handler("extra_feats.vbs", "Sub Extra()\nEnd Sub\n");
    const struct {
        const char* pattern;
        bool base;
        bool extra;
    } cases[] = {
        {"", true, false},
        {"*FEATS.vbs", true, true},
        {"extra_feats.vbs", false, true},
        {"missing.vbs", false, false},
    };
    for (const auto& c : cases) {
        LoadFeatScript(QString::fromLatin1(c.pattern));
        EXPECT_EQ(FeatScriptEngine()->hasProcedure(QStringLiteral("Base")), c.base) << c.pattern;
        EXPECT_EQ(FeatScriptEngine()->hasProcedure(QStringLiteral("Extra")), c.extra) << c.pattern;
    }
}

TEST_F(EventScripts, SpellSetUpRunsTheSlotsProcedure)
{
    handler("wizard.vbs", "Sub WizardSpellSetup(level, slot)\n  Designer.AddTDS \"setup\", CStr(slot), CStr(level)\n"
                          "  level = 0\nEnd Sub\n");
    handler("elf.vbs", "Sub ElfSpellSetup()\n  Designer.AddTDS \"setup\", \"race\", \"\"\nEnd Sub\n");
    Traits = {TraitRecord{QStringLiteral("Elf"), QStringLiteral("Race"), QStringLiteral("elf.vbs")}};
    ClassSlot& wizard = CurrentNPC.ClassSlots[2];
    wizard.ClassName = QStringLiteral("Wizard");
    wizard.ScriptFile = QStringLiteral("wizard.vbs");
    wizard.ClassLevel = 3;
    wizard.EffectiveLevel = 2;
    CurrentNPC.ClassSlots[RaceSlot].ScriptFile = QStringLiteral("elf.vbs");

    RunSpellSetupScripts(QStringLiteral("SpellSetup"), QStringLiteral("wizard"));
    RunSSScript(2);
    RunSSScript(RaceSlot);
    EXPECT_EQ(store(), QStringLiteral("setup/2/5|setup/2/5|setup/race/"));
    EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'\n').toStdString();
}

// The caption gives the last error of the engine the set-up ran in: empty
// when the failure came before any script ran.
TEST_F(EventScripts, SpellSetUpFailuresShowTheirBox)
{
    handler("sorcerer.vbs", "Sub SorcererSpellSetup(level, slot)\n  x = 1 / 0\nEnd Sub\n");
    CurrentNPC.ClassSlots[1].ClassName = QStringLiteral("Cleric");
    CurrentNPC.ClassSlots[1].ScriptFile = QStringLiteral("missing.vbs");
    CurrentNPC.ClassSlots[3].ClassName = QStringLiteral("Sorcerer");
    CurrentNPC.ClassSlots[3].ScriptFile = QStringLiteral("sorcerer.vbs");
    const struct {
        void (*call)();
        const char* prompt;
        const char* caption;
        const char* logLine;
    } cases[] = {
        {[] { RunSpellSetupScripts(QStringLiteral("SpellSetup"), QStringLiteral("Bard")); },
         "Bad SpellSetup: SpellSetup", "Bad Event - ", "Bad Event:SpellSetup - "},
        {[] { RunSpellSetupScripts(QStringLiteral("Label"), QStringLiteral("Cleric")); }, "Bad SpellSetup: Label",
         "Bad Event - Sub or Function not defined: 'ClericSpellSetup'", "Bad Event:Label - "},
        {[] { RunSpellSetupScripts(QStringLiteral("Label"), QStringLiteral("Sorcerer")); }, "Bad SpellSetup: Label",
         "Bad Event - Division by zero", "Bad Event:Label - "},
        {[] { RunSSScript(1); }, "Bad (SS)SpellSetup: ", "Bad Event - ", "Bad Event: - "},
        {[] { RunSSScript(3); }, "Bad (SS)SpellSetup: ", "Bad Event - Division by zero", "Bad Event: - "},
        {[] { RunSSScript(11); }, "Bad (SS)SpellSetup: ", "Bad Event - ", "Bad Event: - "},
    };
    for (const auto& c : cases) {
        boxes.prompts.clear();
        boxes.titles.clear();
        c.call();
        ASSERT_EQ(boxes.prompts.size(), 1) << c.prompt;
        EXPECT_EQ(boxes.prompts[0], QString::fromLatin1(c.prompt));
        EXPECT_EQ(boxes.titles[0], QString::fromLatin1(c.caption)) << c.prompt;
        EXPECT_EQ(LastDebugLine, QString::fromLatin1(c.logLine));
    }
}
