#include "core/creature.h"
#include "core/files/paths.h"
#include "core/script_objects/script_helpers.h"
#include "platform/vbscript/engine.h"
#include "platform/vbscript/host_class.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stands in for the main window's script object.
class MainWindowStandIn : public vbs::HostObject {
public:
    MainWindowStandIn() : HostObject(standInClass()) {}

    static const vbs::HostClass& standInClass()
    {
        static const vbs::HostClass cls = vbs::HostClass("QXMain").get(
            "Caption", [](vb::Object&, vbs::HostArgs&) { return vb::Variant(QStringLiteral("Quorvane")); });
        return cls;
    }
};

vb::Variant runWith(vbs::Engine& engine, const QString& procedure, std::vector<vb::Variant> args)
{
    std::vector<vb::Variant*> pointers;
    for (vb::Variant& a : args)
        pointers.push_back(&a);
    return engine.run(procedure, pointers);
}

} // namespace

TEST(ScriptHelpers, TheStatBlockEngineGetsTheUtilityObjects)
{
    QTemporaryDir dir;
    paths::setInstallFolder(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("statblocks"));
    vbs::Engine engine;
    engine.reset();
    AddScriptHelperObjects(engine, vb::make<MainWindowStandIn>());
    engine.addCode(QStringLiteral(
        "Function Line(t, n)\n  Line = Strings.LineFromString(t, n)\nEnd Function\n"
        "Function SaveAndOpen(t)\n"
        "  IO.SaveText t, Utility.AppPath & \"/statblocks/note.txt\"\n"
        "  SaveAndOpen = IO.OpenText(\"\\STATBLOCKS\\NOTE.TXT\")\n"
        "End Function\n"
        "Function Refused()\n"
        "  On Error Resume Next\n"
        "  IO.SaveText \"#!/bin/sh\", Utility.AppPath & \"/quorvane\"\n"
        "  Refused = Err.Number & \" \" & Err.Description\n"
        "End Function\n"));

    EXPECT_EQ(runWith(engine, QStringLiteral("Line"), {QStringLiteral("a\r\nb"), vb::Long(2)}).toString(),
        QStringLiteral("b"));
    EXPECT_EQ(runWith(engine, QStringLiteral("SaveAndOpen"), {QStringLiteral("text")}).toString(),
        QStringLiteral("text\r\n"));
    // A write where scripts may not write does nothing and raises no script error.
    EXPECT_EQ(runWith(engine, QStringLiteral("Refused"), {}).toString(), QStringLiteral("0 "));
    EXPECT_FALSE(QFile::exists(dir.path() + "/quorvane"));
    EXPECT_EQ(engine.eval(QStringLiteral("API.FindWindow(\"QXMain\", \"\")")).toLong(), 0);
    EXPECT_EQ(engine.eval(QStringLiteral("QXMain.Caption")).toString(), QStringLiteral("Quorvane"));
    EXPECT_EQ(engine.eval(QStringLiteral("Monster")).asObject(), &Monster());
    EXPECT_EQ(engine.eval(QStringLiteral("Monster.NPCName")).toString(), QString());
    // The members are reached through the object names only.
    EXPECT_THROW(engine.eval(QStringLiteral("LineCount(\"x\")")), vbs::ScriptException);
    paths::setInstallFolder(QString());
}
