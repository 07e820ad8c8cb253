// The ability, save, armour-class, feat, quality and talent lines, driven
// through "QXMain" on small characters.
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/lines/qxmain_line_members.h"

#include "core/creature.h"
#include "core/shared_state.h"
#include "designer/text_data_store.h"
#include "fresh_lists.h"
#include "platform/vbscript/engine.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Every test evaluates "QXMain" members in a fresh engine against CurrentNPC for creature index 0.
// It then reads back the record fields and store entries those members write.
class CharacterLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartFreshLists();
        CurrentNPC.BaseAC = 10;
        // StartFreshLists leaves one default armour item and one default quality. Both are cleared
        // so that only the items a test adds are counted.
        CurrentNPC.ArmorItems.clear();
        CurrentNPC.SpecialQualities.clear();
        // One slot at index 0, for the record the line members write into.
        Creatures.assign(1, nullptr);
        ISBStats.clear();
        ISBSaves.clear();
        // Built once and shared by every test. Each test wraps it in a new host object for its own
        // engine.
        static const vbs::HostClass qxmain = [] {
            vbs::HostClass table(QStringLiteral("QXMain"));
            addStatBlockLineMembers(table);
            return table;
        }();
        engine.addObject(QStringLiteral("QXMain"), vb::ObjectRef(new vbs::HostObject(qxmain)));
        // Every store call is kept as "name|detail|value" so a test can check the last one.
        statBlockOutputNeighbours().EDAddTDS = [this](const QString& name, const QString& detail, const QString& value) {
            edEntries << name + u'|' + detail + u'|' + value;
        };
    }
    // The capture lambda holds this, so it is dropped together with the fixture.
    void TearDown() override { statBlockOutputNeighbours() = StatBlockOutputNeighbours(); }

    // Script errors arrive as vb::VbError and are not caught here.
    QString eval(const QString& expression) { return engine.eval(expression).toString(); }
    QString eval(const char* expression) { return eval(QString::fromUtf8(expression)); }
    clsCreature& record() { return *CreatureRecord(0); }

    void scores(vb::Integer str, vb::Integer dex, vb::Integer con, vb::Integer intel, vb::Integer wis, vb::Integer cha)
    {
        CurrentNPC.Stats.Str = str;
        CurrentNPC.Stats.Dex = dex;
        CurrentNPC.Stats.Con = con;
        CurrentNPC.Stats.Int = intel;
        CurrentNPC.Stats.Wis = wis;
        CurrentNPC.Stats.Cha = cha;
    }
    void armour(const char* type, vb::Integer defaultAC, vb::Integer enhancedAC, const char* label = "")
    {
        NPCArmor item;
        item.Type = QString::fromUtf8(type);
        item.DefaultAC = defaultAC;
        item.EnhancedAC = enhancedAC;
        item.Name = QString::fromUtf8(label);
        CurrentNPC.ArmorItems.push_back(item);
    }
    void feat(const char* name, const char* detail = "", const char* marker = "")
    {
        CurrentNPC.Feats.push_back({QString::fromUtf8(name), QString::fromUtf8(detail), QString(), QString::fromUtf8(marker)});
    }
    void quality(const char* name, const char* category, const char* amount, const char* ext = "", const char* parent = "")
    {
        SpecialQualityRecord q;
        q.Name = QString::fromUtf8(name);
        q.QualityType = QString::fromUtf8(category);
        q.Value = QString::fromUtf8(amount);
        q.Ext = QString::fromUtf8(ext);
        q.Parent = QString::fromUtf8(parent);
        CurrentNPC.SpecialQualities.push_back(q);
    }

    vbs::Engine engine;
    QStringList edEntries;
};

} // namespace

TEST_F(CharacterLines, AbilityLine)
{
    scores(10, 12, 0, 8, 14, 9);
    struct Case {
        const char* isbStats;
        const char* line;
    };
    // An empty filter lists all six with a final period, and Con 0 shows as "-". Otherwise only
    // the named abilities appear, matched without regard to case and with no period. So "nothing"
    // gives an empty string, and a selected Con 0 shows as "Con 0".
    const Case cases[] = {
        {"", "Str 10, Dex 12, Con -, Int 8, Wis 14, Cha 9."},
        {"Dex, Wis", "Dex 12, Wis 14"},
        {"STR", "Str 10"},
        {"nothing", ""},
        {"con", "Con 0"},
    };
    for (const Case& c : cases) {
        ISBStats = QString::fromUtf8(c.isbStats);
        EXPECT_EQ(eval("QXMain.AbilityLine(0)"), QString::fromUtf8(c.line)) << c.isbStats;
    }
    // The record keeps the scores as text, 0 included.
    EXPECT_EQ(record().StatCon, "0");
    EXPECT_EQ(record().StatWis, "14");
    ISBStats.clear();
    CurrentNPC.Stats.Con = 15;
    EXPECT_EQ(eval("QXMain.AbilityLine(0)"), "Str 10, Dex 12, Con 15, Int 8, Wis 14, Cha 9.");
}

