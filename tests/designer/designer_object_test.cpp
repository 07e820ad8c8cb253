// The Designer object as rule scripts use it: dice, the include script, the
// trait catalogue loaders.
#include "core/debug_log.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "designer/designer_object.h"
#include "platform/vbscript/engine.h"
#include "scripting/trait_catalogue.h"
#include "startup/chooser/lifecycle.h"
#include "tests/core/scoped_random.h"
#include "tests/scripting/rules_folder.h"
#include "tests/support/qt_print.h"
#include "tests/support/recorded_boxes.h"

#include <gtest/gtest.h>

namespace {

struct DesignerObject : ::testing::Test {
    ScratchRulesFolder rules;
    vbs::Engine engine;
    RecordedBoxes boxes;
    int ends = 0;

    void SetUp() override
    {
        engine.addObject(QStringLiteral("Designer"), DesignerRef());
        engine.addCode(QStringLiteral("Function Include(name)\n"
                                      "    Designer.SclInclude name\n"
                                      "    Include = name\n"
                                      "End Function\n"));
        msgbox::setPresenter(&boxes);
        lifecycle::setEndHandler([this] { ++ends; });
        CurrentNPC.Scripts.IncludeCode = QStringLiteral("old code");
    }
    void TearDown() override
    {
        msgbox::setPresenter(nullptr);
        lifecycle::setEndHandler(nullptr);
        Traits.clear();
    }

    QString include(const QString& name)
    {
        vb::Variant argument(name);
        vb::Variant* args[] = {&argument};
        return engine.run(QStringLiteral("Include"), args).toString();
    }
};

} // namespace

TEST_F(DesignerObject, RandomDiceRollsTheLowerCasedText)
{
    ScopedRandom rolls({die(6, 3), die(6, 4)});
    EXPECT_EQ(engine.eval(QStringLiteral("Designer.RandomDice(\"2D6+1\")")).toLong(), 8);
    EXPECT_EQ(engine.eval(QStringLiteral("Designer.randomdice(\"7\")")).toLong(), 7);
}

TEST_F(DesignerObject, SclIncludeReadsTheFileAndHandsBackItsFullPath)
{
    rules.write(QStringLiteral("traits.vbs"), "Sub LoadDesignerData()\nEnd Sub\n");
    const QString path = include(QStringLiteral("Traits.vbs"));
    EXPECT_EQ(path, rules.path() + QStringLiteral("/rules/traits.vbs"));
    EXPECT_EQ(CurrentNPC.Scripts.IncludeCode, QStringLiteral("Sub LoadDesignerData()\nEnd Sub\n"));

    include(QStringLiteral("Missing.vbs")); // a missing file reads as empty text
    EXPECT_EQ(CurrentNPC.Scripts.IncludeCode, QString());
    EXPECT_TRUE(boxes.prompts.isEmpty());
    EXPECT_EQ(ends, 0);
}

TEST_F(DesignerObject, SclIncludeFailuresShowTheirOwnErrorAndTheProgramGoesOn)
{
    struct Case {
        const char* rulesFolder;
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        {"\\nowhere\\", "Traits.vbs", "Error: Path not found"},
        {"\\rules\\", "..\\Quorvane.cfg", "leaves its folder"},
    };
    for (const Case& c : cases) {
        boxes.prompts.clear();
        ends = 0;
        Config.RulesFolder = QString::fromLatin1(c.rulesFolder);
        include(QString::fromLatin1(c.name));
        ASSERT_EQ(boxes.prompts.size(), 1) << c.name;
        EXPECT_TRUE(boxes.prompts[0].startsWith(QStringLiteral("Error Running ") + rules.path())) << boxes.prompts[0].toStdString();
        EXPECT_TRUE(boxes.prompts[0].contains(QStringLiteral(" [Line: 0 Col: 0]\r\n"))) << boxes.prompts[0].toStdString();
        EXPECT_TRUE(boxes.prompts[0].contains(QString::fromLatin1(c.error))) << boxes.prompts[0].toStdString();
        EXPECT_EQ(boxes.titles[0], QString());
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(CurrentNPC.Scripts.IncludeCode, QStringLiteral("old code"));
    }
}

TEST_F(DesignerObject, TheTraitCatalogueLoadsFromScripts)
{
    rules.write(QStringLiteral("traits.txt"), "Elf,Race,elf.vbs\r\n");
    rules.write(QStringLiteral("extra_traits.txt"), "Orc,Race,orc.vbs\r\n");
    engine.executeStatement(QStringLiteral("Designer.LoadTraits \"traits.txt\""));
    ASSERT_EQ(Traits.size(), 2u);
    EXPECT_EQ(Traits[1].Name, QStringLiteral("Orc"));
    EXPECT_EQ(&Designer(), DesignerRef().get()); // one object for every engine
}
