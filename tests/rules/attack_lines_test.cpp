// Attack lines of generated characters as the d20 rules read them: the
// off-hand attacks of the two-weapon feats, a widened threat range with its
// multiplier, crossbows that shoot once a round, the archer ranger's bow and
// the Rapid Shot of archers and throwers.
#include "encounter/ed_store.h"
#include "tests/rules/class_rows_window.h"
#include "tests/rules/combat_checker.h"

namespace {

struct Attacks : ClassRowsWindow {
    // The attacks of the full-attack line, one text per weapon.
    QStringList fullAttacks() const
    {
        QString text = line(QStringLiteral("Full Attack:")).section(u':', 1);
        return text.replace(QStringLiteral(" and "), QStringLiteral(" or ")).split(QStringLiteral(" or "));
    }
};

bool tookFeat(const char* name)
{
    for (const NPCFeat& feat : CurrentNPC.Feats) {
        if (feat.FeatName == QLatin1String(name))
            return true;
    }
    return false;
}

// "+14/+9/+4" of "+1 Handaxe +14/+9/+4 (1d6+2/x3)".
QString attackBonuses(const QString& attack) { return attack.section(u'(', 0, 0).trimmed().section(u' ', -1); }

} // namespace

TEST_F(Attacks, TheTwoWeaponFeatsAddOffHandAttacks)
{
    int improved = 0;
    for (unsigned seed : {11u, 22u, 33u}) {
        generateRows(QStringLiteral("Human"), "Ranger 12", seed);
        const std::string what = "ranger 12 seed " + std::to_string(seed);
        expectCleanRun(what);
        const QString full = line(QStringLiteral("Full Attack:"));
        if (CurrentNPC.TwoWeaponFighting != u"Yes" || !full.contains(QStringLiteral(" and ")))
            continue;
        const int offHand = 1 + tookFeat("Improved Two-Weapon Fighting") + tookFeat("Greater Two-Weapon Fighting");
        improved += offHand > 1;
        const QString last = full.section(QStringLiteral(" and "), -1);
        EXPECT_EQ(attackBonuses(last).count(u'/') + 1, offHand) << what << ": " << full.toStdString();
    }
    EXPECT_GT(improved, 0) << "no ranger fought with Improved Two-Weapon Fighting";
}

TEST_F(Attacks, AWidenedThreatRangeKeepsItsMultiplier)
{
    int widened = 0;
    for (unsigned seed : {127u, 128u, 143u}) {
        generateRows(QStringLiteral("Human"), "Fighter 11", seed);
        const std::string what = "fighter 11 seed " + std::to_string(seed);
        expectCleanRun(what);
        const QString attack = line(QStringLiteral("Attack:"));
        for (const NPCWeapon& w : CurrentNPC.WeaponItems) {
            if (w.CritRange < 2 || w.Crit.toInt() < 3)
                continue;
            ++widened;
            const QString critical = QStringLiteral("%1-20/x%2)").arg(21 - w.CritRange).arg(w.Crit);
            EXPECT_TRUE(attack.contains(critical)) << what << ": " << w.Name.toStdString() << " " << attack.toStdString();
        }
    }
    EXPECT_GT(widened, 0) << "no fighter widened the threat of a x3 weapon";
}

// Crossbows are rare enough that a run of seeds is scanned for them.
TEST_F(Attacks, CrossbowsShootOnceARound)
{
    int crossbows = 0;
    for (const char* rows : {"Fighter 8", "Fighter 20"}) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            generateRows(QStringLiteral("Human"), rows, seed);
            const std::string what = std::string(rows) + " seed " + std::to_string(seed);
            expectCleanRun(what);
            for (const QString& attack : fullAttacks()) {
                if (!attack.contains(QStringLiteral("crossbow"), Qt::CaseInsensitive)
                    || attack.contains(QStringLiteral("repeating"), Qt::CaseInsensitive) || tookFeat("Rapid Reload"))
                    continue;
                ++crossbows;
                EXPECT_FALSE(attackBonuses(attack).contains(u'/')) << what << ": " << attack.toStdString();
            }
        }
    }
    EXPECT_GT(crossbows, 0) << "no crossbow among the cases";
}

TEST_F(Attacks, ArcheryRangersCarryABowOfTheirSize)
{
    const struct {
        const char* race;
        const char* rows;
        const char* bow;
    } cases[] = {{"Human", "Ranger 10", "longbow"}, {"Human", "Ranger 6, Druid 4", "longbow"}, {"Gnome", "Ranger 5", "shortbow"}};
    int archers = 0;
    for (const auto& c : cases) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            generateRows(QString::fromLatin1(c.race), c.rows, seed);
            const std::string what = std::string(c.race) + " " + c.rows + " seed " + std::to_string(seed);
            expectCleanRun(what);
            if (!line(QStringLiteral("Special Qualities:")).contains(QStringLiteral("(archery)")))
                continue;
            ++archers;
            const QString full = line(QStringLiteral("Full Attack:")).toLower();
            EXPECT_TRUE(full.contains(QLatin1String(c.bow))) << what << ": " << full.toStdString();
        }
    }
    EXPECT_GT(archers, 0) << "no ranger took the archery style";
}

