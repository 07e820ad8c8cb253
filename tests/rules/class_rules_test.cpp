// Class rules a game master checks beyond the numbers of the class tables:
// the alignment list's preset and the bundled alignment rules, refused classes,
// granted feats and racial traits that show in the numbers.
#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "spells/spell_tables.h"
#include "tests/rules/class_rows_window.h"

#include <QRegularExpression>

namespace {

// Fixture that reads back what the last "Generate NPC" press built: the creature record at the
// current index, the feat list and numbers parsed out of the stat block.
struct ClassDetails : ClassRowsWindow {
    // Dereferences CreatureRecord(CreatureIndex) without a check, so call it only after a run that
    // built a creature.
    static const clsCreature& record() { return *CreatureRecord(CreatureIndex); }
    // Matches on FeatName alone, so any Weapon Focus counts whatever weapon its detail names.
    static bool hasFeat(const QString& name)
    {
        return std::any_of(CurrentNPC.Feats.begin(), CurrentNPC.Feats.end(),
                           [&](const NPCFeat& feat) { return feat.FeatName == name; });
    }
    // Integer division gives the usual ability modifier for positive scores: 9 gives 4 - 5 = -1,
    // 14 gives 7 - 5 = 2, 10 gives 0.
    static int modifier(int score) { return score / 2 - 5; }
    // The special quality's number in the block: "bardic knowledge +7" gives 7.
    int qualityNumber(const QString& quality) const
    {
        // The quality text goes into the pattern as it stands, followed by a space and a signed
        // integer; only the first match in the block counts, so "trap sense +2" gives 2.
        const QRegularExpressionMatch found =
            QRegularExpression(quality + QStringLiteral(" ([+-]?\\d+)")).match(block());
        // The expectation does not stop the test, so a missing quality is reported and the empty
        // capture then converts to 0.
        EXPECT_TRUE(found.hasMatch()) << quality.toStdString() << " in\n" << block().toStdString();
        return found.captured(1).toInt();
    }
};

} // namespace

// The alignment list follows the last chosen class's alignment tag, and a later generate with an
// explicit choice leaves the user's choice in the list.
TEST_F(ClassDetails, ChoosingAClassPresetsTheAlignmentListAndTheListStaysTheUsers)
{
    choose("cboClassSelection", 0, QStringLiteral("Paladin"));
    EXPECT_EQ(combo("cboAlignment").Text(), u"Lawful Good");
    choose("cboClassSelection", 0, QStringLiteral("Monk"));
    EXPECT_EQ(combo("cboAlignment").Text(), u"Any Lawful");
    // Fighter carries no tag, so the Monk's "Any Lawful" stays in the list.
    choose("cboClassSelection", 0, QStringLiteral("Fighter")); // no alignment tag: no preset
    EXPECT_EQ(combo("cboAlignment").Text(), u"Any Lawful");

    // generateRows sets the class rows before the alignment, so the class's preset is overwritten
    // by the requested "Chaotic Good" for each of the three seeds.
    for (unsigned seed = 2; seed < 5; ++seed) {
        generateRows(QStringLiteral("Human"), "Fighter 3", seed, QStringLiteral("Chaotic Good"));
        expectCleanRun("fighter");
        EXPECT_EQ(CurrentNPC.Alignment, u"CG");
        EXPECT_EQ(combo("cboAlignment").Text(), u"Chaotic Good");
        EXPECT_EQ(notice(), "");
    }
}

