// The writer's sections from the special attacks to the possessions, run
// through "QXMain.StatBlockMerge" on small characters, without a main window
// (so no save-DC texts and no ticked boxes).
#include "statblock_writer/qxmain_writer_members.h"

#include "core/config_record.h"
#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/rule_engine_slots.h"
#include "designer/text_data_store.h"
#include "equipment/equipment_neighbours.h"
#include "platform/vbscript/engine.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/lines/sla_list.h"
#include "tests/statblock_writer/casting_slots.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Line break written between spell-level lines in the expected spell texts.
const QString CrLf = QStringLiteral("\r\n");

// Fixture for the later-section tests: a small character with base AC 10 and a single Dex
// initiative entry, stub hooks for the neighbour modules, and a script engine holding QXMain.
struct WriterLaterSections : ::testing::Test {
    void SetUp() override
    {
        CurrentNPC = NPCRecord();
        CurrentNPC.BaseAC = 10;
        CurrentNPC.MaxDex = -99;
        CurrentNPC.InitiativeMods = {{0, QStringLiteral("Dex")}};
        Creatures.assign(1, nullptr);
        ResetSLAList();
        // Config is global and tests change its MaxSpellLevel and DefaultWeaponTemplate, so it is
        // saved here and put back in TearDown.
        savedConfig = Config;
        Config.MaxSpellLevel = 9;
        Config.DefaultWeaponTemplate = QStringLiteral("<%WPNName%>");
        // Both HasFeat stubs answer false, so no feat changes a section's output.
        ruleEngineSlots().HasFeat = [](const QString&) { return false; };
        equipmentNeighbours().HasFeat = [](const QString&) { return false; };
        equipmentNeighbours().CorrectNumber = CorrectNumber;
        statBlockOutputNeighbours().DisplaySkillBlock = [](vb::Integer, bool) { return QString(); };
        // Each encounter entry is recorded as "group|key|value", so a test can read the last one
        // sent.
        statBlockOutputNeighbours().EDAddTDS = [this](const QString& group, const QString& key, const QString& value) {
            encounterStore << group + u'|' + key + u'|' + value;
        };
        // Built once per process; each fixture's engine gets its own host object over this shared
        // table.
        static const vbs::HostClass qxmain = [] {
            vbs::HostClass table(QStringLiteral("QXMain"));
            addStatBlockWriterMembers(table);
            return table;
        }();
        engine.addObject(QStringLiteral("QXMain"), vb::ObjectRef(new vbs::HostObject(qxmain)));
    }
    void TearDown() override
    {
        Config = savedConfig;
        ruleEngineSlots() = RuleEngineSlots();
        equipmentNeighbours() = EquipmentNeighbours();
        statBlockOutputNeighbours() = StatBlockOutputNeighbours();
        ResetSLAList();
    }

    // Resets the list to one null slot and merges into index 0 from script, so each call writes a
    // fresh record 0 and returns it.
    clsCreature& merge()
    {
        Creatures.assign(1, nullptr);
        engine.executeStatement(QStringLiteral("Dim i : i = 0 : QXMain.StatBlockMerge i"));
        return *CreatureRecord(0);
    }
    // Missing entries read as "(none)", so a test can tell an absent entry from an empty one.
    static QString detail(const char* key) { return GetTDS(QStringLiteral("Detail"), QString::fromUtf8(key), QStringLiteral("(none)")); }

    // Per is the number of uses and PerWhat the unit it is counted in, such as "day" or a die.
    static void attack(const char* name, vb::Integer uses, const char* frequency, const char* text = "")
    {
        SpecialAttackRecord a;
        a.Name = QString::fromUtf8(name);
        a.Per = uses;
        a.PerWhat = QString::fromUtf8(frequency);
        a.Description = QString::fromUtf8(text);
        CurrentNPC.SpecialAttacks.push_back(a);
    }
    // parent names the quality this one is shown under, matched without regard to case (trap sense
    // under "evasion").
    static void quality(const char* name, const char* category, const char* amount, const char* text = "", const char* parent = "")
    {
        SpecialQualityRecord q;
        q.Name = QString::fromUtf8(name);
        q.QualityType = QString::fromUtf8(category);
        q.Value = QString::fromUtf8(amount);
        q.Description = QString::fromUtf8(text);
        q.Parent = QString::fromUtf8(parent);
        CurrentNPC.SpecialQualities.push_back(q);
    }
    // Every test weapon gets the same 1d6 damage; only the name and category differ.
    static void weapon(const char* name, const char* type)
    {
        NPCWeapon w;
        w.Name = QString::fromUtf8(name);
        w.BaseName = w.Name;
        w.Category = QString::fromUtf8(type);
        w.Damage = QStringLiteral("1d6");
        CurrentNPC.WeaponItems.push_back(w);
    }
    // Each pattern is a colon-separated list of groups or weapon names that makes one attack
    // entry.
    static void format(const char* pattern) { CurrentNPC.Formats.push_back({QString::fromUtf8(pattern), QString(), QString()}); }

