#include "core/message_box.h"
#include "core/npc_record.h"
#include "platform/vb/vb_error.h"
#include "scripting/npc_object.h"
#include "scripting/qxmain_trait_members.h"
#include "scripting/script_engine.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_scripts.h"
#include "tests/scripting/fake_trait_lists.h"
#include "tests/scripting/host_calls.h"
#include "tests/scripting/rules_folder.h"

#include <gtest/gtest.h>

namespace {

TraitRecord scriptTrait(const char* name, const char* kind, const char* script)
{
    TraitRecord record;
    record.Name = QString::fromUtf8(name);
    record.Kind = QString::fromUtf8(kind);
    record.ScriptFile = QString::fromUtf8(script);
    return record;
}

class TraitScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        ScriptEngine().reset();
        ScriptEngine().addObject(QStringLiteral("NPC"), NPCRef());
        rules.write("orc.vbs", "Sub RaceScript()\r\n NPC.RaceName = \"Orc\"\r\nEnd Sub\r\n");
        rules.write("first.vbs", "Dim order\r\norder = \"a\"\r\n");
        rules.write("second.vbs", "order = order & \"b\"\r\n");
        rules.write("fighter.vbs", "Sub FighterSetup(slot, level)\r\nEnd Sub\r\n");
        rules.write("knight.vbs", "Sub KnightPreReq(slot, level)\r\nEnd Sub\r\n");
        rules.write("ghost.vbs", "Sub GhostTemplate()\r\n NPC.RacePlanarType = \"Ethereal\"\r\nEnd Sub\r\n");
        rules.write("lich.vbs", "Sub LichTemplatePreRace()\r\n NPC.RaceType = \"Undead\"\r\nEnd Sub\r\n");
        rules.write("broken.vbs", "Sub Broken(\r\n");
        Traits = {scriptTrait("Orc", "Race", "orc.vbs"),          scriptTrait("Order", "Class", "first.vbs"),
                  scriptTrait("order", "CLASS", "second.vbs"),     scriptTrait("Fighter", "Class", "fighter.vbs"),
                  scriptTrait("Knight", "Prestige Class", "knight.vbs"), scriptTrait("Ghost", "Template", "ghost.vbs"),
                  scriptTrait("Lich", "Template", "lich.vbs"),     scriptTrait("Broken", "Race", "broken.vbs"),
                  scriptTrait("Escape", "Race", "..\\outside.vbs")};
    }
    void TearDown() override
    {
        Traits.clear();
        CurrentNPC = NPCRecord{};
        ScriptEngine().reset();
    }

    ScratchRulesFolder rules;
    FakeTraitLists lists;
};

TEST_F(TraitScripts, EveryMatchingRecordIsLoadedInTableOrder)
{
    LoadTraitScript(QStringLiteral("Order"), QStringLiteral("Class"));
    EXPECT_EQ(ScriptEngine().eval(QStringLiteral("order")).toString(), "ab");
    EXPECT_EQ(GetTraitScriptName(QStringLiteral("Order"), QStringLiteral("Class")), "second.vbs");
    EXPECT_EQ(CurrentNPC.ClassSlots[RaceSlot].ScriptFile, "second.vbs");
    EXPECT_TRUE(CurrentNPC.Scripts.ClassCode.contains(u"order & \"b\""));
}

TEST_F(TraitScripts, OnlyExactKindWordsKeepTheScriptText)
{
    struct Case {
        const char* name;
        const char* kind;
        const char* procedure;
        bool raceCode;
        bool classCode;
    };
    const Case cases[] = {
        {"Orc", "Race", "RaceScript", true, false},
        {"orc", "race", "RaceScript", false, false},
        {"Fighter", "Class", "FighterSetup", false, true},
        {"Knight", "Prestige Class", "KnightPreReq", false, true},
        {"Knight", "prestige class", "KnightPreReq", false, false},
        {"Ghost", "Template", "GhostTemplate", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.kind);
        SetUp();
        LoadTraitScript(QString::fromUtf8(c.name), QString::fromUtf8(c.kind));
        EXPECT_TRUE(ScriptEngine().hasProcedure(QString::fromUtf8(c.procedure)));
        EXPECT_EQ(!CurrentNPC.Scripts.RaceCode.isEmpty(), c.raceCode);
        EXPECT_EQ(!CurrentNPC.Scripts.ClassCode.isEmpty(), c.classCode);
        EXPECT_FALSE(CurrentNPC.ClassSlots[RaceSlot].ScriptFile.isEmpty());
    }
}

TEST_F(TraitScripts, UnmatchedNamesLoadNothing)
{
    LoadTraitScript(QStringLiteral("Orc "), QStringLiteral("Race"));
    LoadTraitScript(QStringLiteral("Elf"), QStringLiteral("Race"));
    EXPECT_FALSE(ScriptEngine().hasProcedure(QStringLiteral("RaceScript")));
    EXPECT_TRUE(CurrentNPC.ClassSlots[RaceSlot].ScriptFile.isEmpty());
}