// Each case asks for an alignment the classes forbid and expects the nearest allowed one, together
// with a notice that names the classes and both alignments.
TEST_F(ClassDetails, TheBundledClassesKeepTheirAlignmentRulesWhateverTheList)
{
    const struct {
        const char* rows;
        const char* chosen;
        const char* alignment; // the nearest that the classes allow
        const char* notice;
        const char* shown; // in the block
    } cases[] = {
        {"Paladin 5", "Chaotic Evil", "LG", "Paladin: alignment LG in place of CE", ""},
        {"Monk 4", "Chaotic Good", "LG", "Monk: alignment LG in place of CG", ""},
        {"Druid 4, Bard 2", "Lawful Good", "NG", "Druid/Bard: alignment NG in place of LG", ""},
        // The monk's rule holds before the cleric of the first row is built.
        {"Cleric 3, Monk 2", "Chaotic Neutral", "LN", "Monk: alignment LN in place of CN", "aura of law"},
        {"Monk 4", "Any Lawful", "", "", ""},
    };
    // Every case runs on seed 3 with a Human.
    for (const auto& c : cases) {
        generateRows(QStringLiteral("Human"), c.rows, 3, QString::fromLatin1(c.chosen));
        expectCleanRun(c.rows);
        // An empty expected alignment skips the check: "Any Lawful" for a Monk may settle on any
        // lawful result.
        if (*c.alignment)
            EXPECT_EQ(CurrentNPC.Alignment, QString::fromLatin1(c.alignment)) << c.rows;
        // Expects no notice at all when the chosen list already fits the class.
        EXPECT_EQ(notice(), QString::fromLatin1(c.notice)) << c.rows;
        // RulesFaults rechecks the finished character against the race and rows, apart from the
        // generator's own checks.
        RulesCase built{QStringLiteral("Human"), classList(c.rows)};
        EXPECT_TRUE(RulesFaults(built).isEmpty()) << c.rows << ": " << RulesFaults(built).join(u'|').toStdString();
        // For "Cleric 3, Monk 2" the block must show the cleric's aura of law, which fits the LN
        // result.
        EXPECT_TRUE(block().contains(QLatin1String(c.shown))) << c.rows << "\n" << block().toStdString();
    }
}

// Two classes whose rules leave no common alignment: the earlier row's rule keeps CN, and the
// later class only reports the conflict.
TEST_F(ClassDetails, AClassRuleNoAlignmentLeftFitsIsToldAndTheEarlierRuleStands)
{
    generateRows(QStringLiteral("Human"), "Barbarian 3, Monk 3", 3, QStringLiteral("Chaotic Neutral"));
    expectCleanRun("barbarian and monk");
    // The class line keeps the row order, Barbarian before Monk.
    EXPECT_EQ(record().NPCClass, u"Barbarian 3/Monk 3");
    EXPECT_EQ(CurrentNPC.Alignment, u"CN");
    EXPECT_EQ(notice(), u"Monk: no alignment fits both Monk and Barbarian");
}

// The first run leaves a block in view, so the second run can show that a refused build clears it.
TEST_F(ClassDetails, NothingIsBuiltWithoutClassLevelsOrHitDice)
{
    generateRows(QStringLiteral("Human"), "Fighter 1", 1);
    // With this box checked, the second run builds nothing even though class and prestige rows are
    // filled.
    box("CheckNoClass").setValue(forms::CheckBox::Checked);
    generateRows(QStringLiteral("Human"), "Fighter 1, Ashen Scholar 3", 2);
    EXPECT_EQ(notice(), u"Nothing to build: no class levels or hit dice") << "the run's last notice shows";
    EXPECT_EQ(block(), "") << "no earlier block stays in view";
    // generateRows cleared the prompts before pressing, so an empty list means the refusal raised
    // no message box.
    EXPECT_TRUE(boxes.prompts.isEmpty());
}