    vbs::Engine engine;
    ConfigRecord savedConfig;
    QStringList encounterStore;
};

} // namespace

TEST_F(WriterLaterSections, SpecialAttacks)
{
    // With a die as the unit, the entry is "+3d6"; with "day" it is "n/day"; "D6" is lower-cased
    // to "2/d6"; zero uses shows the name alone.
    attack("Sneak Attack", 3, "d6");
    attack("Stunning Fist", 1, "day", "Stuns for <AbilityArg1> rounds; <AbilityArg1> max. ");
    attack("Breath", 2, "D6");
    attack("Rage", 0, "");
    attack("turn undead", 3, "day");
    attack("Smite Evil", 1, "day");
    // An attack with an empty name is left out of every text, even with uses and a description.
    attack("", 9, "day", "never shown");
    clsCreature& record = merge();
    EXPECT_EQ(record.special_attacks,
              "sneak attack +3d6, stunning fist 1/day, breath 2/d6, rage, turn undead 3/day, smite evil 1/day");
    // NPCSA differs from special_attacks only in joining the last item with "and".
    EXPECT_EQ(record.NPCSA, "sneak attack +3d6, stunning fist 1/day, breath 2/d6, rage, turn undead 3/day and smite evil 1/day");
    // Turn undead and smite evil are also written into Feats_DMGenie, turn undead under the name
    // "Turn or Rebuke Undead".
    EXPECT_EQ(record.Feats_DMGenie, "Turn or Rebuke Undead, Smite Evil");
    // Every <AbilityArg1> in the description is replaced by the use count 1, and the text ends
    // with "<br>".
    EXPECT_TRUE(record.SBInfo.endsWith("Stuns for 1 rounds; 1 max. <br>")) << qPrintable(record.SBInfo);

    // A racial text without attacks loses its last character only.
    CurrentNPC.SpecialAttacks.clear();
    CurrentNPC.RacialSA = QStringLiteral("Poison, ");
    // The expected "poison" is lower-cased and has lost both the trailing comma and the space.
    EXPECT_EQ(merge().special_attacks, "poison");
    CurrentNPC.RacialSA = QStringLiteral("  ");
    // A blank racial text passes into NPCSA unchanged.
    EXPECT_EQ(merge().NPCSA, "  ");
}

