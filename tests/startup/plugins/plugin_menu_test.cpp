// The "Builder Options" commands of the components in "Builders", and running them.
#include "component_folder.h"
#include "core/message_box.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/qx_main.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

class RecordedBoxes : public msgbox::Presenter {
public:
    struct Box {
        QString prompt;
        int buttons;
        QString title;
    };
    QList<Box> shown;
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        shown.append({prompt, buttons, title});
        return msgbox::OK;
    }
};

struct PluginMenu : ::testing::Test {
    ComponentFolder folder;
    RecordedBoxes boxes;
    QXMain* main = nullptr;

    void SetUp() override { msgbox::setPresenter(&boxes); }
    void TearDown() override
    {
        QXMain::unload();
        frmSystemDebug::unload();
        msgbox::setPresenter(nullptr);
    }

    QList<QAction*> commands()
    {
        QList<QAction*> found;
        for (QAction* item : main->findChild<QMenu*>(QStringLiteral("mnuInterfaces"))->actions())
            if (item->objectName() == u"mnuCoreTask")
                found << item;
        return found;
    }
    QStringList captions()
    {
        QStringList list;
        for (QAction* item : commands())
            list << item->iconText(); // the caption without its access-key mark
        return list;
    }
};

TEST_F(PluginMenu, OnlyUsableComponentsGetCommandsInNameOrder)
{
    folder.add(SAMPLE_BUILDER, QStringLiteral("Builders/SampleBuilder.so"));
    folder.add(THROWING_BUILDER, QStringLiteral("Builders/Thrower.so"));
    folder.add(BLANK_BUILDER, QStringLiteral("Builders/Blank.so"));
    folder.add(SAMPLE_BUILDER, QStringLiteral("Builders/a.b.so"));
    folder.add(TWIN_BUILDER, QStringLiteral("Builders/Up.SO"));
    folder.write(QStringLiteral("Builders/junk.so"), {QStringLiteral("not a library")});
    QFile::link(QStringLiteral(TWIN_BUILDER), folder.path(QStringLiteral("Builders/Twin.so")));

    main = &QXMain::load();

    EXPECT_EQ(captions(), (QStringList{"CoreTask", "Sample Builder", "Throwing Builder"}));
    const QList<QAction*> items = commands();
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_EQ(items[1]->property("Index").toInt(), 2);
    EXPECT_EQ(items[2]->property("Index").toInt(), 3);
    ASSERT_EQ(PluginTable.size(), 2u);
    EXPECT_EQ(PluginTable[0].NamePart2, "SampleBuilder.so");
    EXPECT_EQ(PluginTable[1].Text3, "Thrower");
}

TEST_F(PluginMenu, SampleDeclaresPlugInModeAndTheProgramKeepsItsObjects)
{
    folder.add(SAMPLE_BUILDER, QStringLiteral("Builders/SampleBuilder.so"));
    const vb::ObjectRef ed = EDRef();
    main = &QXMain::load();

    commands()[1]->trigger();

    EXPECT_EQ(PlugInMode, 1);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(EDRef().get(), ed.get());
    EXPECT_EQ(EDRef()->typeName(), "clsSEED");
}

TEST_F(PluginMenu, FailingCommandShowsCriticalBoxAndTheWindowStays)
{
    folder.add(THROWING_BUILDER, QStringLiteral("Builders/Thrower.so"));
    main = &QXMain::load();
    boxes.shown.clear();

    commands()[1]->trigger();

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].buttons, msgbox::Critical);
    EXPECT_EQ(boxes.shown[0].title, "Error - Thrown by the component");
    EXPECT_EQ(boxes.shown[0].prompt, "Error Number : 5\r\nError Description : Thrown by the component");
    EXPECT_EQ(QXMain::instance(), main);

    commands()[1]->trigger(); // the component can be run again
    EXPECT_EQ(boxes.shown.size(), 2);
}

TEST_F(PluginMenu, CommandsWithOneCaptionEachRunTheirOwnComponent)
{
    folder.add(SAMPLE_BUILDER, QStringLiteral("Builders/SampleBuilder.so"));
    folder.add(TWIN_BUILDER, QStringLiteral("Builders/Twin.so"));
    main = &QXMain::load();
    ASSERT_EQ(captions(), (QStringList{"CoreTask", "Sample Builder", "Sample Builder"}));

    commands()[1]->trigger();
    EXPECT_EQ(PlugInMode, 1);
    commands()[2]->trigger();
    EXPECT_EQ(PlugInMode, 0);
}

TEST_F(PluginMenu, MissingBuildersFolderIsCreatedAndCoreTaskStaysAlone)
{
    main = &QXMain::load();

    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("Builders"))).isDir());
    EXPECT_EQ(captions(), QStringList{"CoreTask"});
    EXPECT_FALSE(commands()[0]->isEnabled());
    EXPECT_EQ(PluginTable.size(), 1u);
}

} // namespace
