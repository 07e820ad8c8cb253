// Calls one text built-in in a loop, for counting its instructions per call
// under callgrind (see measure.py beside it):
//   text_calls_bench <case> <calls>
// The case "loop" runs the same loop with a plain assignment in place of the
// call, so that its cost can be taken off.
#include "platform/vbscript/engine.h"

#include <QString>
#include <cstdio>
#include <cstring>

namespace {

struct Case {
    const char* name;
    const char* setup; // gives t its value
    const char* call;  // assigned to r, calls times
};

// 50 characters with %XX and %uXXXX escapes among them, and 50 without.
#define MIXED "\"Half%2Dorc %u00C9lan%3A Str %u002B2%2C Int%20-2 x)\""
#define PLAIN "\"Half-orc Elan: Str +2, Int -2 and Wis +0, Cha -2 k\""

constexpr Case Cases[] = {
    {"loop", "t = " PLAIN, "i"},
    {"unescape50", "t = " MIXED, "Unescape(t)"},
    {"unescape50plain", "t = " PLAIN, "Unescape(t)"},
    {"unescape1m", "t = Replace(Space(20000), \" \", " MIXED ")", "Unescape(t)"},
    {"unescape1mplain", "t = Replace(Space(20000), \" \", " PLAIN ")", "Unescape(t)"},
    {"join8", "t = Array(\"Skill1 +3\", \"Skill2 +4\", \"Spot +1\", \"Listen +1\", \"Climb +5\", \"Jump +5\", "
              "\"Swim +2\", \"Ride +6\")",
     "Join(t, \", \")"},
    {"replace50", "t = " PLAIN, "Replace(t, \"Str\", \"Strength\")"},
    {"replace50miss", "t = " PLAIN, "Replace(t, \"Dex\", \"Dexterity\")"},
};

const Case* findCase(const char* name)
{
    for (const Case& c : Cases) {
        if (std::strcmp(c.name, name) == 0)
            return &c;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const Case* c = argc == 3 ? findCase(argv[1]) : nullptr;
    const long calls = argc == 3 ? std::atol(argv[2]) : 0;
    if (!c || calls <= 0) {
        std::fprintf(stderr, "usage: text_calls_bench <case> <calls>; cases:");
        for (const Case& each : Cases)
            std::fprintf(stderr, " %s", each.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Put together, not by arg(): the texts hold % signs.
    const QString code = QStringLiteral("Function Main()\n    Dim t, r, i\n    ") + QString::fromUtf8(c->setup)
                         + QStringLiteral("\n    For i = 1 To ") + QString::number(calls)
                         + QStringLiteral("\n        r = ") + QString::fromUtf8(c->call)
                         + QStringLiteral("\n    Next\n    Main = Len(r)\nEnd Function\n");
    try {
        vbs::Engine engine;
        engine.setTimeout(vbs::Engine::NoTimeout);
        engine.addCode(code);
        std::printf("%s\n", qPrintable(engine.run(QStringLiteral("Main")).toString()));
    } catch (const vbs::ScriptException& e) {
        std::fprintf(stderr, "error: %s\n", qPrintable(e.error().description));
        return 1;
    }
    return 0;
}
