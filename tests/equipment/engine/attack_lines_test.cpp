// The attack text of a weapon, its breakdowns and the helpers beside it.
#include "engine_fixture.h"
#include "equipment/attacks/attack_lines.h"
#include "startup/chooser/npc_config.h"

namespace {

class AttackLines : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Config.DefaultWeaponTemplate = npcconfig::DefaultWeaponLine;
        Config.WeaponLineTemplate = npcconfig::DefaultWeaponLine;
        Config.AttackSeparator = npcconfig::DefaultAttackSeparator;
        CurrentNPC.BAB = 6;
        CurrentNPC.Stats.Str = 16;
        CurrentNPC.Stats.Dex = 10;
        CurrentNPC.TwoWeaponFighting = QStringLiteral("No");
        CurrentNPC.Formats.assign(1, StringTriple{});
        RacialWeaponMods.assign(1, ModifierEntry{});
        WeaponDetailPass = vb::False;
    }
    void TearDown() override
    {
        WeaponDetailPass = vb::False;
        EngineFixture::TearDown();
    }
    NPCWeapon& weapon(const char* name, const char* damage, const char* category)
    {
        NPCWeapon& w = CurrentNPC.WeaponItems.front();
        w = NPCWeapon{};
        w.BaseName = w.Name = QLatin1String(name);
        w.Damage = QLatin1String(damage);
        w.Category = QLatin1String(category);
        w.Crit = QStringLiteral("2");
        w.CritRange = 2;
        return w;
    }
    QString line(const char* mode, const char* hand = "N/A")
    {
        return WpnAttackStr(0, 0, QLatin1String(mode), QLatin1String(hand), 0);
    }
};

TEST_F(AttackLines, ALongswordShowsItsBonusDamageAndThreatRange)
{
    weapon("Longsword", "1d8", "one handed melee");
    EXPECT_EQ(line("Normal"), QStringLiteral("Longsword +9  (1d8+3/19-20)"));
    EXPECT_EQ(line("Full"), QStringLiteral("Longsword +9/+4  (1d8+3/19-20)"));
    CurrentNPC.WeaponItems.front().AttackString = QStringLiteral(" Masterwork ");
    EXPECT_EQ(line("Normal"), QStringLiteral("Longsword +9 masterwork (1d8+3/19-20)"));
    CurrentNPC.Stats.Str = 1;
    CurrentNPC.BAB = 0;
    EXPECT_EQ(line("Normal"), QStringLiteral("Longsword -5 masterwork (1d8-5/19-20)"));
}

TEST_F(AttackLines, AWidenedThreatRangeKeepsItsMultiplier)
{
    NPCWeapon& w = weapon("Battleaxe", "1d8", "one handed melee");
    w.Crit = QStringLiteral("3");
    EXPECT_EQ(line("Normal"), QStringLiteral("Battleaxe +9  (1d8+3/19-20/x3)"));
    w.CritRange = 1;
    EXPECT_EQ(line("Normal"), QStringLiteral("Battleaxe +9  (1d8+3/x3)"));
    Config.DefaultWeaponTemplate = QStringLiteral("<%WPNName%> (<%SepDMGWPNCritRangeorMult%>) <%WPNCritRange%>");
    w.CritRange = 2;
    EXPECT_EQ(line("Normal"), QStringLiteral("Battleaxe (/crit 19-20/x3) 19-20"));
}