// The War domain gives Weapon Focus with the deity's weapon: in hand with its
// +1 where the hands are free, and all the same where a fighter's weapon
// feats have filled them.
TEST_F(ClassDetails, TheWarDomainsWeaponFocusCountsInTheAttack)
{
    // carried tells whether the deity's weapon must be in the gear: yes for a lone cleric, no
    // where a fighter's feats have chosen the weapons.
    const struct {
        const char* rows;
        unsigned seed;
        bool carried;
    } cases[] = {{"Cleric 1", 1, true}, {"Cleric 1", 2, true}, {"Fighter 4, Cleric 4", 32, false}, {"Fighter 4, Cleric 4", 36, false}};
    // The domain box is set once; generateRows never resets it, so War applies to every case.
    choose("cboDomainSelection", 0, QStringLiteral("War"));
    for (const auto& c : cases) {
        const std::string what = c.rows + std::string(" seed ") + std::to_string(c.seed);
        generateRows(QStringLiteral("Human"), c.rows, c.seed);
        expectCleanRun(what);
        // Heavy Mace stands in when the character has no deity weapon.
        const QString weapon = CurrentNPC.DeityWeapon.isEmpty() ? QStringLiteral("Heavy Mace") : CurrentNPC.DeityWeapon;
        EXPECT_TRUE(std::any_of(CurrentNPC.Feats.begin(), CurrentNPC.Feats.end(), [&](const NPCFeat& feat) {
            return feat.FeatName == u"Weapon Focus" && feat.FeatDetail == weapon;
        })) << what << "\n" << block().toStdString();
        // Every carried copy with that exact base name must show the +1 from Weapon Focus.
        bool carried = false;
        for (const NPCWeapon& held : CurrentNPC.WeaponItems) {
            if (held.BaseName == weapon) {
                carried = true;
                EXPECT_EQ(held.AttackBonus, 1) << what;
            }
        }
        EXPECT_EQ(carried, c.carried) << what << "\n" << block().toStdString();
        // The same independent rules check as above, on the rows of this case.
        const QStringList faults = RulesFaults({QStringLiteral("Human"), classList(c.rows)});
        EXPECT_TRUE(faults.isEmpty()) << what << ": " << faults.join(u'|').toStdString();
    }
}

// Checks racial and class bonuses where they land in the numbers: skill bonuses, languages and the
// bardic knowledge total.
TEST_F(ClassDetails, RacialAndClassTraitsShowInTheNumbers)
{
    // A dwarf's crafts of stone and metal, a druid's Druidic, a bard's bardic
    // knowledge of level and Intelligence.
    int stoneCrafts = 0;
    // Six seeds give the dwarf several chances to take up a metal craft; the count only has to
    // reach one overall.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // Profession is set before each run, since generateRows does not touch it.
        choose("cboProfession", -1, QStringLiteral("Blacksmith"));
        generateRows(QStringLiteral("Dwarf"), "Fighter 4", seed);
        for (const NPCSkill& skill : CurrentNPC.Skills) {
            // startsWith also catches craft names that carry extra text after the parenthesis.
            if (skill.SkillName.startsWith(u"Craft (Weaponsmithing)") || skill.SkillName.startsWith(u"Craft (Armorsmithing)")) {
                EXPECT_EQ(skill.RaceBonus, 2) << skill.SkillName.toStdString();
                ++stoneCrafts;
            }
        }
    }
    EXPECT_GT(stoneCrafts, 0) << "no dwarf took up a craft of metal";

    // Druidic must appear in a first-level druid's languages.
    generateRows(QStringLiteral("Human"), "Druid 1", 1);
    EXPECT_TRUE(CurrentNPC.Languages.contains(u"Druidic")) << CurrentNPC.Languages.toStdString();

    for (unsigned seed : {1u, 2u, 3u}) {
        generateRows(QStringLiteral("Half-Elf"), "Bard 7", seed);
        int history = 0;
        for (const NPCSkill& skill : CurrentNPC.Skills)
            history = skill.SkillName == u"Knowledge (History)" ? skill.Ranks : history;
        // Example: Intelligence 14 gives +2, and 5 ranks add 2, so 7 + 2 + 2 = 11.
        EXPECT_EQ(qualityNumber(QStringLiteral("bardic knowledge")), 7 + modifier(CurrentNPC.Stats.Int) + (history >= 5 ? 2 : 0));
    }
}

