// Random-table references through the parser component.
#include "component_folder.h"
#include "platform/vb/vb_error.h"
#include "startup/plugins/table_parser.h"

#include <gtest/gtest.h>

namespace {

TEST(TableParser, WithoutTheComponentTheCallerFails)
{
    ComponentFolder folder;
    folder.makeFolder(QStringLiteral("Rules"));
    QFile::copy(QStringLiteral(QV_SOURCE_DIR "/data/Rules/names.tab"), folder.path(QStringLiteral("Rules/names.tab")));
    EXPECT_THROW(RunTableParser(QStringLiteral("names.Full")), vb::VbError);
}

TEST(TableParser, TheComponentIsGivenTheWindowAndAnswers)
{
    ComponentFolder folder;
    folder.add(TABLE_PARSER_COMPONENT, QStringLiteral("Rules/Brevolin.so"));
    EXPECT_EQ(RunTableParser(QStringLiteral("names.Full")), folder.home() + " | names.Full");
}

TEST(TableParser, ABrokenComponentFailsTheCaller)
{
    ComponentFolder folder;
    folder.write(QStringLiteral("Rules/Brevolin.so"), {QStringLiteral("not a library")});
    EXPECT_THROW(RunTableParser(QStringLiteral("names.Full")), vb::VbError);
}

TEST(MainWindowMembers, GetSEEDGivesOneEncounterObject)
{
    ComponentFolder folder;
    vb::Object& window = *QXMainRef();
    auto call = [&](const char* member) {
        return window.invoke(window.memberId(QString::fromLatin1(member)), vb::Object::Access::Get, {});
    };
    const vb::ObjectRef first = call("GetSEED").toObject();
    EXPECT_EQ(first->typeName(), "clsSEED");
    EXPECT_EQ(call("GetSEED").toObject().get(), first.get());

    EXPECT_EQ(call("GetDesignerPath").toString(), folder.home());
    call("InitPlugInMode");
    EXPECT_EQ(PlugInMode, 1);
    call("ExitPlugInMode");
    EXPECT_EQ(PlugInMode, 0);
}

} // namespace
