// The bundled monk unarmoured: Wisdom and the monk bonus in the armour class,
// the fast movement in the speed line and the flurry of blows in the full
// attack; in armour no flurry or fast movement.
#include "core/ability_modifier.h"
#include "encounter/ed_store.h"
#include "tests/rules/class_rows_window.h"

#include <QRegularExpression>

namespace {

using Monks = BundledRulesWindow;

// The armour-class entry of a kind; -1 when there is none.
int armourEntry(const char* type)
{
    int value = -1;
    for (const NPCArmor& item : CurrentNPC.ArmorItems) {
        if (item.Type == QString::fromLatin1(type))
            value = item.DefaultAC + item.EnhancedAC;
    }
    return value;
}

} // namespace

TEST_F(Monks, UnarmouredMonksAddWisdomAndTheirBonusToArmourAndSpeed)
{
    const struct {
        int level;
        int monkBonus; // a monk's belt adds one
        int speed;     // a human's 30 ft. and the fast movement
    } cases[] = {{1, 0, 30}, {3, 0, 40}, {5, 1, 40}, {10, 2, 60}, {20, 4, 90}};
    for (const auto& c : cases) {
        const std::string what = "monk " + std::to_string(c.level);
        control<forms::TextBox>("sWis", 0).setText(QStringLiteral("14"));
        generate(QStringLiteral("Human"), QStringLiteral("Monk"), c.level);
        expectCleanRun(what);
        EXPECT_FALSE(CurrentNPC.ArmorItems.empty());
        for (const NPCArmor& item : CurrentNPC.ArmorItems) // bracers of armour are allowed
            EXPECT_FALSE(item.Type == u"armor" && !item.Name.contains(u"bracers")) << what << ": " << item.Name.toStdString();
        EXPECT_EQ(armourEntry("shield"), -1) << what;

        const int wisdom = CurrentNPC.Stats.Wis / 2 - 5;
        EXPECT_GE(wisdom, 2) << what;
        EXPECT_EQ(armourEntry("Wis"), wisdom) << what;
        const QString armourClass = line(QStringLiteral("AC:"));
        EXPECT_TRUE(armourClass.contains(QStringLiteral("+%1 Wis").arg(wisdom))) << what << ": "
                                                                                  << armourClass.toStdString();
        const int monkBonus = c.monkBonus + (line(QStringLiteral("Possessions:")).contains(QStringLiteral("monk's belt")) ? 1 : 0);
        if (monkBonus > 0) {
            EXPECT_EQ(armourEntry("monk"), monkBonus) << what;
            EXPECT_TRUE(armourClass.contains(QStringLiteral("+%1 monk").arg(monkBonus)))
                << what << ": " << armourClass.toStdString();
        } else {
            EXPECT_EQ(armourEntry("monk"), -1) << what;
        }
        const int boots = block().toLower().contains(QStringLiteral("boots of striding")) ? 10 : 0;
        const int speed = c.speed + boots;
        EXPECT_EQ(CurrentNPC.Movement.front().Speed + CurrentNPC.Movement.front().SpeedModifier, speed) << what;
        EXPECT_TRUE(line(QStringLiteral("Speed:")).contains(QStringLiteral("%1 ft.").arg(speed)))
            << what << ": " << line(QStringLiteral("Speed:")).toStdString();
    }
}

namespace {

using ArmouredMonks = ClassRowsWindow;

// Armour or a shield in the armour class that no bracers of armour give.
bool armoured(const QString& armourClass, const QString& possessions)
{
    const bool worn = armourClass.contains(QStringLiteral(" armor")) || armourClass.contains(QStringLiteral(" shield"));
    return worn && !possessions.contains(QStringLiteral("bracers of armor"));
}

} // namespace

TEST_F(ArmouredMonks, ArmourTakesAwayFlurryOfBlowsAndFastMovement)
{
    int inArmour = 0;
    int without = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        const char* rows = seed % 4 == 0 ? "Monk 5" : "Monk 5, Rogue 3";
        generateRows(QStringLiteral("Human"), rows, seed);
        const std::string what = std::string(rows) + " seed " + std::to_string(seed);
        expectCleanRun(what);
        // Armour and shields stand in the long list of armour-class parts.
        const bool unarmoured = !armoured(EDGetTDS(QStringLiteral("Detail"), QStringLiteral("AC")), line(QStringLiteral("Possessions:")));
        (unarmoured ? without : inArmour) += 1;
        const QString attacks = line(QStringLiteral("Special Attacks:")).toLower();
        const QString qualities = line(QStringLiteral("Special Qualities:")).toLower();
        EXPECT_EQ(attacks.contains(QStringLiteral("flurry of blows")), unarmoured) << what << ": " << attacks.toStdString();
        EXPECT_EQ(qualities.contains(QStringLiteral("fast movement")), unarmoured) << what << ": " << qualities.toStdString();
        EXPECT_EQ(line(QStringLiteral("Full Attack:")).contains(QStringLiteral("flurry of blows")), unarmoured)
            << what << ": " << line(QStringLiteral("Full Attack:")).toStdString();
    }
    EXPECT_GT(inArmour, 0) << "no monk wore armour";
    EXPECT_GT(without, 0) << "every monk wore armour";
}