TEST_F(TraitScripts, BadScriptsFailTheCaller)
{
    CurrentNPC.Scripts.RaceCode = QStringLiteral("kept");
    EXPECT_THROW(LoadTraitScript(QStringLiteral("Broken"), QStringLiteral("Race")), vbs::ScriptException);
    EXPECT_EQ(CurrentNPC.Scripts.RaceCode, "kept");
    try {
        LoadTraitScript(QStringLiteral("Escape"), QStringLiteral("Race"));
        FAIL() << "a script outside the rules folder was read";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 75);
    }
}

TEST_F(TraitScripts, TemplatesRunTheirProcedureForThePass)
{
    struct Case {
        const char* templateText;
        const char* preRace;
        const char* raceType;
        const char* planarType;
        bool fails;
    };
    const Case cases[] = {
        {"Ghost", "", "", "Ethereal", false},
        {"Ghost", "Yes", "", "", false}, // no pre-race procedure: passes silently
        {"Lich", "Yes", "Undead", "", false},
        {"Lich", "", "", "", true},      // no "Template" procedure
        {" none ", "", "", "", false},
        {"Orc", "", "", "", false},      // not a template
        {"ghost", " ", "", "Ethereal", false}, // a blank flag is the normal pass
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templateText) + "/" + c.preRace);
        SetUp();
        lists.templateText = QString::fromUtf8(c.templateText);
        bool failed = false;
        try {
            ResolveTemplates(0, QString::fromUtf8(c.preRace));
        } catch (const vb::VbError&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.fails);
        EXPECT_EQ(CurrentNPC.RaceType, QString::fromUtf8(c.raceType));
        EXPECT_EQ(CurrentNPC.RacePlanarType, QString::fromUtf8(c.planarType));
    }
}

TEST_F(TraitScripts, QXMainMembersReachTheCatalogueFromScripts)
{
    static const vbs::HostClass qxmain = [] {
        vbs::HostClass table(QStringLiteral("QXMain"));
        addTraitScriptMembers(table);
        return table;
    }();
    ScriptEngine().addObject(QStringLiteral("QXMain"), vb::ObjectRef(new vbs::HostObject(qxmain)));
    EXPECT_EQ(ScriptEngine().eval(QStringLiteral("QXMain.GetTraitScriptName(\"Orc\", \"Race\")")).toString(),
              "orc.vbs");
    EXPECT_EQ(ScriptEngine().eval(QStringLiteral("QXMain.GetTraitNameByScript(\"ghost.vbs\")")).toString(),
              "Ghost");
    ScriptEngine().executeStatement(QStringLiteral("QXMain.LoadTraitScript \"Orc\", \"Race\""));
    ScriptEngine().run(QStringLiteral("RaceScript"));
    EXPECT_EQ(CurrentNPC.RaceName, "Orc");

    Traits[0].Background = QStringLiteral("[Deity]Gruumsh[/Deity]");
    EXPECT_EQ(ScriptEngine().eval(QStringLiteral("QXMain.GetTraitBackGround(\" orc\", \"RACE\")")).toString(),
              "[Deity]Gruumsh[/Deity]");
    lists.templateText = QStringLiteral("Ghost");
    ScriptEngine().executeStatement(QStringLiteral("QXMain.ResolveTemplates 1, \"\""));
    EXPECT_EQ(CurrentNPC.RacePlanarType, "Ethereal");
}

class RecordingPresenter : public msgbox::Presenter {
public:
    RecordingPresenter() { msgbox::setPresenter(this); }
    ~RecordingPresenter() override { msgbox::setPresenter(nullptr); }
    int show(const QString& prompt, int, const QString&) override
    {
        shown << prompt;
        return msgbox::OK;
    }
    QStringList shown;
};

TEST_F(TraitScripts, DomainCodeIsReadOrReported)
{
    RecordingPresenter boxes;
    rules.write("domains.vbs", "Sub WarDomainScript(slot)\r\nEnd Sub\r\n");
    LoadDomainCode();
    EXPECT_TRUE(CurrentNPC.Scripts.DomainCode.startsWith(u"Sub WarDomainScript"));
    EXPECT_TRUE(boxes.shown.isEmpty());

    // An earlier script failure of the rule-script engine is not this one's.
    EXPECT_THROW(ScriptEngine().executeStatement(QStringLiteral("x = 1 / 0")), vb::VbError);
    Config.RulesFolder = QStringLiteral("\\no such folder\\");
    LoadDomainCode();
    EXPECT_TRUE(CurrentNPC.Scripts.DomainCode.startsWith(u"Sub WarDomainScript"));
    ASSERT_EQ(boxes.shown.size(), 1);
    const QStringList lines = boxes.shown[0].split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "Error DL! ");
    EXPECT_EQ(lines[1], "Error Type: ");
    EXPECT_TRUE(lines[2].startsWith(u"Error Number: 76"));
    EXPECT_EQ(lines[4], "Error Text: ");
    EXPECT_EQ(lines[5], "Error Line:   Error Column: ");
    EXPECT_TRUE(lines[6].startsWith(u"Debug Line: "));
}

} // namespace