TEST_F(CharacterLines, SavesLineAndItsStoreEntries)
{
    scores(10, 10, 14, 10, 8, 10);
    CurrentNPC.Saves.Fort = {1, QString(), 1, QStringLiteral("Con")};
    CurrentNPC.Saves.Reflex = {0, QString(), 0, QStringLiteral("Dex")};
    CurrentNPC.Saves.Will = {0, QString(), 0, QStringLiteral("Wis")};
    // Ref is +0 from Dex 10, written with its plus sign. Will is -1 from Wis 8 alone, since its
    // other numbers are zero.
    EXPECT_EQ(eval("QXMain.SavesLine(0)"), "Fort +4, Ref +0, Will -1");
    EXPECT_EQ(record().Fort, "+4");
    EXPECT_EQ(record().Ref, "+0");
    EXPECT_EQ(record().Will, "-1");
    // The store holds each save's ability modifier: +2 from Con 14 and -1 from Wis 8.
    EXPECT_EQ(GetTDS(QStringLiteral("Detail_Fort"), QStringLiteral("Con"), QString()), "2");
    EXPECT_EQ(GetTDS(QStringLiteral("Detail_Will"), QStringLiteral("Wis"), QString()), "-1");
    // A space-separated, lowercase filter keeps only Fort and Will.
    ISBSaves = QStringLiteral("fort will");
    EXPECT_EQ(eval("QXMain.SavesLine(0)"), "Fort +4, Will -1");
    // 32767 is the largest VB Integer, so adding to it overflows and the call throws. The record
    // still holds +4 afterwards, so the fields are written only once the sums succeed.
    CurrentNPC.Saves.Fort.Value = 32767;
    EXPECT_THROW(eval("QXMain.SavesLine(0)"), vb::VbError);
    EXPECT_EQ(record().Fort, "+4") << "an overflow leaves the fields";
}

TEST_F(CharacterLines, ArmourClassLine)
{
    scores(10, 14, 10, 10, 10, 10);
    armour("dex", 0, 2);
    armour("natural", 0, 3);
    armour("armor", 4, 1, "mwk chain shirt");
    // The total is 10 + 2 dex + 3 natural + 5 armour (4 base + 1 enhancement) = 20. Touch adds
    // only the dex: 12. Flat-footed drops the dex: 18. The parentheses list dex and natural, while
    // the store entry also has "+5 armor".
    EXPECT_EQ(eval("QXMain.ArmorClassLine(0)"), "20 (+2 dex, +3 natural), touch 12, flat-footed 18");
    EXPECT_EQ(record().ACDetails, "(+2 dex, +3 natural)");
    EXPECT_EQ(record().ACLine, "20");
    EXPECT_EQ(record().ACTouch, "12");
    EXPECT_EQ(record().ACFlat, "18");
    EXPECT_EQ(edEntries.last(), "Detail|AC|+2 dex, +3 natural, +5 armor");

    // Armour removed: it counts nowhere; the dex entry gives way to the modifier itself.
    CurrentNPC.ArmorRemove = vb::True;
    CurrentNPC.ArmorItems[0].EnhancedAC = 5;
    // 15 = 10 + 2 + 3. The 2 is the Dex 14 modifier, not the item's 5. Flat-footed 13 drops that
    // 2.
    EXPECT_EQ(eval("QXMain.ArmorClassLine(0)"), "15 (+3 natural), touch 12, flat-footed 13");

    CurrentNPC.ArmorRemove = vb::False;
    CurrentNPC.ArmorItems.clear();
    armour("deflection", 0, 0);
    armour(" remove ", 0, 9);
    // A zero deflection and the " remove " item add nothing, so all three values are 10. The line
    // has no parentheses, while ACDetails still holds "()" and the store detail is empty.
    EXPECT_EQ(eval("QXMain.ArmorClassLine(0)"), "10, touch 10, flat-footed 10");
    EXPECT_EQ(record().ACDetails, "()");
    EXPECT_EQ(edEntries.last(), "Detail|AC|");

    // Labels: a labelled bonus without a base reads like a type; a labelled base
    // item that is neither armour nor shield shows its base, "mwk" dropped.
    CurrentNPC.ArmorItems.clear();
    armour("deflection", 0, 2, "ring");
    armour("shield", 2, 0, "mwk buckler");
    armour("misc", 1, 0, "mwk bracers");
    CurrentNPC.NeverFlatFooted = vb::True;
    armour("dex", 0, 2);
    // 17 = 10 + 2 ring + 2 shield + 1 bracers + 2 dex. Touch 15 drops only the shield. Flat-footed
    // stays 17 because NeverFlatFooted keeps the dex. The shield appears only in the store entry.
    EXPECT_EQ(eval("QXMain.ArmorClassLine(0)"),
              "17 (+2 ring, bracers (AC 1), +2 dex), touch 15, flat-footed 17");
    EXPECT_EQ(edEntries.last(), "Detail|AC|+2 ring, +2 shield, bracers (AC 1), +2 dex");
}