TEST_F(WriterLaterSections, SpecialQualities)
{
    // Senses take the vision amount with " ft."; immunities of either case merge into one "to ..."
    // list; damage reduction is written amount/name; resistance is name then amount; only the
    // first spell resistance, 15, is kept.
    quality("Darkvision", "vision", "60");
    quality("fire", "immunity", "");
    quality("cold", "Immunity", "");
    quality("magic", "damage reduction", "5");
    quality("silver", "damage reduction", "10");
    quality("fire", "resistance", "10");
    quality("cold", "resistance", "5");
    quality("SR", "spell resistance", "15");
    quality("SR", "spell resistance", "20");
    quality("Stonecunning", "racial", "");
    quality("Evasion", "class", "0");
    // Trap sense is listed in parentheses after evasion, its amount given a "+".
    quality("Trap Sense", "class", "1", "", "evasion");
    quality("Fast Healing", "class", "5", "Heals <QualityArg> a round.");
    // The vision entry with a blank name is not shown even though it has a range of 30.
    CurrentNPC.Vision = {{QStringLiteral("Low-Light"), 0, QString()}, {QStringLiteral(" "), 30, QString()}};
    clsCreature& record = merge();
    EXPECT_EQ(record.NPCSenses, "darkvision 60 ft. and low-light");
    EXPECT_EQ(record.NPCImmune, "to fire and cold");
    EXPECT_EQ(record.DRLine, "5/magic and 10/silver");
    EXPECT_EQ(record.NPCResist, "fire 10 and cold 5");
    EXPECT_EQ(record.SRLine, "15");
    EXPECT_EQ(record.special_qualities,
              "darkvision 60 ft. and low-light, immunity to fire and cold, resistance fire 10 and cold 5, "
              "damage reduction 5/magic and 10/silver, spell resistance 15, stonecunning, evasion (trap sense +1), "
              "fast healing +5");
    EXPECT_TRUE(record.NPCSQ.endsWith("evasion (trap sense +1) and fast healing +5")) << qPrintable(record.NPCSQ);
    // Element 10 is Evasion; its amount "0" is emptied in CurrentNPC itself, not only in the
    // output.
    EXPECT_EQ(CurrentNPC.SpecialQualities[10].Value, "") << "an amount of 0 is cleared";
    // <QualityArg> becomes the amount written with a sign, "+5".
    EXPECT_TRUE(record.SBInfo.endsWith("Heals +5 a round.<br>")) << qPrintable(record.SBInfo);

    // Extra senses join a senses list; without one they are not shown.
    CurrentNPC.ExtraLines.Senses = QStringLiteral("scent");
    // Adding the extra sense turns the join before low-light into a comma and puts "and scent"
    // last.
    EXPECT_EQ(merge().NPCSenses, "darkvision 60 ft., low-light and scent");
    CurrentNPC.SpecialQualities.clear();
    CurrentNPC.Vision.clear();
    CurrentNPC.RacialSQ = QStringLiteral("racial text");
    clsCreature& bare = merge();
    // Although ExtraLines.Senses still holds "scent", no senses are written once the qualities and
    // vision are gone.
    EXPECT_EQ(bare.NPCSenses, "");
    EXPECT_EQ(bare.special_qualities, "");
    // The racial text alone reaches NPCSQ but not special_qualities.
    EXPECT_EQ(bare.NPCSQ, "racial text");

    // Everything is lower-cased but a tag that the display replaces as written.
    quality("+4 dodge bonus to AC against Giants", "racial", "");
    quality("Wild Shape (Huge)", "class", "");
    quality("Fast Healing <%E_BL_L%>", "class", "");
    EXPECT_EQ(merge().NPCSQ, "+4 dodge bonus to ac against giants, wild shape (huge) and fast healing <%E_BL_L%>");
}

TEST_F(WriterLaterSections, SingleAttacksAndGroups)
{
    // The reset's empty weapon record gives no attack.
    CurrentNPC.WeaponItems.resize(1);
    format(":melee:");
    EXPECT_EQ(merge().attack, "");

    CurrentNPC.WeaponItems.clear();
    weapon("Longsword", "one handed melee");
    weapon("Short Sword", "light melee");
    weapon("Greataxe", "two handed melee");
    weapon("Longbow", "ranged");
    weapon("Sling", "Ranged");
    weapon("Claw", "Primary Melee Natural");
    weapon("Unarmed Strike", "unarmed"); // no group: only an entry naming it
    CurrentNPC.Formats.clear();
    // In the expectations, the first pattern's entry fills Melee and the second fills Ranged,
    // while attack joins every weapon, unarmed strike included.
    format(":melee:");
    format(":melee:ranged:");
    format(":Blank:");
    format(":claw:");
    clsCreature& record = merge();
    EXPECT_EQ(record.attack, "Longsword or Short Sword or Greataxe or Longbow or Sling or Claw or Unarmed Strike");
    EXPECT_EQ(record.Melee, "Longsword or Short Sword or Greataxe or Claw");
    // In the second entry the melee part is lower-cased and has no claw, joined to the ranged part
    // by "and".
    EXPECT_EQ(record.Ranged, "longsword or short sword or greataxe and Longbow or Sling");

    // Two-weapon fighting pairs the one-handed and the light weapon.
    CurrentNPC.TwoWeaponFighting = QStringLiteral("Yes");
    clsCreature& paired = merge();
    // The one-handed and light weapons join into one "and" option, and the greataxe moves ahead of
    // them.
    EXPECT_EQ(paired.Melee, "Greataxe or Longsword and Short Sword or Claw");

    // Three one-handed weapons make no pair: the first two stand alone.
    CurrentNPC.WeaponItems.clear();
    weapon("Longsword", "one handed melee");
    weapon("Battleaxe", "one handed melee");
    weapon("Morningstar", "one handed melee");
    CurrentNPC.Formats.clear();
    format(":melee:");
    format(":melee:ranged:");
    clsCreature& three = merge();
    // With no pairing possible, the morningstar is dropped and only the first two remain.
    EXPECT_EQ(three.Melee, "Longsword or Battleaxe");
    EXPECT_EQ(three.Ranged, "") << "an entry with an empty group is left out";
}