// A crossbow too: how often a weapon shoots is the rule scripts' to cap.
TEST_F(AttackLines, AManufacturedWeaponAttacksAsItsBaseAttackAllowsUpToItsCap)
{
    CurrentNPC.BAB = 11;
    feats = {QStringLiteral("Rapid Shot"), QStringLiteral("Rapid Reload")};
    const struct {
        const char* name;
        vb::Integer maxAttacks;
        const char* line;
    } cases[] = {
        {"+2 Heavy Crossbow", 0, "+13/+8/+3"},
        {"Light Crossbow", 0, "+11/+6/+1"},
        {"Light Crossbow", 1, "+11"},
        {"Longbow", 2, "+11/+6"},
        {"Longbow", 5, "+11/+6/+1"},
    };
    for (const auto& c : cases) {
        NPCWeapon& w = weapon(c.name, "1d8", "ranged");
        w.EnhanceAttack = QString::fromLatin1(c.name).startsWith(u'+') ? 2 : 0;
        w.MaxAttacks = c.maxAttacks;
        EXPECT_EQ(line("Full", "ranged").section(u' ', -3, -3), QLatin1String(c.line)) << c.name << " " << c.maxAttacks;
    }
}

TEST_F(AttackLines, StrengthDamageByCategoryAndHand)
{
    const struct {
        const char* name;
        const char* damage;
        const char* category;
        vb::Integer str;
        const char* mode;
        const char* hand;
        const char* shown;
    } cases[] = {
        {"Greatsword", "2d6", "two handed melee", 10, "Normal", "N/A", "(2d6/19-20)"},
        {"Greatsword", "2d6", "two handed melee", 10, "Full", "N/A", "(2d6/19-20)"},
        {"Greatsword", "2d6", "two handed melee", 14, "Full", "N/A", "(2d6+3/19-20)"},
        {"Greatsword", "2d6", "two handed melee", 7, "Normal", "N/A", "(2d6-2/19-20)"}, // a penalty counts in full
        {"Dagger", "1d4", "light melee", 11, "Normal", "Off Hand", "(1d4/19-20)"},
        {"Dagger", "1d4", "light melee", 12, "Normal", "Off Hand", "(1d4/19-20)"}, // half of +1 drops
        {"Dagger", "1d4", "light melee", 14, "Normal", "Off Hand", "(1d4+1/19-20)"},
        {"Dagger", "1d4", "light melee", 8, "Normal", "Off Hand", "(1d4-1/19-20)"},
        {"Dagger", "1d4", "light melee", 18, "Normal", "Off Hand", "(1d4+2/19-20)"},
        {"Bite", "1d6", "secondary natural", 14, "Normal", "N/A", "(1d6+1/19-20)"},
        {"Bite", "1d6", "secondary natural", 8, "Normal", "N/A", "(1d6-1/19-20)"}, // half a bonus, all of a penalty
        {"Longbow", "1d8", "ranged", 8, "Normal", "ranged", "(1d8-1/19-20)"},
        {"Composite Longbow", "1d8", "ranged", 8, "Normal", "ranged", "(1d8/19-20)"},
        {"Longbow", "1d8", "ranged", 14, "Normal", "ranged", "(1d8/19-20)"},
        {"Heavy Crossbow", "1d10", "ranged", 8, "Normal", "ranged", "(1d10/19-20)"},
        {"mwk Light Crossbow", "1d8", "ranged", 16, "Full", "ranged", "(1d8/19-20)"},
    };
    for (const auto& c : cases) {
        weapon(c.name, c.damage, c.category);
        CurrentNPC.Stats.Str = c.str;
        const QString text = line(c.mode, c.hand);
        EXPECT_TRUE(text.endsWith(QLatin1String(c.shown))) << c.name << " " << c.str << " " << c.mode << ": "
                                                            << text.toStdString();
    }
}

TEST_F(AttackLines, AStrengthFactorOverridesTheCategory)
{
    const struct {
        const char* factor;
        vb::Integer str;
        const char* shown;
    } cases[] = {{"2", 14, "(1d8+4/19-20)"}, {"0.5", 15, "(1d8+1/19-20)"}};
    for (const auto& c : cases) {
        weapon("Longbow", "1d8", "ranged").StrDamage = QLatin1String(c.factor);
        CurrentNPC.Stats.Str = c.str;
        EXPECT_TRUE(line("Normal").endsWith(QLatin1String(c.shown))) << line("Normal").toStdString();
    }
}