TEST_F(CharacterLines, FeatString)
{
    feat("Weapon Focus", "longsword");
    feat("Toughness");
    feat("Weapon Focus", "dagger");
    feat("Toughness");
    feat("Alertness", "", "<sup>B</sup>");
    feat("Dodge", "", "<sup>B</sup>");
    feat("Dodge", "", "<sup>E</sup>");
    feat("Weapon Focus", " spear ");
    feat("Spell Mastery", "fly, haste, slow");
    feat("Spell Mastery", "Haste, slow");
    struct Case {
        const char* name;
        const char* text;
    };
    // Repeats of a name collect their details into one parenthesis joined as "a, b and c"; the
    // details are trimmed and split at commas, and duplicates are dropped without regard to case.
    // Repeats without details become "x2" and lose their markers. A single feat keeps its marker
    // after a space. An absent feat gives "". The name is matched trimmed and without case, and
    // the result uses the query's trimmed spelling.
    const Case cases[] = {
        {"Weapon Focus", "Weapon Focus (longsword, dagger and spear)"},
        {" toughness ", "toughness x2"},
        {"Alertness", "Alertness <sup>B</sup>"},
        {"Dodge", "Dodge x2"},
        {"Spell Mastery", "Spell Mastery (fly, haste and slow)"},
        {"Cleave", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eval(QStringLiteral("QXMain.FeatString(\"%1\")").arg(QString::fromUtf8(c.name))), QString::fromUtf8(c.text)) << c.name;
    // Keeping only the first two entries leaves a single Weapon Focus detail.
    CurrentNPC.Feats.resize(2);
    EXPECT_EQ(eval("QXMain.FeatString(\"Weapon Focus\")"), "Weapon Focus (longsword)");
}

TEST_F(CharacterLines, QualitiesAndParents)
{
    quality("magic", "damage reduction", "5");
    quality("Darkvision", "Vision", "60");
    quality("Luck", "other", "2");
    quality("Bad luck", "other", "-1");
    quality("Fire", "resistance", "10", "", "Elemental");
    quality("Sleep", " Immunity ", "");
    quality("Keen", "racial", "", "senses");
    quality("Wild", "other", "x3");
    quality("Guarded", "other", "4", "always", "elemental ");
    quality("", "other", "", "", "Elemental");
    quality("Spell", "spell resistance", "12");
    // Damage reduction reads value/name. Vision is lowercased and given " ft.". "other" numbers
    // are signed, while "x3" stays as it is. Resistance puts the name before the value. A blank
    // amount leaves the name alone, an extension follows the name, and a nameless quality gives an
    // empty string.
    const char* expected[] = {"damage reduction 5/magic", "darkvision 60 ft.", "Luck +2", "Bad luck -1",
                              "resistance Fire 10",       "Sleep",             "Keen senses", "Wild x3",
                              "Guarded always",           "",                  "spell resistance 12"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(eval(QStringLiteral("QXMain.SQString(%1)").arg(i)), QString::fromUtf8(expected[i])) << i;
    // Parents are matched trimmed and without case. The matching qualities' texts follow a leading
    // space in parentheses, and the nameless one is skipped.
    EXPECT_EQ(eval("QXMain.SQParent(\" ELEMENTAL\")"), " (resistance Fire 10, Guarded always)");
    EXPECT_EQ(eval("QXMain.SQParent(\"Nothing\")"), "");
}

TEST_F(CharacterLines, TalentBranches)
{
    // Entries are matched on their second field, trimmed and without case. The nameless match is
    // skipped, and a third field follows its name in parentheses.
    CurrentNPC.Talents = {{QString(), QStringLiteral("Fortunate"), QString()},
                          {QStringLiteral("Aid Another"), QStringLiteral(" fortunate"), QString()},
                          {QStringLiteral("Lucky"), QStringLiteral("Fortunate"), QStringLiteral("saves")},
                          {QStringLiteral("Empathy"), QStringLiteral("Charm"), QString()}};
    // The query is returned as given, trailing space included, before " (", hence the double
    // space.
    EXPECT_EQ(eval("QXMain.TalentBranchString(\"FORTUNATE \")"), "FORTUNATE  (Aid Another, Lucky (saves))");
    // With no match, the query comes back unchanged.
    EXPECT_EQ(eval("QXMain.TalentBranchString(\" Empty \")"), " Empty ");
}