TEST_F(WriterLaterSections, RangedWeaponEntries)
{
    weapon("Longbow", "ranged");
    weapon("Sling", "ranged");
    weapon("Dagger", "light melee");
    // A pattern naming a single weapon picks that weapon alone, whatever its category.
    format(":longbow:");
    format(":dagger:");
    clsCreature& record = merge();
    EXPECT_EQ(record.Ranged, "Longbow");
    EXPECT_EQ(record.Melee, "Dagger");
    // The detail text starts with the longbow's name and never mentions the other ranged weapon.
    EXPECT_TRUE(record.Ranged_Detail.startsWith("Longbow ")) << qPrintable(record.Ranged_Detail);
    EXPECT_FALSE(record.Ranged_Detail.contains("Sling")) << qPrintable(record.Ranged_Detail);
    EXPECT_EQ(CurrentNPC.Formats[0].Name, ":longbow:") << "the pattern is kept";
    // A second run finds the longbow by name again.
    EXPECT_EQ(merge().Ranged, "Longbow");
}

TEST_F(WriterLaterSections, SpaceAndReach)
{
    struct Case {
        const char* space;
        const char* spaceEntry;
    };
    // Space "5" writes no Space entry, other values get " ft.", and an empty space still gets "
    // ft."; Reach "5" writes no Reach entry and an empty ReachExt.
    const Case cases[] = {{"5", "(none)"}, {"10", "10 ft."}, {"2 1/2", "2 1/2 ft."}, {"", " ft."}};
    for (const Case& c : cases) {
        // The store is cleared each case so that an entry left by an earlier case can't show here.
        ResetTDS();
        CurrentNPC.Space = QString::fromUtf8(c.space);
        CurrentNPC.Reach = QStringLiteral("5");
        clsCreature& record = merge();
        EXPECT_EQ(detail("Space"), c.spaceEntry) << c.space;
        EXPECT_EQ(record.Space, QString::fromUtf8(c.space) + " ft.");
        EXPECT_EQ(detail("Reach"), "(none)");
        EXPECT_EQ(detail("ReachExt"), "");
    }
}

TEST_F(WriterLaterSections, Initiative)
{
    struct Case {
        const char* ability;
        vb::Integer dex;
        vb::Integer reflex;
        vb::Integer feat;
        const char* initiative;
        const char* shortForm;
        const char* encounter;
    };
    // Dex 14 gives +2 and Dex 16 with a feat gives +3+4 = +7 with both parts listed; for "Ref" the
    // expected -3 matches (5 - 10) / 2 rounded down on the Reflex value; a total of +0 lists no
    // parts; "None" ignores Dex 18.
    const Case cases[] = {
        {"Dex", 14, 0, 0, "+2 (+2 Dex)", "+2", "+2 Dex"},
        {"dexterity", 16, 0, 4, "+7 (+3 Dex, +4 Feat)", "+7", "+3 Dex, +4 Feat"},
        {"Ref", 14, 5, 0, "-3 (-3 Ref)", "-3", "-3 Ref"},
        {"Dex", 10, 0, 0, "+0", "+0", ""},
        {"None", 18, 0, 0, "+0", "+0", ""},
    };
    for (const Case& c : cases) {
        CurrentNPC.Options.InitiativeBonus = QString::fromUtf8(c.ability);
        CurrentNPC.Stats.Dex = c.dex;
        CurrentNPC.Saves.Reflex.Value = c.reflex;
        // Reset each case so that a feat entry from an earlier case is not counted again.
        CurrentNPC.InitiativeMods = {{0, QStringLiteral("Dex")}};
        if (c.feat != 0)
            CurrentNPC.InitiativeMods.push_back({c.feat, QStringLiteral("Feat")});
        clsCreature& record = merge();
        EXPECT_EQ(record.Initiative, c.initiative) << c.ability << c.dex;
        EXPECT_EQ(record.InitShort, c.shortForm) << c.ability;
        // The Initiative entry is expected to be the last one the run sends to the encounter
        // store.
        EXPECT_EQ(encounterStore.last(), QStringLiteral("Detail|Initiative|") + c.encounter) << c.ability;
    }
}