TEST_F(AttackLines, WeaponFinesseTakesTheBetterOfDexterityAndStrength)
{
    // BAB 6; Str 16 (+3).
    const struct {
        const char* base;
        const char* name; // the shown name
        const char* category;
        vb::Integer dex;
        bool finesse;
        const char* bonus;
    } cases[] = {
        {"Rapier", "Rapier", "one handed melee", 20, true, "+11"},
        {"Rapier", "+2 Rapier", "one handed melee", 20, true, "+11"}, // the base weapon is finessed, whatever the shown name
        {"Rapier", "Rapier", "one handed melee", 14, true, "+9"},     // Strength does better
        {"Rapier", "Rapier", "one handed melee", 20, false, "+9"},
        {"Dagger", "Dagger", "light melee", 20, true, "+11"},
        {"Whip", "Whip", "one handed melee", 20, true, "+11"},
        {"Spiked Chain", "Spiked Chain", "two handed melee", 20, true, "+11"},
        {"Longsword", "Longsword", "one handed melee", 20, true, "+9"},
        // Unarmed strikes and natural weapons take Dexterity only through
        // their primary ability, which the rules set.
        {"Unarmed Strike", "Unarmed Strike", "unarmed", 20, true, "+9"},
        {"Claw", "Claw", "primary melee natural", 20, true, "+9"},
    };
    for (const auto& c : cases) {
        NPCWeapon& w = weapon(c.base, "1d6", c.category);
        w.Name = QLatin1String(c.name);
        CurrentNPC.Stats.Dex = c.dex;
        feats = c.finesse ? QSet<QString>{QStringLiteral("Weapon Finesse")} : QSet<QString>{};
        EXPECT_EQ(line("Normal").section(u' ', -3, -3), QLatin1String(c.bonus)) << c.name << " " << c.dex << " "
                                                                               << line("Normal").toStdString();
    }
}

TEST_F(AttackLines, TwoWeaponFightingLines)
{
    CurrentNPC.TwoWeaponFighting = QStringLiteral("Yes");
    CurrentNPC.TWFCombination = QStringLiteral("Light - Light");
    CurrentNPC.Stats.Str = 10; // full bonus A 6
    weapon("Short Sword", "1d6", "light melee");
    const struct {
        QSet<QString> feats;
        const char* offHand;
    } cases[] = {
        {{}, "+4"},
        {{QStringLiteral("Improved Two Weapon Fighting")}, "+4/-1"},
        {{QStringLiteral("Greater Two Weapon Fighting")}, "+4/-1/-6"},
        {{QStringLiteral("Improved Two-Weapon Fighting")}, "+4/-1"},
        {{QStringLiteral("Improved Two-Weapon Fighting"), QStringLiteral("Greater Two-Weapon Fighting")}, "+4/-1/-6"},
    };
    for (const auto& c : cases) {
        feats = c.feats;
        EXPECT_EQ(line("Full", "Off Hand").section(u' ', 2, 2), QLatin1String(c.offHand));
    }
    feats.clear();
    EXPECT_EQ(line("Full", "Primary Hand").section(u' ', 2, 2), QStringLiteral("+4/-1"));
}

TEST_F(AttackLines, ADoubleWeaponUsedAsTwoWeapons)
{
    CurrentNPC.TwoWeaponFighting = QStringLiteral("Yes");
    CurrentNPC.Stats.Str = 14;
    weapon("Two-Bladed Sword", "1d8/1d8", "two handed melee");
    EXPECT_EQ(line("Full"), QStringLiteral("Two-Bladed Sword +6/+1 - +6  (1d8+2,1d8+1/19-20)"));
    CurrentNPC.Stats.Str = 12; // the other end's half of +1 drops
    EXPECT_EQ(line("Full"), QStringLiteral("Two-Bladed Sword +5/+0 - +5  (1d8+1,1d8/19-20)"));
}

