// NPC options: each listed option's procedure runs in an engine of its own,
// first thing in phase 2; a failing option ends the run with the report.
#include "generate_window.h"

#include <QRegularExpression>

namespace {

QStringList tracedCalls()
{
    QStringList calls;
    for (const StringTriple& entry : CurrentNPC.TDS) {
        if (entry.Name == u"Trace")
            calls << entry.NamePart2;
    }
    return calls;
}

struct NPCOptions : GenerateWindow {
    void option(const char* name, const char* file, const QStringList& lines) const
    {
        Traits.push_back({QString::fromLatin1(name), QStringLiteral("NPC Options"), QString::fromLatin1(file)});
        script(file, lines);
    }
    forms::ListBox& list() const { return *main->findControl<forms::ListBox>(QStringLiteral("sScriptOptions")); }
};

TEST_F(NPCOptions, ListedOptionsRunInTheirOwnEnginesBeforeTheRace)
{
    // Both scripts define Helper: each option sees only its own.
    option("A-B (C) [D]", "raider.vbs",
           {"Sub Helper()", "    Designer.AddTDS \"Trace\", \"raider\", \"\"", "End Sub",
            "Sub ABCDOption()", "    Helper", "End Sub"});
    option("Sage", "sage.vbs",
           {"Sub Helper()", "    Designer.AddTDS \"Trace\", \"sage\", \"\"", "End Sub", "Sub SageOption()", "    Helper",
            "End Sub"});
    for (const char* entry : {"A-B (C) [D]", "  ", "", "Sage"})
        list().AddItem(QString::fromLatin1(entry));
    generate();
    EXPECT_EQ(tracedCalls(), QStringList({"raider", "sage"})) << statBlock().toStdString();
    EXPECT_TRUE(phaseLines().contains(QStringLiteral("NPC Generation: Phase 8")));
}

TEST_F(NPCOptions, AFailingOptionEndsTheRunWithTheReport)
{
    option("Cursed", "cursed.vbs", {"Sub CursedOption()", "    Designer.AddTDS \"Trace\", 1 / 0, \"\"", "End Sub"});
    option("Missing", "missing.vbs", {"Sub Elsewhere()", "End Sub"});
    for (const char* entry : {"Cursed", "Missing"}) {
        list().Clear();
        list().AddItem(QString::fromLatin1(entry));
        generate();
        EXPECT_TRUE(statBlock().startsWith(QStringLiteral("Error! \r\n"))) << entry;
        EXPECT_TRUE(statBlock().endsWith(QStringLiteral("Debug Line: NPC Generation: Phase 2"))) << entry;
        EXPECT_EQ(phaseLines().filter(QRegularExpression(QStringLiteral("^NPC Generation: "))).last(),
                  QStringLiteral("NPC Generation: Phase 2"))
            << entry;
    }
}

} // namespace