TEST_F(WriterLaterSections, Possessions)
{
    const auto item = [](const char* name, const char* type, const char* info = "") {
        CurrentNPC.Possessions.push_back({QString::fromUtf8(name), QString::fromUtf8(type), 1, QString::fromUtf8(info), QString()});
    };
    // Armour, weapons, potions and mundane items are listed in that type order, each name trimmed
    // and lower-cased; types match trimmed and in any case; a ring is not listed.
    item("Ring of Protection +1", "Ring", "Deflects blows.");
    item("longsword", "Weapons");
    item(" Chain Shirt ", " ARMOR ", "Light armour.");
    item("potion of cure light wounds", "Potions");
    item("  ", "Mundane", "  ");
    item("backpack", "Mundane");
    CurrentNPC.ExtraLines.Aura = QStringLiteral("faint good");
    clsCreature& record = merge();
    // The blank-named item is left out and the sentence ends with a full stop.
    EXPECT_EQ(record.NPCPossessions, "chain shirt, longsword, potion of cure light wounds, backpack.");
    EXPECT_TRUE(record.SBInfo.endsWith("<br>Possessions: chain shirt, longsword, potion of cure light wounds, backpack."))
        << qPrintable(record.SBInfo);
    // Info texts, the unlisted ring's included, join with "<br><br>"; the blank info is skipped.
    EXPECT_EQ(record.NPCPossessionsInfo, "Deflects blows.<br><br>Light armour.");
    EXPECT_EQ(record.Aura, "faint good");

    // Every element is listed in array order, a second of the same kind too.
    item("Potion of Cure Light Wounds", "potions");
    item("Backpack", "Mundane");
    // The new items fall into their type groups, so each copy follows the earlier one of its kind.
    EXPECT_EQ(merge().NPCPossessions,
              "chain shirt, longsword, potion of cure light wounds, potion of cure light wounds, backpack, backpack.");

    // Only unlisted types: no sentence and no info.
    CurrentNPC.Possessions.clear();
    item("Ring of Protection +1", "Ring", "Deflects blows.");
    clsCreature& ring = merge();
    // Without a listed item neither the sentence nor the info is written, though the ring has
    // info.
    EXPECT_EQ(ring.NPCPossessions, "");
    EXPECT_EQ(ring.NPCPossessionsInfo, "");
    EXPECT_FALSE(ring.SBInfo.contains("Possessions"));
}

TEST_F(WriterLaterSections, WholeRunOfAFighterCleric)
{
    CurrentNPC.Stats.Con = 14;
    CurrentNPC.Stats.Dex = 14;
    CurrentNPC.Deity = QStringLiteral("D");
    ClassSlot& fighter = CurrentNPC.ClassSlots[0];
    fighter = {QStringLiteral("Fighter"), QStringLiteral("F"), QStringLiteral("5d10")};
    fighter.ClassLevel = 5;
    fighter.HitPoints = 30;
    ClassSlot& cleric = CurrentNPC.ClassSlots[1];
    cleric = {QStringLiteral("Cleric"), QStringLiteral("C"), QStringLiteral("3d8")};
    cleric.ClassLevel = 3;
    cleric.HitPoints = 15;
    cleric.CasterType = QStringLiteral("Divine");
    // The three items' numbers add 2+3+4+1 to base 10 for AC 20; touch is 10+2 = 12 and
    // flat-footed 20-2 = 18, with only the dex and natural parts listed.
    CurrentNPC.ArmorItems = {{QStringLiteral("dex"), 0, 2, QString(), QStringLiteral("Stat")},
                             {QStringLiteral("natural"), 0, 3},
                             {QStringLiteral("armor"), 4, 1, QString(), QString(), QStringLiteral("chain shirt")}};
    CurrentNPC.Options.InitiativeBonus = QStringLiteral("Dex");
    clsCreature& record = merge();
    // Con 14 adds +2 per die: 5×2 = +10 and 3×2 = +6, so HP is 30+15+10+6 = 61.
    EXPECT_EQ(record.hit_dice, "5d10+10 plus 3d8+6  (HP 61)");
    EXPECT_EQ(record.armor_class, "20 (+2 dex, +3 natural), touch 12, flat-footed 18");
    EXPECT_EQ(record.Initiative, "+2 (+2 Dex)");
}