// The combat checker reads each Rapid Shot option; a case scans seeds until
// the character carries its ranged weapon with the feat (an archery ranger,
// or the weapon and feats chosen in the designers).
TEST_F(Attacks, RapidShotAddsAFullAttackBesideThePlainOne)
{
    const struct {
        const char* race;
        const char* rows;
        const char* ranged; // the weapon designer's ranged weapon
        bool chosenFeats;   // Point Blank Shot and Rapid Shot in the feat designer
        const char* weapon; // the weapon of the full attack
        bool rapidShot;     // whether it has a Rapid Shot option
    } cases[] = {
        {"Human", "Ranger 2", "Random", false, "bow", true},
        {"Human", "Ranger 6", "Random", false, "bow", true},
        {"Gnome", "Ranger 11", "Random", false, "shortbow", true},
        {"Human", "Ranger 20", "Random", false, "bow", true},
        {"Human", "Fighter 1", "Longbow", true, "longbow", true},
        {"Half-Orc", "Fighter 12", "Composite Longbow", true, "composite longbow", true},
        {"Human", "Fighter 8", "Heavy Crossbow", true, "heavy crossbow", false},
        {"Halfling", "Fighter 6", "Javelin", true, "javelin", true},
    };
    for (const auto& c : cases) {
        choose("cboRanged", -1, QLatin1String(c.ranged));
        choose("cboFeatDesigner", 0, c.chosenFeats ? QStringLiteral("Point Blank Shot") : QStringLiteral("Random"));
        choose("cboFeatDesigner", 1, c.chosenFeats ? QStringLiteral("Rapid Shot") : QStringLiteral("Random"));
        bool found = false;
        for (unsigned seed = 1; seed <= 12 && !found; ++seed) {
            generateRows(QLatin1String(c.race), c.rows, seed);
            const std::string what = std::string(c.race) + " " + c.rows + " seed " + std::to_string(seed);
            expectCleanRun(what);
            const QString ranged = line(QStringLiteral("Full Attack:")).toLower();
            if (!tookFeat("Rapid Shot") || !ranged.contains(QLatin1String(c.weapon)))
                continue;
            found = true;
            EXPECT_EQ(ranged.contains(QStringLiteral(" rapid shot (")), c.rapidShot) << what << ": " << ranged.toStdString();
            const QStringList faults = CombatFaults({QLatin1String(c.race), classList(c.rows)});
            EXPECT_TRUE(faults.isEmpty()) << what << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
        }
        EXPECT_TRUE(found) << c.race << " " << c.rows << ": no " << c.weapon << " with Rapid Shot";
    }
}

// A spiked shield chosen in the weapon designer is the character's one
// shield, a plain one as armour whatever its enhancement as a weapon: the
// checker counts the shields and the shield's armour class.
TEST_F(Attacks, ASpikedShieldIsTheOneShieldCountedOnce)
{
    const struct {
        const char* rows;
        const char* first;  // the weapon designer's first one-handed weapon
        const char* magic;  // and its magic
        const char* second; // its second one-handed weapon
        const char* shield; // the armour class's shield part
    } cases[] = {
        {"Fighter 1", "Spiked Heavy Shield", "Random", "Random", "+2 shield"},
        {"Fighter 8", "Spiked Heavy Shield", "Random", "Random", "+2 shield"},
        {"Paladin 15", "Spiked Heavy Shield", "+2", "Random", "+2 shield"},
        {"Fighter 12", "Longsword", "Random", "Spiked Light Shield", "+1 shield"},
        {"Paladin 6", "Spiked Light Shield", "+3", "Random", "+1 shield"},
    };
    for (const auto& c : cases) {
        choose("cboOneHanded1", -1, QLatin1String(c.first));
        choose("cboWAMagic", 0, QLatin1String(c.magic));
        choose("cboOneHanded2", -1, QLatin1String(c.second));
        for (unsigned seed = 1; seed <= 3; ++seed) {
            generateRows(QStringLiteral("Human"), c.rows, seed);
            const std::string what = std::string(c.rows) + " " + c.magic + " seed " + std::to_string(seed);
            expectCleanRun(what);
            const QString parts = EDGetTDS(QStringLiteral("Detail"), QStringLiteral("AC")); // armour and shields with the rest
            EXPECT_TRUE(parts.contains(QLatin1String(c.shield))) << what << ": " << parts.toStdString();
            if (QLatin1String(c.magic) != u"Random") {
                const QString weapon = QStringLiteral("%1 %2").arg(QLatin1String(c.magic), QLatin1String(c.first));
                EXPECT_TRUE(line(QStringLiteral("Attack:")).contains(weapon, Qt::CaseInsensitive)) << what << ": " << line(QStringLiteral("Attack:")).toStdString();
            }
            const QStringList faults = CombatFaults({QStringLiteral("Human"), classList(c.rows)});
            EXPECT_TRUE(faults.isEmpty()) << what << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}