// A half-orc bard on the "Average" array has Intelligence 9: its bardic
// knowledge is the bard level less 1 (+2 with 5 ranks of Knowledge (History)),
// written "+0" at first level.
TEST_F(ClassDetails, BardicKnowledgeTakesOffALowIntelligence)
{
    // The array type is set once and stays for every level and seed.
    choose("cboArrayType", -1, QStringLiteral("Average"));
    for (const int level : {1, 5, 9}) {
        for (unsigned seed : {1u, 2u}) {
            const std::string rows = "Bard " + std::to_string(level);
            generateRows(QStringLiteral("Half-Orc"), rows, seed);
            expectCleanRun(rows);
            // ASSERT stops the test here, because every expected number below assumes the -1.
            ASSERT_EQ(modifier(CurrentNPC.Stats.Int), -1) << rows;
            int history = 0;
            for (const NPCSkill& skill : CurrentNPC.Skills)
                history = skill.SkillName == u"Knowledge (History)" ? skill.Ranks : history;
            // Level 1 with fewer than 5 ranks: 1 - 1 + 0 = 0, which the pattern reads from "+0";
            // level 9 with 5 ranks: 9 - 1 + 2 = 10.
            EXPECT_EQ(qualityNumber(QStringLiteral("bardic knowledge")), level - 1 + (history >= 5 ? 2 : 0)) << rows;
        }
    }
}

// A barbarian's and a rogue's uncanny dodge: from two classes it is improved
// uncanny dodge; their trap sense bonuses stack.
TEST_F(ClassDetails, UncannyDodgeAndTrapSenseFromTwoClasses)
{
    // Each row pairs the class mix with the dodge quality expected in the block and the trap sense
    // number.
    const struct {
        const char* rows;
        const char* shown; // the dodge quality of the block; empty: none
        int trapSense;
    } cases[] = {
        {"Rogue 3", "", 1},
        {"Barbarian 3", "uncanny dodge", 1},
        {"Barbarian 4, Rogue 3", "uncanny dodge", 2},
        {"Barbarian 2, Rogue 4", "improved uncanny dodge", 1},
        {"Rogue 4, Barbarian 2", "improved uncanny dodge", 1},
        {"Rogue 8", "improved uncanny dodge", 2},
        {"Barbarian 9, Rogue 6", "improved uncanny dodge", 5},
    };
    for (const auto& c : cases) {
        generateRows(QStringLiteral("Human"), c.rows, 5);
        expectCleanRun(c.rows);
        // Only the Special Qualities line is searched for the dodge, not the whole block.
        const QString qualities = line(QStringLiteral("Special Qualities:"));
        // "improved uncanny dodge" is tested first because its text also contains "uncanny dodge".
        const QString shown = qualities.contains(QLatin1String("improved uncanny dodge")) ? QStringLiteral("improved uncanny dodge")
                              : qualities.contains(QLatin1String("uncanny dodge"))        ? QStringLiteral("uncanny dodge")
                                                                                          : QString();
        EXPECT_EQ(shown, QLatin1String(c.shown)) << c.rows << ": " << qualities.toStdString();
        // The trap sense number is read from the whole block, e.g. 5 for "Barbarian 9, Rogue 6".
        EXPECT_EQ(qualityNumber(QStringLiteral("trap sense")), c.trapSense) << c.rows;
    }
}

