// Entries of a spell list by name, trimmed and in any case, in list order.
#include "scripting/npc/spell_engine_neighbours.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

std::vector<SpellTableEntry> named(const QStringList& names)
{
    std::vector<SpellTableEntry> table(names.size());
    for (int i = 0; i < names.size(); ++i)
        table[i].SpellName = names[i];
    return table;
}

// A record renamed in place between two look-ups is found by its new name only.
TEST(SpellTableMatches, NamesTrimmedInAnyCaseAfterRecordsAreRenamed)
{
    std::vector<SpellTableEntry> table = named({"Haste", " haste ", "Slow", "\u00c4rger", ""});
    struct Case {
        const char* name;
        QList<int> expected;
    };
    const Case before[] = {{"HASTE", {0, 1}}, {"  slow", {2}}, {"\u00e4RGER", {3}}, {"Hast", {}}, {" ", {4}}};
    for (const Case& c : before)
        EXPECT_EQ(SpellTableMatches(table, c.name), c.expected) << c.name;
    table[2].SpellName = QStringLiteral("Sleep");
    table[4].SpellName = QStringLiteral("Dig");
    const Case after[] = {{"haste", {0, 1}}, {"slow", {}}, {"SLEEP", {2}}, {"dig ", {4}}, {"", {}}};
    for (const Case& c : after)
        EXPECT_EQ(SpellTableMatches(table, c.name), c.expected) << c.name;
}

} // namespace
