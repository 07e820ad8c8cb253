// The weapon members of "NPC" driven from VBScript.
#include "script_host.h"

#include "equipment/weapon_list.h"
#include "startup/rule_tables/weapon_table.h"

#include <QStringList>
#include <functional>

namespace {

class NpcWeapons : public ScriptDriven {
protected:
    void SetUp() override
    {
        ScriptDriven::SetUp();
        CurrentNPC.WeaponItems.assign(1, NPCWeapon{});
        ResetWeaponCounts();
        WeaponData = {
            row("Longsword", "wtMELEE", "one handed melee"), row("Dagger", "wtMELEE wtLIGHT", "light melee"),
            row("Greatsword", "wtMELEE", "two handed melee"), row("Longbow", "wtRANGED", "ranged"),
            row("Crossbow", "wtRANGED", "ranged"),           row("Gauntlet", "wtMELEE", "unarmed melee"),
            row("Net", "wtEXOTIC", "ranged"),                 row("Javelin", "wtranged", "ranged"),
        };
    }
    void TearDown() override { WeaponData.assign(1, WeaponRecord{}); }

    static WeaponRecord row(const char* name, const char* tags, const char* kind)
    {
        WeaponRecord r;
        r.LookupName = QString::fromUtf8(name);
        r.Tags = QString::fromUtf8(tags);
        r.Category = QString::fromUtf8(kind);
        return r;
    }