TEST_F(WriterLaterSections, SpontaneousCaster)
{
    CurrentNPC.BAB = 2;
    CurrentNPC.Stats = {10, 10, 0, 14, 10, 10, 16};
    // Class level 4 times CasterLevelMod 1 gives CL 4; melee touch equals BAB 2 here and ranged
    // touch adds 2 more.
    ClassSlot& sorcerer = caster("Sorcerer", "Internal", "cha", 4);
    sorcerer.SpellSlots[0].KnownTotal = 6;
    sorcerer.SpellSlots[1].KnownTotal = 6;
    sorcerer.SpellSlots[0].PerDayTotal = 6;
    sorcerer.SpellSlots[0].NewPerDay = 0;
    sorcerer.SpellSlots[1].PerDayTotal = 6;
    sorcerer.SpellSlots[1].AbilityBonus = 1;
    sorcerer.SpellSlots[1].NewPerDay = 0;
    spell(sorcerer, "Detect Magic", 0, 1);
    spell(sorcerer, "Light", 0, 2);
    spell(sorcerer, "Magic Missile", 1, 1);
    spell(sorcerer, "Shield", 1, 0);
    clsCreature& record = merge();
    // Levels are written high to low, the first at 6+1 = 7 per day from the ability bonus; a spell
    // never taken is left out, one taken twice is shown once, and the last line ends in a bare
    // "\r".
    EXPECT_EQ(record.NPCSpells, "<b>Sorcerer Spells learned</b> (CL 4, +2 melee touch, +4 ranged touch) " + CrLf
                                    + "1st (7/day)--<i>magic missile</i>" + CrLf + "0 (6/day)--<i>detect magic</i>, <i>light</i>\r");
    // The old-style text lists known spells low to high and gives the per-day counts as "6/7".
    EXPECT_EQ(record.NPCSpells_Old, "<b>Sorcerer spells known</b> (6/7): 0--<i>detect magic</i>, <i>light</i>; 1st--<i>magic missile</i>");
    // A Small caster touches and aims one better.
    CurrentNPC.SizeModifier = 1;
    EXPECT_TRUE(merge().NPCSpells.startsWith("<b>Sorcerer Spells learned</b> (CL 4, +3 melee touch, +5 ranged touch) "));
    CurrentNPC.SizeModifier = 0;
    // The store entry drops the class name and the touch bonuses and shows each level's per-day as
    // total plus ability bonus.
    EXPECT_EQ(detail("SpellBlock"), "<b>Spells learned</b> (CL 4): [6+0/6+1] " + CrLf
                                        + "1st (7/day)--<i>magic missile</i>" + CrLf + "0 (6/day)--<i>detect magic</i>, <i>light</i>\r");

    // The short form: open spells per day of levels 1 and up; combat rites
    // show their per-day counts only; the bloodline raises the caster level.
    sorcerer.SpellDisplay = QStringLiteral("NONE");
    // NewPerDay starts at -1 from caster(); level 0 stays at 0, so the short form shows levels 1,
    // 2 and 4 only.
    sorcerer.SpellSlots[1].NewPerDay = 4;
    sorcerer.SpellSlots[2].NewPerDay = 3;
    sorcerer.SpellSlots[4].NewPerDay = 2;
    CurrentNPC.ClassSlots[9].ClassLevel = 2;
    clsCreature& shortForm = merge();
    // CL 6 is class level 4 plus the 2 of slot 9.
    EXPECT_EQ(shortForm.NPCSpells, "<b>Sorcerer Spells learned</b> (CL 6, +2 melee touch, +4 ranged touch) 1st-4, 2nd-3, 4th-2");
    EXPECT_EQ(shortForm.NPCSpells_Old, "<b>Sorcerer spells known</b> (4/3/2): ");
    sorcerer.SpellDisplay.clear();
    sorcerer.SpellListName = QStringLiteral(" CombatRites ");
    // The list name matches though padded with spaces, and only the per-day counts 6/7 are shown.
    EXPECT_EQ(merge().NPCSpells, "<b>Combat Rites per day: </b>6/7");

    // A second casting class follows after "<br>" in both texts and the entry.
    sorcerer.SpellListName = QStringLiteral("Sorcerer");
    // Slot 9 goes back to 0 so the copy in slot 1 starts at CL 4 again.
    CurrentNPC.ClassSlots[9].ClassLevel = 0;
    CurrentNPC.ClassSlots[1] = sorcerer;
    CurrentNPC.ClassSlots[1].ClassName = QStringLiteral("Bard");
    CurrentNPC.ClassSlots[1].SpellKeyWord = QStringLiteral(" Songs");
    ResetTDS();
    clsCreature& two = merge();
    EXPECT_TRUE(two.NPCSpells.contains("\r<br><b>Bard songs</b> (CL 4, ")) << qPrintable(two.NPCSpells);
    EXPECT_TRUE(two.NPCSpells_Old.contains("<br><b>Bard spells known</b> (6/7): 0--")) << qPrintable(two.NPCSpells_Old);
    // The keyword keeps its leading space in the store entry, which has no class name.
    EXPECT_TRUE(detail("SpellBlock").contains("\r<br><b> songs</b> (CL 4): [6+0/6+1] ")) << qPrintable(detail("SpellBlock"));
}

