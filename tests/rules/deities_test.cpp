// The bundled pantheon and the clerics who serve it: every deity's weapons,
// alignments and domains, a cleric's deity, weapon, alignment and domains, and
// the granted power of every bundled domain.
#include "platform/forms/label.h"
#include "scripting/trait_catalogue.h"
#include "designer/rule_lists.h"
#include "designer/skills/core_skills.h"
#include "startup/rule_tables/deities.h"
#include "startup/rule_tables/weapon_table.h"
#include "tests/rules/rules_window.h"
#include "tests/rules/seeded_random.h"

namespace {

using Deities = BundledRulesWindow;

QStringList colonList(const QString& text) { return text.split(u':', Qt::SkipEmptyParts); }

// Good, Evil, Law and Chaos go only to a cleric of that alignment: an
// abbreviation lawful or chaotic by its first letter, good or evil by its last.
bool clericMayTake(const QString& domain, const QString& alignment)
{
    const QString d = domain.toLower();
    const bool twoLetters = alignment.size() == 2;
    if (d == u"good")
        return twoLetters && alignment.back() == u'G';
    if (d == u"evil")
        return twoLetters && alignment.back() == u'E';
    if (d == u"law")
        return twoLetters && alignment.front() == u'L';
    if (d == u"chaos")
        return twoLetters && alignment.front() == u'C';
    return true;
}

QStringList bundledDomains()
{
    QStringList names;
    for (const TraitRecord& trait : Traits) {
        if (trait.Kind.compare(u"Domain", Qt::CaseInsensitive) == 0)
            names << trait.Name;
    }
    return names;
}

} // namespace

TEST_F(Deities, EveryDeityHasWeaponsAndDomainsForEveryAlignmentItAccepts)
{
    generate(QStringLiteral("Human"), QStringLiteral("Fighter"), 1); // loads the weapon table
    QStringList weapons;
    for (const WeaponRecord& weapon : WeaponData)
        weapons << weapon.LookupName.toLower();
    const QStringList domains = bundledDomains();
    ASSERT_GT(DeityTable.size(), 10u);
    for (const StringSextet& deity : DeityTable) {
        const std::string what = deity.Text1.toStdString();
        ASSERT_FALSE(colonList(deity.Text4).isEmpty()) << what;
        for (const QString& weapon : colonList(deity.Text4))
            EXPECT_TRUE(weapons.contains(weapon.toLower())) << what << ": " << weapon.toStdString();
        for (const QString& domain : colonList(deity.Text5))
            EXPECT_TRUE(domains.contains(domain)) << what << ": " << domain.toStdString();
        ASSERT_FALSE(colonList(deity.Text6).isEmpty()) << what;
        for (const QString& alignment : colonList(deity.Text6)) {
            int open = 0;
            for (const QString& domain : colonList(deity.Text5))
                open += clericMayTake(domain, alignment) ? 1 : 0;
            EXPECT_GE(open, 2) << what << " for a " << alignment.toStdString() << " cleric";
        }
    }
}

TEST_F(Deities, ClericsServeTheirDeityWithItsWeaponAlignmentAndDomains)
{
    for (const StringSextet& deity : DeityTable) {
        const std::string what = deity.Text1.toStdString();
        choose("cboAlignment", -1, QStringLiteral("Random"));
        choose("cboDeity", -1, deity.Text1);
        generate(QStringLiteral("Human"), QStringLiteral("Cleric"), 3);
        expectCleanRun(what);
        EXPECT_EQ(CurrentNPC.Deity, deity.Text1);
        EXPECT_TRUE(colonList(deity.Text6).contains(CurrentNPC.Alignment)) << what << ": "
                                                                          << CurrentNPC.Alignment.toStdString();
        EXPECT_TRUE(colonList(deity.Text4).contains(CurrentNPC.DeityWeapon))
            << what << ": " << CurrentNPC.DeityWeapon.toStdString();
        const QStringList held = colonList(CurrentNPC.ClassSlots[0].Domains);
        EXPECT_EQ(held.size(), 2) << what << ": " << CurrentNPC.ClassSlots[0].Domains.toStdString();
        for (const QString& domain : held) {
            EXPECT_TRUE(colonList(deity.Text5).contains(domain)) << what << ": " << domain.toStdString();
            EXPECT_TRUE(clericMayTake(domain, CurrentNPC.Alignment))
                << what << ": " << domain.toStdString() << " for " << CurrentNPC.Alignment.toStdString();
        }
    }
}

