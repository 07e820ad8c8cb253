// NPC.IncludeClass adds a rule script to the rule-script engine.
#include "fresh_npc.h"
#include "scripting/npc_object.h"
#include "scripting/script_engine.h"
#include "tests/scripting/rules_folder.h"

#include <QFileInfo>

namespace {

class IncludeClass : public FreshNPC {
protected:
    void SetUp() override
    {
        FreshNPC::SetUp();
        ScriptEngine().reset();
        ScriptEngine().addObject(QStringLiteral("NPC"), NPCRef());
    }
    void TearDown() override { ScriptEngine().reset(); }

    int errorOf(const QString& statement)
    {
        try {
            ScriptEngine().executeStatement(statement);
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0;
    }

    ScratchRulesFolder rules;
};

} // namespace

TEST_F(IncludeClass, AddsTheFileAndHandsBackItsPath)
{
    rules.write(QStringLiteral("Extra.vbs"), "Function ExtraLevel()\r\nExtraLevel = 7\r\nEnd Function\r\n");
    ScriptEngine().executeStatement(QStringLiteral("f = \"extra.VBS\" : NPC.IncludeClass f"));
    EXPECT_EQ(ScriptEngine().eval(QStringLiteral("ExtraLevel()")).toInteger(), 7);
    EXPECT_EQ(QFileInfo(ScriptEngine().eval(QStringLiteral("f")).toString()).canonicalFilePath(),
        QFileInfo(rules.path() + QStringLiteral("/rules/Extra.vbs")).canonicalFilePath());
}

TEST_F(IncludeClass, MissingFileAddsNothingAndCreatesNothing)
{
    EXPECT_EQ(errorOf(QStringLiteral("NPC.IncludeClass \"missing.vbs\"")), 0);
    EXPECT_FALSE(QFileInfo::exists(rules.path() + QStringLiteral("/rules/missing.vbs")));
}

TEST_F(IncludeClass, RefusedNamesAndBadCodeAreScriptErrors)
{
    rules.write(QStringLiteral("broken.vbs"), "Sub Broken(\r\n");
    EXPECT_EQ(errorOf(QStringLiteral("NPC.IncludeClass \"..\\outside.vbs\"")), 75);
    EXPECT_NE(errorOf(QStringLiteral("NPC.IncludeClass \"broken.vbs\"")), 0);
    EXPECT_FALSE(ScriptEngine().hasProcedure(QStringLiteral("Broken")));
}