// Known and prepared spells, domain spells and the spellbook: every name in
// lower case, a domain mark with it.
TEST_F(WriterLaterSections, SpellNamesInLowerCase)
{
    const struct {
        const char* source;
        const char* third; // the third spell: known, a domain spell, one in the book only
        const char* shown;
        const QString clsCreature::*field;
    } cases[] = {
        {"Internal", "Summon Monster IX", "<i>summon monster ix</i>", &clsCreature::NPCSpells},
        {"Deity", "Summon Nature's Ally IV [D]", "<i>summon nature's ally iv<sup>d</sup></i>", &clsCreature::NPCSpells},
        {"SpellBook", "Summon Monster VI", "<i>summon monster vi</i>", &clsCreature::SpellBook},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        CurrentNPC.Stats = {10, 10, 0, 10, 18, 10, 10};
        ClassSlot& own = caster("Caster", c.source, "int", 7);
        // Level 3 gets four per day and four known, so all three spells fit.
        own.SpellSlots[3].PerDayTotal = own.SpellSlots[3].KnownTotal = 4;
        // caster() reuses slot 0 on each pass, so the previous case's spells are dropped here.
        own.Spells.clear();
        spell(own, "Summon Monster III", 3, 1, 1, 1);
        spell(own, "Lightning Bolt", 3, 1, 1, 1);
        // The third spell is never prepared, so with the spellbook source it appears only in the
        // SpellBook text.
        spell(own, c.third, 3, 1, 1, 0);
        ResetTDS();
        const clsCreature& record = merge();
        EXPECT_TRUE(record.NPCSpells.contains("--<i>summon monster iii</i>, <i>lightning bolt</i>")) << qPrintable(record.NPCSpells);
        // The expected names lower-case the roman numerals too, and "[D]" becomes a superscript
        // "d".
        EXPECT_TRUE((record.*c.field).contains(QLatin1String(c.shown))) << qPrintable(record.*c.field);
    }
}