// Scripts cannot read "deity.txt": the list builder's lists of the deities
// that accept each alignment and of each deity's weapons say the same.
TEST_F(Deities, TheListBuilderKnowsTheDeitiesByAlignmentAndTheirWeapons)
{
    for (const QString alignment : {"LG", "NG", "CG", "LN", "N", "CN", "LE", "NE", "CE"}) {
        QStringList accepting;
        for (const StringSextet& deity : DeityTable) {
            if (colonList(deity.Text6).contains(alignment))
                accepting << deity.Text1;
        }
        EXPECT_EQ(colonList(GetList(QStringLiteral("Deities ") + alignment, QStringLiteral(":"))), accepting)
            << alignment.toStdString();
    }
    for (const StringSextet& deity : DeityTable)
        EXPECT_EQ(GetList(QStringLiteral("Weapons of ") + deity.Text1, QStringLiteral(":")), deity.Text4)
            << deity.Text1.toStdString();
}

// A template moves a cleric of Aurelian (LG, NG, LN) to an evil alignment:
// a deity that accepts it takes Aurelian's place, with its weapon and domains.
TEST_F(Deities, AClericWhoseAlignmentARuleMovedServesADeityThatAcceptsIt)
{
    choose("cboAlignment", -1, QStringLiteral("Lawful Good"));
    choose("cboDeity", -1, QStringLiteral("Aurelian"));
    choose("cboTemplate", -1, QStringLiteral("Fiendish"));
    for (const unsigned seed : {3u, 4u, 5u}) {
        const std::string what = "seed " + std::to_string(seed);
        randomness::setSource(std::make_unique<SeededRandom>(seed));
        generate(QStringLiteral("Human"), QStringLiteral("Cleric"), 4);
        expectCleanRun(what);
        EXPECT_EQ(CurrentNPC.Alignment, u"LE") << what;
        const auto deity = std::find_if(DeityTable.begin(), DeityTable.end(),
                                        [](const StringSextet& d) { return d.Text1 == CurrentNPC.Deity; });
        ASSERT_NE(deity, DeityTable.end()) << what << ": " << CurrentNPC.Deity.toStdString();
        EXPECT_TRUE(colonList(deity->Text6).contains(u"LE")) << what << ": " << CurrentNPC.Deity.toStdString();
        EXPECT_TRUE(colonList(deity->Text4).contains(CurrentNPC.DeityWeapon)) << what;
        for (const QString& domain : colonList(CurrentNPC.ClassSlots[0].Domains))
            EXPECT_TRUE(colonList(deity->Text5).contains(domain)) << what << ": " << domain.toStdString();
    }
    randomness::setSource(nullptr);
}

namespace {

// A deity of the user's own file, which the list builder's lists do not know.
struct OwnDeity : Deities {
    void addRules() override
    {
        Deities::addRules();
        install.write(QStringLiteral("scriptInstall/my_deity.txt"),
                      {QStringLiteral("Ulmar,\"Keeper of the forge\",Lesser,:Law:War:,:Warhammer:,:LG:LN:NG:")});
    }
};

} // namespace

TEST_F(OwnDeity, ADeityTheListsDoNotKnowStays)
{
    choose("cboAlignment", -1, QStringLiteral("Lawful Good"));
    choose("cboDeity", -1, QStringLiteral("Ulmar"));
    choose("cboTemplate", -1, QStringLiteral("Fiendish"));
    generate(QStringLiteral("Human"), QStringLiteral("Cleric"), 4);
    expectCleanRun("cleric of Ulmar");
    EXPECT_EQ(CurrentNPC.Alignment, u"LE");
    EXPECT_EQ(CurrentNPC.Deity, u"Ulmar");
    EXPECT_EQ(CurrentNPC.DeityWeapon, u"Warhammer");
}