namespace {

using MonkFlurries = ClassRowsWindow;

// The bonuses of the full-attack alternative of a weapon: "+5/+5/+0" of
// "Unarmed Strike +5/+5/+0 flurry of blows (1d8+2)"; flurry picks the flurry
// of blows or the plain full attack.
QString fullAttackBonuses(const QString& fullAttack, const QString& weapon, bool flurry, QString* damage)
{
    for (QString option : fullAttack.section(u':', 1).split(QStringLiteral(" or "))) {
        option = option.trimmed();
        if (!option.startsWith(weapon + u' ') || option.contains(QStringLiteral("flurry of blows")) != flurry)
            continue;
        *damage = option.section(u'(', 1);
        return option.mid(weapon.size() + 1).section(u' ', 0, 0);
    }
    return {};
}

// "+3/-2" with every bonus raised by n.
QString raised(const QString& bonuses, int n)
{
    QStringList out;
    for (const QString& bonus : bonuses.split(u'/'))
        out << QStringLiteral("%1%2").arg(bonus.toInt() + n >= 0 ? "+" : "").arg(bonus.toInt() + n);
    return out.join(u'/');
}

} // namespace

TEST_F(MonkFlurries, AFlurryOfBlowsAddsAttacksAtHerHighestBonus)
{
    const struct {
        const char* race;
        const char* rows;
        const char* flurry; // the bonuses before Strength, size and the strike's own bonuses
    } cases[] = {
        {"Human", "Monk 1", "-2/-2"},
        {"Human", "Monk 4", "+1/+1"},
        {"Halfling", "Monk 5", "+2/+2"},
        {"Human", "Monk 9", "+6/+6/+1"},
        {"Human", "Monk 11", "+8/+8/+8/+3"},
        {"Human", "Monk 16", "+12/+12/+12/+7/+2"},
        {"Human", "Monk 20", "+15/+15/+15/+10/+5"},
        // The base attack of every class, the penalty and extra attacks of her monk levels.
        {"Human", "Monk 3, Sorcerer 3", "+1/+1"},
        {"Human", "Monk 8, Wizard 4", "+7/+7/+2"},
        {"Human", "Sorcerer 2, Monk 9", "+7/+7/+2"},
        {"Human", "Monk 12, Sorcerer 6", "+12/+12/+12/+7/+2"},
    };
    unsigned seed = 70; // the monk 12/sorcerer 6 of seed 81 wears an amulet of mighty fists
    int amulets = 0;
    for (const auto& c : cases) {
        generateRows(QLatin1String(c.race), c.rows, ++seed);
        const std::string what = std::string(c.race) + " " + c.rows;
        expectCleanRun(what);
        // An unarmed strike is a light weapon: Weapon Finesse takes the better ability.
        bool finesse = false;
        for (const NPCFeat& feat : CurrentNPC.Feats)
            finesse = finesse || feat.FeatName == u"Weapon Finesse";
        const int strength = StatBonus(CurrentNPC.Stats.Str);
        int own = CurrentNPC.SizeModifier + (finesse ? std::max<int>(strength, StatBonus(CurrentNPC.Stats.Dex)) : strength);
        for (const NPCFeat& feat : CurrentNPC.Feats)
            own += feat.FeatName.endsWith(u"Weapon Focus") && feat.FeatDetail == u"Unarmed Strike" ? 1 : 0;
        const QRegularExpressionMatch amulet =
            QRegularExpression(QStringLiteral("amulet of mighty fists \\+(\\d)")).match(line(QStringLiteral("Possessions:")));
        own += amulet.hasMatch() ? amulet.captured(1).toInt() : 0;
        amulets += amulet.hasMatch();
        const QString full = line(QStringLiteral("Full Attack:"));
        QString damage, flurryDamage;
        EXPECT_FALSE(fullAttackBonuses(full, QStringLiteral("Unarmed Strike"), false, &damage).isEmpty()) << what << ": " << full.toStdString();
        EXPECT_EQ(fullAttackBonuses(full, QStringLiteral("Unarmed Strike"), true, &flurryDamage), raised(QLatin1String(c.flurry), own))
            << what << ": " << full.toStdString();
        EXPECT_EQ(flurryDamage, damage) << what << ": " << full.toStdString();
        EXPECT_FALSE(line(QStringLiteral("Attack:")).contains(QStringLiteral("flurry"))) << what;
    }
    EXPECT_GT(amulets, 0) << "no monk wore an amulet of mighty fists";
}