TEST_F(AttackLines, TheDetailPassAddsTheBreakdowns)
{
    NPCWeapon& w = weapon("+1 Longsword", "1d8", "one handed melee");
    w.EnhanceAttack = w.EnhanceDamage = 1;
    WeaponDetailPass = vb::True;
    EXPECT_EQ(line("Normal"), QStringLiteral("+1 Longsword +10  [+6 base, +3 Str, +1 magic] (1d8+4[+3 str, +1 magic]/19-20)"));
    w.Name = QStringLiteral("Mwk Longsword");
    w.EnhanceDamage = 0;
    EXPECT_EQ(line("Normal"), QStringLiteral("Mwk Longsword +10  [+6 base, +3 Str, +1 mwk] (1d8+3[+3 str]/19-20)"));
    CurrentNPC.BAB = 0;
    CurrentNPC.Stats.Str = 10;
    w.EnhanceAttack = 0;
    EXPECT_EQ(line("Normal"), QStringLiteral("Mwk Longsword +0   (1d8/19-20)"));
}

TEST_F(AttackLines, ANaturalAttackTakesItsModifierFromTheFormatList)
{
    NPCWeapon& w = weapon("Bite", "1d6", "secondary natural");
    w.Natural = 1;
    w.NumberOfAttacks = 2;
    CurrentNPC.Formats.front() = {QStringLiteral(":Claw:Bite:"), QStringLiteral(":0:-5:"), QString()};
    EXPECT_EQ(line("Full", "secondary natural"), QStringLiteral("2 Bite +4  (1d6+1/19-20)"));
}

TEST_F(AttackLines, BuildStringAppendsSignedLabelledParts)
{
    weapon("Longsword", "1d8", "one handed melee");
    QString hand = QStringLiteral("hand");
    QString base = QStringLiteral("base");
    const QString first = BuildString(QString(), QStringLiteral("-2"), hand, QStringLiteral(","), 0);
    EXPECT_EQ(first, QStringLiteral("-2 hand"));
    EXPECT_EQ(BuildString(first, QStringLiteral("6"), base, QStringLiteral(","), 0), QStringLiteral("-2 hand, +6 base"));
    EXPECT_EQ(BuildString(first, QStringLiteral("0"), base, QStringLiteral(","), 0), first);
    QString enhancement = QStringLiteral("wpn");
    BuildString(QString(), QStringLiteral("1"), enhancement, QStringLiteral(","), 0);
    EXPECT_EQ(enhancement, QStringLiteral("magic"));
}

TEST_F(AttackLines, AttackModifiersAndTwoWeaponPenalties)
{
    CurrentNPC.Formats.front() = {QStringLiteral("Claw:Bite:Claw:Gore"), QStringLiteral("1:2:3"), QString()};
    EXPECT_EQ(GetAttackMod(QStringLiteral(" claw "), 0), 3) << "the last match wins";
    EXPECT_EQ(GetAttackMod(QStringLiteral("Tail"), 0), 0);
    EXPECT_EQ(GetAttackMod(QStringLiteral("Gore"), 0), 0) << "no value at its place";
    EXPECT_THROW(GetAttackMod(QStringLiteral("Claw"), 1), vb::VbError);

    const struct {
        std::vector<const char*> categories;
        const char* hand;
        vb::Integer bab;
    } cases[] = {
        {{"light melee", "one handed melee"}, "Primary", 6}, {{"one handed melee", "one handed melee"}, "Primary", 4},
        {{"light melee", "light melee", "light melee"}, "Secondary", 8}, {{"light melee", "light melee"}, "Off Hand", 8},
    };
    for (const auto& c : cases) {
        CurrentNPC.WeaponItems.clear();
        for (const char* category : c.categories)
            CurrentNPC.WeaponItems.push_back(NPCWeapon{}), CurrentNPC.WeaponItems.back().Category = QLatin1String(category);
        EXPECT_EQ(TwoWeaponBAB(QLatin1String(c.hand), 8), c.bab) << c.hand << " " << c.categories.size();
    }
}

} // namespace