TEST_F(Deities, EveryBundledDomainGivesItsPower)
{
    const struct {
        const char* domain;
        const char* shown; // in the block, lower case; empty when the power is class skills
        const char* classSkill;
    } cases[] = {
        {"Air", "turn earth/rebuke air", ""},
        {"Animal", "speak with animals", "Knowledge (Nature)"},
        {"Chaos", "cast chaos spells at +1 caster level", ""},
        {"Death", "death touch", ""},
        {"Destruction", "smite", ""},
        {"Earth", "turn air/rebuke earth", ""},
        {"Evil", "cast evil spells at +1 caster level", ""},
        {"Fire", "turn water/rebuke fire", ""},
        {"Good", "cast good spells at +1 caster level", ""},
        {"Healing", "cast healing spells at +1 caster level", ""},
        {"Knowledge", "cast divination spells at +1 caster level", "Knowledge (Local)"},
        {"Law", "cast law spells at +1 caster level", ""},
        {"Luck", "good fortune", ""},
        {"Magic", "as a wizard of level 2", ""},
        {"Plant", "rebuke plants", "Knowledge (Nature)"},
        {"Protection", "protective ward", ""},
        {"Strength", "feat of strength", ""},
        {"Sun", "greater turning", ""},
        {"Travel", "freedom of movement (5 rounds/day)", "Survival"},
        {"Trickery", "", "Bluff"},
        {"War", "weapon focus", ""},
        {"Water", "turn fire/rebuke water", ""},
    };
    QStringList covered;
    for (const auto& c : cases) {
        const std::string what = c.domain;
        covered << QString::fromLatin1(c.domain);
        choose("cboDomainSelection", 0, QString::fromLatin1(c.domain));
        generate(QStringLiteral("Human"), QStringLiteral("Cleric"), 5);
        expectCleanRun(what);
        EXPECT_TRUE(CurrentNPC.ClassSlots[0].Domains.contains(QStringLiteral(":%1:").arg(c.domain)))
            << what << ": " << CurrentNPC.ClassSlots[0].Domains.toStdString();
        EXPECT_TRUE(block().toLower().contains(QString::fromLatin1(c.shown))) << what << "\n"
                                                                             << block().toStdString();
        if (*c.classSkill)
            EXPECT_TRUE(IsCore(QString::fromLatin1(c.classSkill))) << what << ": " << c.classSkill;
    }
    for (const QString& domain : bundledDomains())
        EXPECT_TRUE(covered.contains(domain)) << "no case for " << domain.toStdString();
}

TEST_F(Deities, ChosenAlignmentDomainsHoldTheClericsAlignment)
{
    const struct {
        const char* first;
        const char* second;
        const char* letter;    // in the alignment
        const char* turning;   // in the block
        const char* notice;    // on the main window
    } cases[] = {
        {"War", "Good", "G", "turn undead", ""},
        {"Evil", "Luck", "E", "rebuke undead", ""},
        {"Law", "Chaos", "L", "", "Chaos domain left out: the cleric is L"},
        {"Chaos", "Good", "CG", "turn undead", ""},
    };
    choose("cboAlignment", -1, QStringLiteral("Random"));
    choose("cboDeity", -1, QStringLiteral("Random"));
    for (const auto& c : cases) {
        for (const unsigned seed : {11u, 75u, 76u}) {
            const std::string what = std::string(c.first) + "+" + c.second + " seed " + std::to_string(seed);
            randomness::setSource(std::make_unique<SeededRandom>(seed));
            choose("cboDomainSelection", 1, QStringLiteral("Deity")); // one domain never shows in both lists
            choose("cboDomainSelection", 0, QString::fromLatin1(c.first));
            choose("cboDomainSelection", 1, QString::fromLatin1(c.second));
            generate(QStringLiteral("Human"), QStringLiteral("Cleric"), 5);
            expectCleanRun(what);
            EXPECT_TRUE(CurrentNPC.Alignment.contains(QLatin1String(c.letter))) << what << ": " << CurrentNPC.Alignment.toStdString();
            EXPECT_TRUE(block().contains(QLatin1String(c.turning))) << what << "\n" << block().toStdString();
            const QStringList held = colonList(CurrentNPC.ClassSlots[0].Domains);
            EXPECT_TRUE(held.contains(QLatin1String(c.first))) << what;
            for (const QString& domain : held)
                EXPECT_TRUE(clericMayTake(domain, CurrentNPC.Alignment)) << what << ": " << domain.toStdString();
            const auto& notice = control<forms::Label>("QualityLabel");
            EXPECT_TRUE(notice.Visible() ? notice.Caption().contains(QLatin1String(c.notice)) : !*c.notice)
                << what << ": " << notice.Caption().toStdString();
        }
    }
    randomness::setSource(nullptr);
}

TEST_F(Deities, ClassesWithAnAlignmentRuleKeepToIt)
{
    const struct {
        const char* cls;
        const char* allowed; // ":" list
    } cases[] = {
        {"Druid", ":NG:LN:N:CN:NE:"},
        {"Monk", ":LG:LN:LE:"},
        {"Paladin", ":LG:"},
        {"Barbarian", ":NG:CG:N:CN:NE:CE:"},
        {"Bard", ":NG:CG:N:CN:NE:CE:"},
    };
    for (const auto& c : cases) {
        for (int run = 0; run < 3; ++run) {
            generate(QStringLiteral("Human"), QString::fromLatin1(c.cls), 1);
            expectCleanRun(c.cls);
            EXPECT_TRUE(QString::fromLatin1(c.allowed).contains(u':' + CurrentNPC.Alignment + u':'))
                << c.cls << ": " << CurrentNPC.Alignment.toStdString();
        }
    }
}
