// The gear that "Generate NPC" buys on the bundled setting: every core class
// at levels 1, 5, 10 and 20 pays for what it carries, spends no more than the
// NPC gear value of its level and keeps at least nine tenths of it, wears one
// item per body slot, carries magic items in several slots once it can
// afford them, and wears only the armour and shields its class allows.
#include "equipment/armor_table.h"
#include "equipment/engine/quality_rules.h"
#include "equipment/equipment_tables.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/text_box.h"
#include "platform/vbscript/engine.h"
#include "startup/rule_tables/weapon_table.h"
#include "tests/rules/class_rows_window.h"
#include "tests/rules/gear_checker.h"

#include <QFile>
#include <QRegularExpression>
#include <map>
#include <string_view>

namespace {

struct ClassGear {
    const char* name;
    int heaviestArmour; // armour type: 0 none, 1 light, 2 medium, 3 heavy
    bool shield;
    QStringList onlyArmours; // when not empty, the armours and shields it may wear
};

const QStringList NoMetal = {"Padded", "Leather", "Hide", "Light wooden shield", "Heavy wooden shield"};

// A bard carries no shield: it fails the bard's spells.
const ClassGear Classes[] = {
    {"Barbarian", 2, true, {}}, {"Bard", 1, false, {}},     {"Cleric", 3, true, {}},  {"Druid", 2, true, NoMetal},
    {"Fighter", 3, true, {}},   {"Monk", 0, false, {}},     {"Paladin", 3, true, {}}, {"Ranger", 1, true, {}},
    {"Rogue", 1, false, {}},    {"Sorcerer", 0, false, {}}, {"Wizard", 0, false, {}},
};

// The body slot of a magic item's slot key; a cloak and a mantle share the shoulders.
QString bodySlot(const QString& slotKey)
{
    static const std::map<QString, QString> bodySlots = {
        {"eqring", "ring"},     {"eqcloak", "shoulders"}, {"eqmantle", "shoulders"}, {"eqrobe", "body"},
        {"eqvest", "torso"},    {"eqamulet", "neck"},     {"eqhat", "head"},         {"eqeyes", "eyes"},
        {"eqgloves", "hands"},  {"eqbelt", "waist"},      {"eqboots", "feet"},       {"eqbracers", "arms"},
        {"eqbracerac", "arms"},
    };
    const auto found = bodySlots.find(slotKey.toLower());
    return found == bodySlots.end() ? QString() : found->second;
}

QString withoutItalics(QString name)
{
    return name.remove(QStringLiteral("<i>")).remove(QStringLiteral("</i>")).trimmed();
}

// What the debug window says about one equipment run.
struct SpendingLog {
    double budget = -1;
    double afterSteps = 0; // the wealth left after the last purchase step
    double purchases = 0;  // the sum of the purchase lines
    QStringList lines;

    // What the purchase line of the item charged; none when it has no line.
    std::optional<double> costOf(const QString& item) const
    {
        const QString start = QStringLiteral("NPC Wealth:") + item + QStringLiteral(" - ");
        for (const QString& line : lines) {
            if (line.startsWith(start))
                return line.mid(start.size()).toDouble();
        }
        return std::nullopt;
    }
};

SpendingLog readLog(const QString& text)
{
    static const QRegularExpression purchase(QStringLiteral("^NPC Wealth:(.+) - (-?[0-9.]+)$"));
    static const QRegularExpression budget(QStringLiteral("^NPC Wealth:(-?[0-9.]+)$"));
    static const QRegularExpression check(QStringLiteral("^NPC Wealth \\(Check\\):(-?[0-9.]+)$"));
    SpendingLog log;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        if (const auto m = budget.match(line); m.hasMatch()) {
            log = SpendingLog{};
            log.budget = m.captured(1).toDouble();
        } else if (const auto p = purchase.match(line); p.hasMatch()) {
            log.purchases += p.captured(2).toDouble();
            log.lines << line;
        } else if (const auto c = check.match(line); c.hasMatch()) {
            log.afterSteps = c.captured(1).toDouble();
        }
    }
    return log;
}

// The price in gold pieces of the mundane gear bought, from the gear list.
double mundaneCost()
{
    double total = 0;
    for (const Possession& item : CurrentNPC.Possessions) {
        if (item.Category != u"Mundane")
            continue;
        int count = 1;
        static const QRegularExpression counted(QStringLiteral("\\((\\d+)\\)$"));
        if (const auto m = counted.match(item.Name); m.hasMatch())
            count = m.captured(1).toInt();
        for (const EquipmentListEntry& entry : EquipmentList) {
            if (entry.ItemKey == item.ItemKey && item.Name.startsWith(entry.Name)) {
                const QStringList coins = entry.Price.split(u':');
                total += coins.value(0).toDouble() * count;
                break;
            }
        }
    }
    return total;
}