    // One text per weapon, joined by ",".
    static QString each(const std::function<QString(const NPCWeapon&)>& field)
    {
        QStringList texts;
        for (const NPCWeapon& weapon : CurrentNPC.WeaponItems)
            texts << field(weapon);
        return texts.join(u',');
    }
};

TEST_F(NpcWeapons, AddWeaponFillsTheBlankEntryThenRaisesDamageOnlyWhenLarger)
{
    const struct {
        const char* call;
        const char* damage;
    } steps[] = {
        {"NPC.AddWeapon \" Longsword \", \" 1d8 \", \" 2 \"", "1d8"},
        {"NPC.AddWeapon \"LONGSWORD\", \"2d6\", \"7\"", "2d6"},
        {"NPC.AddWeapon \"longsword\", \"1d12\", \"2\"", "2d6"},
        {"NPC.AddWeapon \"longsword\", \"3D6\", \"\"", "3D6"},
    };
    for (const auto& step : steps) {
        run(step.call);
        ASSERT_EQ(CurrentNPC.WeaponItems.size(), 1u) << step.call;
        EXPECT_EQ(CurrentNPC.WeaponItems[0].Damage, step.damage) << step.call;
    }
    const NPCWeapon& sword = CurrentNPC.WeaponItems[0];
    EXPECT_EQ(sword.Name, "Longsword");
    EXPECT_EQ(sword.BaseName, "Longsword");
    EXPECT_EQ(sword.Category, "one handed melee") << "the kind of the first call stays";
    EXPECT_EQ(sword.Crit, "2");
    EXPECT_EQ(sword.CritRange, 1);
    EXPECT_TRUE(eval("NPC.HasWeapon(\" longsword  \")").toBool());
    EXPECT_FALSE(eval("NPC.HasWeapon(\"Long\")").toBool());

    CurrentNPC.WeaponItems[0].Damage = QStringLiteral("  ");
    run("NPC.AddWeapon \"Longsword\", \"1d4\", \"2\"");
    EXPECT_EQ(CurrentNPC.WeaponItems[0].Damage, "1d4") << "a blank damage takes any dice";
}

TEST_F(NpcWeapons, AddWeaponKindByTypeNumber)
{
    const struct {
        const char* type;
        const char* kind;
        bool natural;
    } cases[] = {
        {"0", "unarmed", false},
        {"1", "light melee", false},
        {"3", "two handed melee", false},
        {"4", "ranged", false},
        {"5", "primary melee natural", true},
        {"6", "primary ranged natural", true},
        {"7", "secondary melee natural", true},
        {" 8 ", "secondary ranged natural", true},
        {"9", "", false},
        {"-1", "", false},
    };
    for (const auto& c : cases) {
        CurrentNPC.WeaponItems.assign(1, NPCWeapon{});
        run(QStringLiteral("NPC.AddWeapon \"Claw\", \"1d4\", \"%1\"").arg(c.type));
        EXPECT_EQ(CurrentNPC.WeaponItems[0].Category, c.kind) << c.type;
        EXPECT_EQ(CurrentNPC.WeaponItems[0].Natural, vb::flag(c.natural)) << c.type;
        EXPECT_EQ(eval(QStringLiteral("NPC.GetWeaponType(%1)").arg(c.type)).toString(), c.kind);
    }
}

TEST_F(NpcWeapons, AddWeaponFailures)
{
    const struct {
        const char* call;
        int error;
    } cases[] = {
        {"NPC.AddWeapon \"Longsword\", \"1d6+1\", \"2\"", 13},
        {"NPC.AddWeapon \"Longsword\", \"6\", \"2\"", 9},
        {"NPC.AddWeapon \"Club\", \"1d6\", \"\"", 13},
        {"NPC.AddWeapon \"Club\", \"1d6\", \"one\"", 13},
    };
    for (const auto& c : cases) {
        CurrentNPC.WeaponItems.assign(1, NPCWeapon{});
        run("NPC.AddWeapon \"Longsword\", \"1d8\", \"2\"");
        EXPECT_EQ(errorOf(c.call), c.error) << c.call;
        EXPECT_EQ(CurrentNPC.WeaponItems.size(), 1u) << c.call;
    }

    // A failure at a later weapon of the name keeps the earlier change.
    CurrentNPC.WeaponItems[0].Damage = QStringLiteral("1d4");
    CurrentNPC.WeaponItems.push_back(CurrentNPC.WeaponItems[0]);
    CurrentNPC.WeaponItems[1].Damage = QStringLiteral("1d4+1");
    EXPECT_EQ(errorOf("NPC.AddWeapon \"Longsword\", \"2d6\", \"2\""), 13);
    EXPECT_EQ(CurrentNPC.WeaponItems[0].Damage, "2d6");
}

using Field = std::function<QString(const NPCWeapon&)>;

QString number(vb::Integer value)
{
    return QString::number(value);
}

TEST_F(NpcWeapons, ModWeaponKeys)
{
    const struct {
        const char* key;
        const char* value;
        Field field;
        const char* expected;
    } cases[] = {
        {" Flavor ", "  keen  ", [](const NPCWeapon& w) { return w.Flavor; }, "keen"},
        {"MAXATTACKS", "2.5", [](const NPCWeapon& w) { return number(w.MaxAttacks); }, "2"},
        {"numberofattacks", "3", [](const NPCWeapon& w) { return number(w.NumberOfAttacks); }, "3"},
        {"soleattack", " true ", [](const NPCWeapon& w) { return number(w.SoleAttack); }, "-1"},
        {"crit", "3.0", [](const NPCWeapon& w) { return w.Crit; }, "3"},
        {"critrange", "2", [](const NPCWeapon& w) { return number(w.CritRange); }, "2"},
        {" damage ", " 1d10", [](const NPCWeapon& w) { return w.Damage + "|" + number(w.FixedDamage); }, " 1d10|-1"},
        {"strdamage", "1.5", [](const NPCWeapon& w) { return w.StrDamage; }, "1.5"},
        {"flavorstring", " x ", [](const NPCWeapon& w) { return w.FlavorString; }, " x "},
        {"primstat", "Dex", [](const NPCWeapon& w) { return w.PrimStat; }, "Dex"},
        {"neverenhance", "1", [](const NPCWeapon& w) { return number(w.NeverEnhance); }, "-1"},
        {"attackbonus", "2", [](const NPCWeapon& w) { return number(w.AttackBonus); }, "3"},
        {"damagebonus", "-3", [](const NPCWeapon& w) { return number(w.DamageBonus); }, "-2"},
        {"nodamage", "True",
         [](const NPCWeapon& w) { return number(w.NoDamage) + "|" + number(w.FixedDamage); }, "-1|-1"},
        {"attackstring", "<b>", [](const NPCWeapon& w) { return w.AttackString; }, "<b>"},
        {"enchant", "2",
         [](const NPCWeapon& w) {
             return number(w.EnhanceAttack) + "|" + number(w.EnhanceDamage) + "|" + number(w.Enhanced);
         },
         "3|3|1"},
        {"sharpness", "5", [](const NPCWeapon& w) { return w.Flavor + w.Damage; }, "1d8"},
    };
    for (const auto& c : cases) {
        CurrentNPC.WeaponItems.assign(1, NPCWeapon{});
        run("NPC.AddWeapon \"Longsword\", \"1d8\", \"2\"");
        NPCWeapon& sword = CurrentNPC.WeaponItems[0];
        sword.AttackBonus = sword.DamageBonus = sword.EnhanceAttack = sword.EnhanceDamage = 1;
        run(QStringLiteral("NPC.ModWeapon \"Longsword\", \"%1\", \"%2\"").arg(c.key, c.value));
        EXPECT_EQ(c.field(sword), c.expected) << c.key;
    }
}

TEST_F(NpcWeapons, ModWeaponKeyFailures)
{
    run("NPC.AddWeapon \"Longsword\", \"1d8\", \"2\"");
    CurrentNPC.WeaponItems[0].AttackBonus = 32767;
    const struct {
        const char* call;
        int error;
    } cases[] = {
        {"NPC.ModWeapon \"Longsword\", \"maxattacks\", \"two\"", 13},
        {"NPC.ModWeapon \"Longsword\", \"soleattack\", \"yes\"", 13},
        {"NPC.ModWeapon \"Longsword\", \"attackbonus\", \"1\"", 6},
        {"NPC.ModWeapon \"Longsword\", \"crit\", \"\"", 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.call), c.error) << c.call;
    EXPECT_EQ(errorOf("NPC.ModWeapon \"Longsword\", \"nosuchkey\", \"two\""), 0);
}

TEST_F(NpcWeapons, ModWeaponMatchesNameAllOrKind)
{
    const struct {
        const char* call;
        const char* crits; // Longsword, Bite, Longbow, Melee, Longsword
    } cases[] = {
        {"NPC.ModWeapon \"MELEE\", \"crit\", \"3\"", "3,3,2,3,3"},
        {"NPC.ModWeapon \"natural\", \"crit\", \"3\"", "2,3,2,2,2"},
        {"NPC.ModWeapon \"All\", \"crit\", \"4\"", "4,4,4,4,4"},
        {"NPC.ModWeapon \"longsword\", \"crit\", \"3\"", "3,2,2,2,3"},
        {"NPC.ModWeapon \"Longsword \", \"crit\", \"3\"", "2,2,2,2,2"},
        {"NPC.ModWeapon \"\", \"crit\", \"3\"", "3,3,3,3,3"},
    };
    for (const auto& c : cases) {
        CurrentNPC.WeaponItems.assign(1, NPCWeapon{});
        run("NPC.AddWeapon \"Longsword\", \"1d8\", \"2\"\n"
            "NPC.AddWeapon \"Bite\", \"1d6\", \"5\"\n"
            "NPC.AddWeapon \"Longbow\", \"1d8\", \"4\"\n"
            "NPC.AddWeapon \"Melee\", \"1d4\", \"4\"");
        CurrentNPC.WeaponItems.push_back(CurrentNPC.WeaponItems[0]);
        run(c.call);
        EXPECT_EQ(each([](const NPCWeapon& w) { return w.Crit; }), c.crits) << c.call;
    }
}

TEST_F(NpcWeapons, GetWeaponModReadsTheLastMatch)
{
    run("NPC.AddWeapon \"Longsword\", \"1d8\", \"2\"\n"
        "NPC.ModWeapon \"Longsword\", \"primstat\", \"Dex\"\n"
        "NPC.ModWeapon \"Longsword\", \"damage\", \"1d10\"\n"
        "NPC.ModWeapon \"Longsword\", \"nodamage\", \"0\"");
    EXPECT_EQ(CurrentNPC.WeaponItems[0].FixedDamage, 0) << "nodamage 0 clears the fixed damage";
    CurrentNPC.WeaponItems.push_back(CurrentNPC.WeaponItems[0]);
    CurrentNPC.WeaponItems[1].Flavor = QStringLiteral("later");
    CurrentNPC.WeaponItems[1].SoleAttack = vb::True;
    const struct {
        const char* name;
        const char* key;
        const char* result;
    } cases[] = {
        {"LONGSWORD", " Flavor", "later"},     {"Longsword", "soleattack", "True"}, {"Longsword", "nodamage", "False"},
        {"Longsword", "damage", "1d10"},       {"Longsword", "crit", "2"},          {"Longsword", "critrange", "1"},
        {"Longsword", "maxattacks", "0"},      {"Longsword", "primstat", ""},       {"Longsword", "enchant", ""},
        {"Longsword", "attackbonus", ""},      {"Longsword ", "damage", ""},        {"Club", "damage", ""},
    };
    for (const auto& c : cases) {
        const QString call = QStringLiteral("NPC.GetWeaponMod(\"%1\", \"%2\")").arg(c.name, c.key);
        EXPECT_EQ(eval(call).toString(), c.result) << call.toStdString();
    }
}

TEST_F(NpcWeapons, ModWeaponbyTypeUsesTheRulesTableTags)
{
    run("NPC.ArmWeapon \"Longsword\"\n"
        "NPC.ArmWeapon \"Dagger\"\n"
        "NPC.AddWeapon \"Bite\", \"1d6\", \"5\"");
    const struct {
        const char* call;
        const char* crits; // Longsword, Dagger (armed without a multiplier), Bite
    } cases[] = {
        {"NPC.ModWeaponbyType \"WTLIGHT\", \"crit\", \"3\"", ",3,2"},
        {"NPC.ModWeaponbyType \"wtMELEE\", \"Crit\", \"4\"", "4,4,2"},
        {"NPC.ModWeaponbyType \"wtMELEE\", \"damage\", \"9d9\"", "4,4,2"},
    };
    for (const auto& c : cases) {
        run(c.call);
        EXPECT_EQ(each([](const NPCWeapon& w) { return w.Crit; }), c.crits) << c.call;
    }
    EXPECT_TRUE(CurrentNPC.WeaponItems[0].Damage.isEmpty()) << "damage is not a key here";
}

TEST_F(NpcWeapons, ArmWeaponWithinTheKindLimits)
{
    const struct {
        const char* names;
        const char* weapons; // name|category|kind|hand text of each weapon
    } cases[] = {
        {"Longbow", "Longbow|ranged|ranged|1 of 1 (ranged)"},
        {"Longsword", "Longsword|melee|one handed melee|1 of 1 (one)"},
        {"Longsword,Dagger",
         "Longsword|melee|one handed melee|1 of 2 (one),Dagger|melee|light melee|2 of 2 (one)"},
        {"Greatsword,Greatsword ", "Greatsword|melee|two handed melee|1 of 1 (two)"},
        {"Longbow,Crossbow", "Longbow|ranged|ranged|1 of 1 (ranged)"},
        {"Club,Net,Javelin", "|||"},
        {"Gauntlet", "|||"},
    };
    for (const auto& c : cases) {
        CurrentNPC.WeaponItems.assign(1, NPCWeapon{});
        ResetWeaponCounts();
        for (const QString& name : QString::fromUtf8(c.names).split(u','))
            run(QStringLiteral("NPC.ArmWeapon \"%1\"").arg(name));
        EXPECT_EQ(each([](const NPCWeapon& w) {
                      return QStringList{w.Name, w.AttackType, w.Category, w.HandText}.join(u'|');
                  }),
                  c.weapons)
            << c.names;
    }
}

TEST_F(NpcWeapons, CompareDice)
{
    const struct {
        const char* dice1;
        const char* dice2;
        bool result;
        int error;
    } cases[] = {
        {"2d6", "1d12", true, 0}, {"1d6", "1d8", false, 0}, {"1d8", "1d6", true, 0},
        {"1D8", "1d6", false, 9}, {"1d6+1", "1d6", false, 13}, {"3", "1d4", false, 9},
    };
    for (const auto& c : cases) {
        const QString call = QStringLiteral("x = NPC.CompareDice(\"%1\", \"%2\")").arg(c.dice1, c.dice2);
        EXPECT_EQ(errorOf(call), c.error) << call.toStdString();
        if (c.error == 0)
            EXPECT_EQ(eval("x").toBool(), c.result) << call.toStdString();
    }
}

TEST_F(NpcWeapons, ArmingOptionsAndNaturalDamage)
{
    run("NPC.ArmNPC \":light melee:\", \"c2\"\n"
        "NPC.DefaultWeaponType \" Ranged\"\n"
        "NPC.ExtendWeapon \"Longsword\"");
    EXPECT_EQ(CurrentNPC.Options.ArmWeaponKinds, ":light melee:");
    EXPECT_EQ(CurrentNPC.Options.ArmCode, "C2");
    EXPECT_EQ(CurrentNPC.Options.DefaultWeaponType, " Ranged");
    EXPECT_EQ(eval("NPC.GetClawDamage(\"Large\")").toString(), "1d6");
    EXPECT_EQ(eval("NPC.GetBiteDamage(\"colossal\")").toString(), "4d6");
    EXPECT_EQ(eval("NPC.GetBiteDamage(\"big\")").toString(), "");
}

} // namespace