// Works the DC out again for each saving-throw spell of three gnome bards and compares it with the
// DC the block prints.
TEST_F(ClassDetails, AGnomesIllusionsAreHarderToResist)
{
    // Every spell with a save shows its DC: 10, the spell level and the
    // Charisma modifier, one more for an illusion.
    int illusions = 0;
    for (unsigned seed : {1u, 2u, 3u}) {
        generateRows(QStringLiteral("Gnome"), "Bard 8", seed);
        // Such seeds are skipped, because Spell Focus would add its own bonus to some DCs.
        if (hasFeat(QStringLiteral("Spell Focus")))
            continue; // a school of its choice is harder to resist as well
        const int charisma = modifier(CurrentNPC.Stats.Cha);
        // A spell-level row starts with its level digit, then text without '-' up to "--", then
        // the comma-separated spells captured as group 2.
        const QRegularExpression levelLine(QStringLiteral("^(\\d)[^-]*--(.*)$"));
        // Captures the lowercase spell name before " (DC n"; spells printed without a DC do not
        // match and are skipped.
        const QRegularExpression spellDC(QStringLiteral("([a-z' ]+) \\(DC (\\d+)"));
        for (const QString& row : block().split(u'\n')) {
            const QRegularExpressionMatch level = levelLine.match(row);
            if (!level.hasMatch())
                continue;
            for (const QString& entry : level.captured(2).split(QStringLiteral(", "))) {
                const QRegularExpressionMatch spell = spellDC.match(entry);
                if (!spell.hasMatch())
                    continue;
                bool illusion = false;
                // Searches the whole spell table by name, ignoring case; a spell is an illusion
                // when its Descriptor is "I".
                for (const SpellTableEntry& known : SpellTable)
                    illusion = illusion || (known.SpellName.compare(spell.captured(1).trimmed(), Qt::CaseInsensitive) == 0 && known.Descriptor == u"I");
                illusions += illusion ? 1 : 0;
                // Example: level 2, Charisma modifier +3, an illusion: 10 + 2 + 3 + 1 = 16.
                EXPECT_EQ(spell.captured(2).toInt(), 10 + level.captured(1).toInt() + charisma + (illusion ? 1 : 0))
                    << entry.toStdString();
            }
        }
    }
    // At least one illusion across the three seeds, or the +1 was never put to the test.
    EXPECT_GT(illusions, 0) << "no gnome bard knew an illusion";
}

namespace {

// A class of the user's own with an alignment rule, written by the README's recipe.
struct LawfulDuelist : ClassDetails {
    // Both files are written before ClassDetails::SetUp runs, so they are in place when the base
    // setup starts.
    void SetUp() override
    {
        // The script calls KeepAlignmentWithin with the allowed set ":LG:LN:LE:", which the
        // generator enforces on the run.
        install.write(QStringLiteral("scriptInstall/duelist.vbs"),
                      {QStringLiteral("Sub DuelistSetup(slot, level)"),
                       QStringLiteral("    NPC.IncludeClass \"classbase.vbs\""),
                       QStringLiteral("    ClassBase slot, \"Dlt\", \"Duelist\", level, \"d10\", \"ref\""),
                       QStringLiteral("    NPC.IncludeClass \"alignments.vbs\""),
                       QStringLiteral("    KeepAlignmentWithin \"Duelist\", \":LG:LN:LE:\""),
                       QStringLiteral("End Sub"),
                       QStringLiteral("Sub DuelistLevelUp()"),
                       QStringLiteral("    ClassLevelNumbers \"Good\", \"ref\""),
                       QStringLiteral("    Designer.ClassSkills \"Duelist\", 4"),
                       QStringLiteral("    ClassFeats 0"),
                       QStringLiteral("End Sub"),
                       QStringLiteral("Function StatPriority()"),
                       QStringLiteral("    StatPriority = Array(\"Dex\", \"Int\", \"Con\", \"Str\", \"Cha\", \"Wis\")"),
                       QStringLiteral("End Function")});
        // The traits line adds Duelist as a class that runs duelist.vbs; its Alignment tag is the
        // "Any Lawful" preset checked below.
        install.write(QStringLiteral("scriptInstall/my_traits.txt"),
                      {QStringLiteral("Duelist,Class,duelist.vbs,,20,,[Alignment]:Any Lawful:[/Alignment]")});
        ClassDetails::SetUp();
    }
};

} // namespace

// A user's class gets the same treatment as the bundled ones: the list preset, the forced
// alignment and the notice.
TEST_F(LawfulDuelist, TheReadmeRecipeKeepsAClassOfTheUsersToItsAlignmentRule)
{
    choose("cboClassSelection", 0, QStringLiteral("Duelist"));
    EXPECT_EQ(combo("cboAlignment").Text(), u"Any Lawful");
    // "Chaotic Good" lies outside the script's lawful set, so the run must replace it.
    generateRows(QStringLiteral("Human"), "Duelist 2", 1, QStringLiteral("Chaotic Good"));
    expectCleanRun("duelist");
    EXPECT_EQ(CurrentNPC.Alignment, u"LG");
    EXPECT_EQ(notice(), u"Duelist: alignment LG in place of CG");
}