// Nothing castable: the header line over an empty level text, the old-style
// text without spells and the store part are written all the same; combat
// rites show their per-day counts.
TEST_F(WriterLaterSections, ACasterWithNoSpellItCanCast)
{
    CurrentNPC.Stats = {10, 10, 0, 10, 10, 10, 9};
    ClassSlot& sorcerer = caster("Sorcerer", "Internal", "cha", 4);
    sorcerer.SpellSlots[0].PerDayTotal = 6;
    sorcerer.SpellSlots[1].PerDayTotal = 6;
    sorcerer.SpellSlots[1].NewPerDay = 0;
    sorcerer.SpellInfoLine = QStringLiteral("Bloodline: none.");
    spell(sorcerer, "Detect Magic", 0, 1);
    spell(sorcerer, "Magic Missile", 1, 1);
    clsCreature& record = merge(); // Charisma 9
    // Charisma 9 leaves no castable level, so two line breaks come before the info line.
    EXPECT_EQ(record.NPCSpells, "<b>Sorcerer Spells learned</b> (CL 4, +0 melee touch, +0 ranged touch) " + CrLf + CrLf
                                    + "Bloodline: none.");
    EXPECT_EQ(record.NPCSpells_Old, "<b>Sorcerer spells known</b> (6/6): ");
    EXPECT_EQ(detail("SpellBlock"), "<b>Spells learned</b> (CL 4): [] " + CrLf);

    sorcerer.SpellListName = QStringLiteral("CombatRites");
    ResetTDS();
    // The info line follows the counts after one line break.
    EXPECT_EQ(merge().NPCSpells, "<b>Combat Rites per day: </b>6/6" + CrLf + "Bloodline: none.");
}

TEST_F(WriterLaterSections, DeityCaster)
{
    CurrentNPC.Stats = {12, 10, 0, 10, 10, 15, 10};
    CurrentNPC.Deity = QStringLiteral("Sunlord");
    ClassSlot& cleric = caster("Cleric", "Deity", "wis", 1);
    cleric.Domains = QStringLiteral(":Good:Healing:");
    cleric.SpellSlots[0].KnownTotal = 3;
    cleric.SpellSlots[1].KnownTotal = 1;
    // Level 1 shows "2+1" in the store entry, which matches KnownTotal 1 plus DomainTotal 1, plus
    // the ability bonus.
    cleric.SpellSlots[1].AbilityBonus = 1;
    cleric.SpellSlots[1].DomainTotal = 1;
    spell(cleric, "Guidance", 0, 1);
    spell(cleric, "Light", 0, 2);
    spell(cleric, "Bless", 1, 1);
    spell(cleric, "Bane", 1, 0);
    clsCreature& record = merge();
    // A prepared caster's levels have no "(n/day)" part, and a spell never taken, like Bane, is
    // left out.
    const QString slotText = "<b>Cleric spells prepared</b> (CL 1, +1 melee touch, +0 ranged touch) " + CrLf + "1st--<i>bless</i>"
        + CrLf + "0--<i>guidance</i>, <i>light</i>\r";
    EXPECT_EQ(record.NPCSpells, slotText + "<br><b>D</b> Domain Spell. Domains: Good, Healing");
    // The old-style text lists prepared spells before known ones, and only its closing note names
    // the deity.
    EXPECT_EQ(record.NPCSpells_Old, "<b>Cleric spells prepared</b> (3/3): 0--<i>guidance</i>, <i>light</i>, 1st--<i>bless</i>" + CrLf
                                        + "<b>Cleric spells known</b> (3/3): 0--<i>guidance</i>, <i>light</i>; 1st--<i>bless</i>"
                                        + "<br>D: Domain Spell. Deity: Sunlord. Domains: Good, Healing");
    // The colon-delimited domains become "Good, Healing" and one "Domain" feat each.
    EXPECT_EQ(record.Feats_DMGenie, "Domain Good, Domain Healing");
    EXPECT_TRUE(detail("SpellBlock").startsWith("<b>Spells prepared</b> (CL 1): [3+0/2+1] \r\n")) << qPrintable(detail("SpellBlock"));
    EXPECT_TRUE(detail("SpellBlock").endsWith("\r<br><b>D</b> Domain Spell. Domains: Good, Healing")) << qPrintable(detail("SpellBlock"));

    // A domain spell's mark is lower-cased with its name.
    spell(cleric, "Sanctuary [D]", 1, 1);
    const QString marked = merge().NPCSpells;
    EXPECT_TRUE(marked.contains("1st--<i>bless</i>, <i>sanctuary<sup>d</sup></i>" + CrLf)) << qPrintable(marked);

    // Wisdom 9: nothing castable, nothing written, not even the domains.
    CurrentNPC.Stats.Wis = 9;
    clsCreature& none = merge();
    EXPECT_EQ(none.NPCSpells, "");
    // The domain feats are missing too, so they come from the spell section only when something
    // can be cast.
    EXPECT_EQ(none.Feats_DMGenie, "");
}
