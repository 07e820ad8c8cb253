#include "platform/vbscript/engine.h"
#include "spells/qxmain_spell_members.h"
#include "spells/spell_engine_driver.h"
#include "startup/main_window/qxmain_script_object.h"
#include "tests/spells/spell_fixture.h"

namespace {

using SpellDriver = SpellFixture;

TEST_F(SpellDriver, BonusSpellsByScoreAndLevel)
{
    struct Case {
        const char* options;
        int score, level, bonus;
    };
    for (const Case& c : {Case{"", 11, 1, 0}, Case{"", 12, 1, 1}, Case{"", 19, 1, 1}, Case{"", 20, 1, 2},
             Case{"", 27, 1, 2}, Case{"", 13, 2, 0}, Case{"", 14, 2, 1}, Case{"", 30, 0, 0}, Case{"", 8, 1, 0},
             Case{"[SA] AE [/SA]", 13, 1, 1}, Case{"[SA]ae[/SA]", 12, 1, 0}, Case{"[SA]ae[/SA]", 20, 0, 2}}) {
        Config.SettingOptions = QString::fromLatin1(c.options);
        EXPECT_EQ(BonusSpellsFromAbility(c.score, c.level), c.bonus) << c.options << " " << c.score << "/" << c.level;
    }
    EXPECT_TRUE(CanCastLevel(0, 10));
    EXPECT_FALSE(CanCastLevel(1, 10));
    EXPECT_FALSE(CanCastLevel(0, 9));
}

TEST_F(SpellDriver, BonusSpellsAreReplacedNotAddedAgain)
{
    struct Case {
        const char* source;
        bool perDay;
    };
    for (const Case& c : {Case{"Internal", true}, Case{"spellbook", true}, Case{"Deity", false}}) {
        SetUp();
        ClassSlot& own = caster();
        own.SpellSource = QString::fromLatin1(c.source);
        own.NoSpellGeneration = 1;
        CurrentNPC.Stats.Int = 14;
        for (SpellLevelSlot& counts : own.SpellSlots)
            counts.PerDayTotal = counts.KnownTotal = -1;
        own.SpellSlots[1] = SpellLevelSlot{0, 1, 1, 0, 1, 1, 0, 0, 0, {}};
        RT_SpellGenEngine(0, 1);
        RT_SpellGenEngine(0, 1);
        SpellGenEngine();
        const SpellLevelSlot& counts = own.SpellSlots[1];
        EXPECT_EQ(counts.AbilityBonus, 1) << c.source;
        EXPECT_EQ(c.perDay ? counts.NewPerDay : counts.NewKnown, 2) << c.source;
        EXPECT_EQ(c.perDay ? counts.NewKnown : counts.NewPerDay, 1) << c.source;
        EXPECT_EQ(own.SpellSlots[2].AbilityBonus, 0) << c.source;
    }
}

TEST_F(SpellDriver, ScriptsReachTheDriverThroughTheMainWindow)
{
    static const QXMainMemberArea areas[] = {addSpellEngineMembers};
    setQXMainMemberAreas(areas);
    vbs::Engine engine;
    engine.addObject(QStringLiteral("QXMain"), QXMainRef());
    ClassSlot& own = caster();
    own.SpellSource = QStringLiteral("Internal");
    own.NoSpellGeneration = 1;
    CurrentNPC.Stats.Int = 12;
    own.SpellSlots[1] = SpellLevelSlot{0, 1, 1, 0, 1, 1, 0, 0, 0, {}};
    engine.executeStatement(QStringLiteral("QXMain.RT_SpellGenEngine 0, 1"));
    engine.executeStatement(QStringLiteral("QXMain.RT_SpellGenEngine 0, 1"));
    EXPECT_EQ(own.SpellSlots[1].NewPerDay, 2);
    engine.executeStatement(QStringLiteral("QXMain.SpellGenEngine"));
    EXPECT_EQ(own.SpellSlots[1].NewPerDay, 2);
    EXPECT_EQ(engine.eval(QStringLiteral("QXMain.CanCastLevel(1, 11) And Not QXMain.CanCastLevel(2, 11)")).toBool(), true);
}

TEST_F(SpellDriver, InternalCasterGetsItsSpellsAndNeverHangs)
{
    ClassSlot& own = caster();
    own.SpellSource = QStringLiteral("Internal");
    CurrentNPC.Alignment = QStringLiteral("LG");
    CurrentNPC.Stats.Int = 10;
    listSpell(own, "Shield", 1);
    listSpell(own, "Magic Missile", 1);
    listSpell(own, "Unholy Blight", 2);
    listSpell(own, "Bless", 1, "Domain");
    for (SpellLevelSlot& counts : own.SpellSlots)
        counts.PerDayTotal = counts.KnownTotal = -1;
    own.SpellSlots[1] = SpellLevelSlot{0, 2, 0, 0, 2, 0, 0, 0, 0, {}};
    own.SpellSlots[2] = SpellLevelSlot{0, 1, 0, 0, 1, 0, 0, 0, 0, {}};
    RT_SpellGenEngine(0, 3);
    QStringList held;
    for (const ClassSpell& spell : own.Spells)
        held << spell.DisplayName;
    held.sort();
    EXPECT_EQ(held, QStringList({"Magic Missile", "Shield"}));
    EXPECT_EQ(own.SpellSlots[1].NewKnown, 0);
    EXPECT_EQ(own.SpellSlots[2].NewKnown, 1); // the evil spell is refused, the level gives up
}

// A "magic" caster takes the spells whose complexity its level's types list
// (no complexity tag counts as any); a level without types takes none so.
TEST_F(SpellDriver, AMagicCasterTakesTheSpellsItsLevelTypesAllow)
{
    struct Case {
        const char* levelTypes;
        QStringList held;
    };
    for (const Case& c : {Case{"", {}}, Case{":simple:", {"Magic Missile", "Shield"}},
                          Case{":complex:", {"Fireball", "Shield"}}}) {
        SetUp();
        ClassSlot& own = caster();
        own.SpellSource = QStringLiteral("Internal");
        own.CasterType = QStringLiteral("Magic");
        CurrentNPC.Stats.Int = 10;
        own.ClassSpellList = {{"Magic Missile", 1, "common", "", {}, 1},
                              {"Fireball", 1, "common", "", {}, 2},
                              {"Shield", 1, "common", "", {}, 6}};
        for (SpellLevelSlot& counts : own.SpellSlots)
            counts.PerDayTotal = counts.KnownTotal = -1;
        own.SpellSlots[1] = SpellLevelSlot{0, 2, 0, 0, 2, 0, 0, 0, 0, QString::fromLatin1(c.levelTypes)};
        RT_SpellGenEngine(0, 1);
        QStringList held;
        for (const ClassSpell& spell : own.Spells) {
            if (!spell.DisplayName.isEmpty())
                held << spell.DisplayName;
        }
        held.sort();
        EXPECT_EQ(held, c.held) << c.levelTypes;
    }
}

} // namespace