// The least gold the purse stands for: its "other assets" and the 50 or 100
// gold pieces of coins the engine keeps back from them.
std::optional<double> purseRest()
{
    static const QRegularExpression assets(QStringLiteral(", (-?[0-9.]+) gp in other assets"));
    for (const Possession& item : CurrentNPC.Possessions) {
        if (item.Category != u"Wealth")
            continue;
        if (const auto m = assets.match(item.Name); m.hasMatch()) {
            return m.captured(1).toDouble() + 50;
        }
    }
    return std::nullopt;
}

const ArmorItem* armourRow(QString name)
{
    static const QRegularExpression marks(QStringLiteral("^(mwk |\\+\\d+ )"));
    name = withoutItalics(name).remove(marks);
    for (const ArmorItem& row : ArmorTable) {
        if (row.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

struct BundledGear : BundledRulesWindow {
    SpendingLog generate(const QString& cls, int level)
    {
        BundledRulesWindow::generate(QStringLiteral("Human"), cls, level);
        return readLog(frmSystemDebug::instance().Text1.Text());
    }
};

QString possessionsText()
{
    QStringList names;
    for (const Possession& item : CurrentNPC.Possessions)
        names << item.Category + QStringLiteral(": ") + item.Name;
    return names.join(u"\n");
}

TEST_F(BundledGear, EveryClassBuysSensibleGearWithinItsWealth)
{
    for (const ClassGear& cls : Classes) {
        for (const int level : {1, 5, 10, 20}) {
            const std::string who = cls.name + std::string(" ") + std::to_string(level);
            SCOPED_TRACE(who);
            const SpendingLog log = generate(QString::fromLatin1(cls.name), level);
            SCOPED_TRACE(possessionsText().toStdString());

            // The budget is the gear value less what the mundane gear is bought
            // from, and less what the plan keeps back and hands back after the
            // purchases: the possessions are worth the level.
            EXPECT_LE(log.budget, NPCGearValue(level) - 100);
            const QStringList faults = GearFaults(level);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'|').toStdString();
            EXPECT_GE(log.afterSteps, 0);
            EXPECT_NEAR(log.purchases, log.budget - log.afterSteps, 0.01) << log.lines.join(u'\n').toStdString();
            EXPECT_LE(mundaneCost(), log.afterSteps + 100);
            if (const auto rest = purseRest())
                EXPECT_LE(log.budget + 100 - *rest, NPCGearValue(level));

            std::map<QString, int> worn;
            int armours = 0, shields = 0;
            for (const Possession& item : CurrentNPC.Possessions) {
                if (item.Category == u"Armor" || item.Category == u"Shield") {
                    (item.Category == u"Armor" ? armours : shields) += 1;
                    const ArmorItem* row = armourRow(item.Name);
                    ASSERT_NE(row, nullptr) << item.Name.toStdString();
                    if (item.Category == u"Armor")
                        EXPECT_LE(row->ArmorType, cls.heaviestArmour) << row->Name.toStdString();
                    if (!cls.onlyArmours.isEmpty())
                        EXPECT_TRUE(cls.onlyArmours.contains(row->Name)) << row->Name.toStdString();
                    EXPECT_NE(row->Name, u"Tower shield");
                }
                if (QStringList{"Armor", "Shield", "Weapons", "Potions"}.contains(item.Category))
                    EXPECT_TRUE(log.costOf(withoutItalics(item.Name)).has_value()) << "no purchase of " << item.Name.toStdString();
                if (item.Category != u"Misc")
                    continue;
                const QString name = withoutItalics(item.Name);
                const auto magic = std::find_if(EquipmentItems.begin(), EquipmentItems.end(),
                                                [&](const EquipmentItem& e) { return e.Name == name; });
                ASSERT_NE(magic, EquipmentItems.end()) << name.toStdString();
                worn[bodySlot(magic->SlotKey)] += 1;
            }
            EXPECT_LE(armours, 1);
            EXPECT_LE(shields, cls.shield ? 1 : 0);
            if (cls.heaviestArmour == 0)
                EXPECT_EQ(armours, 0);
            for (const auto& [slot, count] : worn) {
                EXPECT_FALSE(slot.isEmpty());
                EXPECT_LE(count, slot == u"ring" ? 2 : 1) << slot.toStdString();
            }
            if (level >= 10)
                EXPECT_GE(worn.size(), level >= 20 ? 4u : 2u);
        }
    }
}

// The budget plans no shield for a fighter with two weapons, which the engine
// never buys one, leaves an exotic double weapon masterwork money for both
// heads, keeps what the weapons cost before it buys armour and a shield,
// its own or the game master's, and keeps a weapon from a quality that
// leaves a later one short of its plain price: no weapon that costs money is
// listed for nothing.
struct PlannedBudget : ClassRowsWindow {};

TEST_F(PlannedBudget, LeavesNoWeaponUnpaid)
{
    const struct {
        const char* race;
        const char* templ;
        const char* rows;
        unsigned seed;
        const char* armour = "Random"; // the game master's picks
        const char* shield = "Random";
        const char* array = "None"; // a fixed ability array, Intelligence first
    } cases[] = {
        {"Halfling", "Titanborn", "Ranger 4", 200352},
        {"Half-Orc", "None", "Ranger 3, Fighter 1", 201822},
        {"Halfling", "None", "Fighter 6", 301990}, // a dwarven urgrosh
        {"Human", "None", "Fighter 7", 102},      // a greatsword
        // The game master's scale mail and buckler cost less than the plan's
        // own picks and would leave a weapon just the money for magic.
        {"Halfling", "None", "Barbarian 4", 30, "Scale Mail"}, // a greatsword
        {"Human", "None", "Fighter 6", 2, "Random", "Buckler"}, // a longsword
        // No armour to give up: a +1 longbow left a greatsword 25 gp, and a
        // +1 quarterstaff after a +1 dagger a repeating heavy crossbow 198.
        {"Orc", "None", "Fighter 2, Wizard 1", 1, "Random", "Random", "Average"},
        {"Elf", "None", "Sorcerer 5, Fighter 2", 1, "Random", "Random", "Elite"},
    };
    choose("cboDeity", -1, QStringLiteral("Random"));
    for (const auto& c : cases) {
        const std::string who = std::string(c.race) + " " + c.templ + " " + c.rows;
        choose("cboTemplate", -1, QString::fromLatin1(c.templ));
        choose("cboArmor", -1, QString::fromLatin1(c.armour));
        choose("cboShield", -1, QString::fromLatin1(c.shield));
        const bool fixed = std::string_view(c.array) != "None";
        choose("cboArrayType", -1, QString::fromLatin1(c.array));
        control<forms::CheckBox>("pStatEnforcement").setValue(fixed ? forms::CheckBox::Checked : forms::CheckBox::Unchecked);
        const QStringList order = {"Int", "Str", "Dex", "Con", "Wis", "Cha"};
        for (int i = 0; i < order.size(); ++i)
            choose("cboStatOrder", i, order[i]);
        generateRows(QString::fromLatin1(c.race), c.rows, c.seed);
        expectCleanRun(who);
        const RulesCase built{QString::fromLatin1(c.race), classList(c.rows)};
        EXPECT_TRUE(GearFaults(built).isEmpty()) << who << ": " << GearFaults(built).join(u'|').toStdString();
    }
}

// What the plan trims from the budget so that the weapons are paid, and what
// the weapons of a small budget leave below the engine's allowance for the
// mundane gear, is kept back from the purchases and handed back after them:
// the gear and the purse's other assets hold the whole budget.
TEST_F(PlannedBudget, LosesNoGold)
{
    const struct {
        const char* race;
        const char* rows;
        unsigned seed;
    } cases[] = {
        // +1 chain shirt and a masterwork rapier or longsword: 951 gp used to
        // be trimmed for fear of a magic weapon the budget could not pay.
        {"Human", "Bard 5", 1},
        {"Human", "Rogue 5", 2},
        {"Halfling", "Fighter 6", 301990}, // +1 full plate beside a dwarven urgrosh
        {"Human", "Fighter 8", 7},         // +1 longbow beside a two-bladed sword
        // Masterwork breastplate and falchion leave 75 gp of 800.
        {"Human", "Barbarian 1", 4},
    };
    choose("cboDeity", -1, QStringLiteral("Random"));
    for (const auto& c : cases) {
        const std::string who = std::string(c.race) + " " + c.rows;
        generateRows(QString::fromLatin1(c.race), c.rows, c.seed);
        expectCleanRun(who);
        const RulesCase built{QString::fromLatin1(c.race), classList(c.rows)};
        EXPECT_TRUE(GearFaults(built).isEmpty()) << who << ": " << GearFaults(built).join(u'|').toStdString();
        // The budget is the gear value less the engine's allowance for the
        // mundane gear; a gold piece for rounding.
        const double budget = NPCGearValue(classList(c.rows).front().level) - 100;
        EXPECT_GE(GearWorth() + PurseValue().otherAssets, budget - 1) << who << "\n" << possessionsText().toStdString();
    }
}

// The armour, shield and weapons of a first level leave the potion step the
// price of the potion it draws wherever they leave that much, and hand back
// what they leave beyond it after the purchases: the potion is carried and
// no gold is lost.
TEST_F(PlannedBudget, FirstLevelCharactersCarryThePotionTheirMoneyPays)
{
    choose("cboDeity", -1, QStringLiteral("Random"));
    for (const char* dice : {"Heroic", "Normal"}) {
        choose("cboStatType", -1, QLatin1String(dice));
        for (const ClassGear& cls : Classes) {
            for (unsigned seed = 1; seed <= 10; ++seed) {
                const std::string who = std::string(cls.name) + " 1, " + dice + " seed " + std::to_string(seed);
                generateRows(QStringLiteral("Human"), std::string(cls.name) + " 1", seed);
                expectCleanRun(who);
                EXPECT_TRUE(GearFaults(1).isEmpty()) << who << ": " << GearFaults(1).join(u'|').toStdString();
                const double left = NPCGearValue(1) - 100 - GearWorth({"Armor", "Shield", "Weapons"});
                const bool potion = std::any_of(CurrentNPC.Possessions.begin(), CurrentNPC.Possessions.end(),
                                                [](const Possession& p) { return p.Category == u"Potions"; });
                if (left >= 50)
                    EXPECT_TRUE(potion) << who << ", " << left << " gp left\n" << possessionsText().toStdString();
            }
        }
    }
}

// Shuriken are ammunition for their quality: a masterwork one costs 6 gp more
// than a plain one, a magic one a fiftieth of a magic weapon's enhancement
// more, not a weapon's 300 gp and 2,000 gp.
TEST_F(PlannedBudget, ShurikenCostTheirAmmunitionPrice)
{
    const struct {
        const char* race;
        const char* rows;
        unsigned seed;
        const char* shuriken;
    } cases[] = {
        {"Human", "Fighter 2", 220, "mwk Shuriken (10)"},
        {"Elf", "Fighter 8", 120, "<i>+1 Shuriken (10)</i>"},
    };
    choose("cboDeity", -1, QStringLiteral("Random"));
    for (const auto& c : cases) {
        const std::string who = std::string(c.race) + " " + c.rows;
        generateRows(QString::fromLatin1(c.race), c.rows, c.seed);
        expectCleanRun(who);
        const bool carried = std::any_of(CurrentNPC.Possessions.begin(), CurrentNPC.Possessions.end(),
                                         [&](const Possession& p) { return p.Name == QLatin1String(c.shuriken); });
        EXPECT_TRUE(carried) << who << "\n" << possessionsText().toStdString();
        const RulesCase built{QString::fromLatin1(c.race), classList(c.rows)};
        EXPECT_TRUE(GearFaults(built).isEmpty()) << who << ": " << GearFaults(built).join(u'|').toStdString();
    }
}

// A repeating heavy crossbow is bought masterwork or not at all: beside it,
// the 800 gp of a first level pay no armour. A first-level fighter's Exotic
// Weapon Proficiency draws another weapon, and the fighter keeps its armour;
// a second-level one pays both.
TEST_F(PlannedBudget, AFighterKeepsItsArmour)
{
    choose("cboDeity", -1, QStringLiteral("Random"));
    for (const int level : {1, 2}) {
        const std::string rows = "Fighter " + std::to_string(level);
        generateRows(QStringLiteral("Human"), rows, 75);
        expectCleanRun(rows);
        EXPECT_TRUE(GearFaults(level).isEmpty()) << rows << ": " << GearFaults(level).join(u'|').toStdString();
        QStringList weapons;
        bool armoured = false;
        for (const Possession& item : CurrentNPC.Possessions) {
            armoured = armoured || item.Category == u"Armor";
            if (item.Category == u"Weapons")
                weapons << item.Name;
        }
        EXPECT_TRUE(armoured) << rows << "\n" << possessionsText().toStdString();
        EXPECT_EQ(weapons.join(u'|').contains(QStringLiteral("Repeating Heavy Crossbow")), level == 2)
            << rows << ": " << weapons.join(u'|').toStdString();
    }
}

// The plan prices each weapon of the bundled weapon table as the engine does,
// and knows the armour table's rows by their places, as the armour object
// answers them.
TEST_F(PlannedBudget, PricesWeaponsAndArmoursAsTheirTables)
{
    QFile file(QStringLiteral(QV_SOURCE_DIR "/data/scriptInstall/equipment.vbs"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    vbs::Engine engine;
    engine.addCode(QString::fromUtf8(file.readAll()), QStringLiteral("equipment.vbs"));
    ASSERT_FALSE(WeaponData.empty());
    for (const WeaponRecord& row : WeaponData) {
        vb::Variant name(row.DisplayName);
        EXPECT_EQ(engine.run(QStringLiteral("WeaponPrice"), std::vector<vb::Variant*>{&name}).toDouble(),
                  GoldPieces(row.Price.toDouble()))
            << row.DisplayName.toStdString();
    }
    const vb::Variant armours = engine.run(QStringLiteral("ArmourRows"), {});
    ASSERT_TRUE(armours.isArray());
    const std::vector<vb::Variant>& rows = armours.asArray()->elements();
    ASSERT_EQ(rows.size(), 2 * ArmorTable.size());
    for (std::size_t i = 0; i < ArmorTable.size(); ++i) {
        EXPECT_EQ(rows[2 * i].toString(), ArmorTable[i].Name) << i;
        EXPECT_EQ(rows[2 * i + 1].toDouble(), GoldPieces(ArmorTable[i].Cost)) << ArmorTable[i].Name.toStdString();
    }
}

// Where giving up armour and shield leaves a weapon unpaid, the plan trims a
// weapon quality at a time, up to four, and keeps the first budget that pays
// every weapon; one that none of the four pays is given back whole. The
// plan's pricing is stood in for: here each trim takes 100 gp of 1,000.
TEST(WeaponQualityTrims, EachOfTheFourIsTriedBeforeTheBudgetIsGivenBack)
{
    QFile file(QStringLiteral(QV_SOURCE_DIR "/data/scriptInstall/equipment.vbs"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    vbs::Engine engine;
    engine.addCode(QString::fromUtf8(file.readAll()), QStringLiteral("equipment.vbs"));
    engine.addCode(QStringLiteral("Dim TrimsThatPay\n"
                                  "Function PlanShieldAndArmour(shieldSkip, armourSkip)\n"
                                  "    PlanShieldAndArmour = Budget\n"
                                  "End Function\n"
                                  "Function UnpaidWeaponAt(money)\n"
                                  "    WeaponsLeft = 0 : DearerWeaponMoney = money\n"
                                  "    UnpaidWeaponAt = 0\n"
                                  "    If money <= 1000 - 100 * TrimsThatPay Then UnpaidWeaponAt = -1\n"
                                  "End Function\n"
                                  "Function CheaperQualityFrom(money)\n"
                                  "    CheaperQualityFrom = 100\n"
                                  "End Function\n"),
                   QStringLiteral("stand-ins.vbs"));
    const struct {
        int trimsThatPay;
        int budget;
    } cases[] = {{0, 1000}, {1, 900}, {3, 700}, {4, 600}, {5, 1000}};
    for (const auto& c : cases) {
        engine.addCode(QStringLiteral("Budget = 1000 : TrimsThatPay = %1 : LowerWeaponQuality").arg(c.trimsThatPay));
        EXPECT_EQ(engine.eval(QStringLiteral("Budget")).toInteger(), c.budget) << c.trimsThatPay << " trims pay";
    }
}

} // namespace

// A setting that adds an exotic weapon to a weapon file of its own: Exotic
// Weapon Proficiency draws it at 1st level as it draws the bundled ones, and
// never a weapon whose masterwork price leaves a 1st-level character no
// armour.
struct SettingWeapons : ClassRowsWindow {
    void addRules() override
    {
        ClassRowsWindow::addRules();
        install.write(QStringLiteral("scriptInstall/setting_weapons.txt"),
                      {QStringLiteral("Exotic,Slashing,2500,wtMELEE wtEXOTIC Exotic,Sawtooth Sabre,6,1d6,1d8,2,2,"
                                      "one handed melee")});
    }
};

TEST_F(SettingWeapons, ASettingsOwnExoticWeaponIsDrawnAtFirstLevel)
{
    QMap<QString, int> drawn;
    for (unsigned seed = 1; seed <= 400 && !drawn.contains(QStringLiteral("Sawtooth Sabre")); ++seed) {
        generateRows(QStringLiteral("Human"), "Fighter 1", seed);
        expectCleanRun("Fighter 1");
        for (const NPCFeat& feat : CurrentNPC.Feats) {
            if (feat.FeatName == u"Exotic Weapon Proficiency")
                ++drawn[feat.FeatDetail];
        }
    }
    EXPECT_TRUE(drawn.contains(QStringLiteral("Sawtooth Sabre"))) << QStringList(drawn.keys()).join(u'|').toStdString();
    EXPECT_FALSE(drawn.contains(QStringLiteral("Repeating Heavy Crossbow")));
}
