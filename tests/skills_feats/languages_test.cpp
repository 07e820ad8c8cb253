// Bonus languages of the fantasy mode and language skills of the Modern mode.
#include "core/config_record.h"
#include "designer/rule_lists.h"
#include "designer/text_data_store.h"
#include "skill_engine_fixture.h"
#include "skills_feats/skills/languages.h"
#include "skills_feats/skills/skill_engine_slots.h"
#include "tests/core/scoped_random.h"

namespace {

// Records each EDAddTDS call as "group|key|value" in encounterStore. Each test starts from Int 10
// and Common as the only language.
class Languages : public SkillEngine {
protected:
    void SetUp() override
    {
        SkillEngine::SetUp();
        // The lambda captures the fixture, so TearDown clears the slot before the fixture is
        // destroyed.
        skillEngineSlots().EDAddTDS = [this](const QString& group, const QString& key, const QString& value) {
            encounterStore << group + u'|' + key + u'|' + value;
        };
        CurrentNPC.Stats.Int = 10;
        CurrentNPC.Languages = QStringLiteral("Common");
    }
    void TearDown() override
    {
        skillEngineSlots().EDAddTDS = nullptr;
        // Undoes the game system and list builders that the Modern tests set.
        Config.GameSystem.clear();
        ListBuilders.clear();
        SkillEngine::TearDown();
    }
    QStringList encounterStore;
};

} // namespace

TEST_F(Languages, BonusLanguagesForIntelligenceAndTheFavouredOption)
{
    CurrentNPC.Stats.Int = 14;
    CurrentNPC.Options.FavoredLanguage = vb::True;
    CurrentNPC.BonusLanguages = QStringLiteral("Elven, Orc ,Draconic");
    // The first entry twice: a known language's draw is spent, not counted.
    ScopedRandom draws({0.1, 0.1, 0.5, 0.9});
    // Index round(r x 2) over three entries: 0.1 gives Elven, the second 0.1 repeats Elven, 0.5
    // gives Orc and 0.9 gives 1.8, rounded to 2, Draconic. The spaces around Orc are trimmed.
    run(QStringLiteral("QXMain.ResolveLanguages"));
    EXPECT_EQ(CurrentNPC.Languages, "Common, Elven, Orc, Draconic");
    // Int 14 allows two languages, as the detail says, yet three are learned; the favoured option
    // accounts for the third.
    EXPECT_EQ(encounterStore, QStringList({"Detail|Language|2 ranks cc Int"}));
}

// Entry round(r x last), halves to even: the first and the last entry hold
// half the share of the others.
TEST_F(Languages, TheDrawFavoursTheMiddleEntries)
{
    const struct {
        double draw;
        const char* learnt;
    } cases[] = {
        {0.25, "Elven"},    // 0.5 rounds to 0
        {0.26, "Orc"},
        {0.74, "Orc"},
        {0.75, "Draconic"}, // 1.5 rounds to 2
    };
    // Int 12 allows exactly one bonus language, so each case makes one draw.
    CurrentNPC.Stats.Int = 12;
    CurrentNPC.BonusLanguages = QStringLiteral("Elven,Orc,Draconic");
    for (const auto& c : cases) {
        // Reset each case so a language learned earlier doesn't count as known.
        CurrentNPC.Languages = QStringLiteral("Common");
        ScopedRandom draws({c.draw});
        run(QStringLiteral("QXMain.ResolveLanguages"));
        EXPECT_EQ(CurrentNPC.Languages, QStringLiteral("Common, ") + QLatin1String(c.learnt)) << c.draw;
    }
}

TEST_F(Languages, SpeakLanguageRanksAreUsedUpAndNamedInTheDetail)
{
    const struct {
        vb::Integer intelligence, speakRanks;
        const char* bonus;
        const char* detail;
        vb::Integer ranksAfter;
        const char* languages;
    } cases[] = {
        {8, 0, "Elven", "-1 ranks cc Int", 0, "Common"},
        {8, 1, "Elven", "1 ranks cc Speak Langauge, -1 ranks cc Int", 0, "Common, Elven"}, // a low Intelligence costs no rank
        {12, 2, "Elven", "2 ranks cc Speak Langauge, 1 ranks cc Int", 0, "Common, Elven"},
        {10, 2, "Elven", "2 ranks cc Speak Langauge", 0, "Common, Elven"},
        {12, 2, " ", "", 2, "Common"}, // no bonus languages: nothing learned, ranks kept
    };
    for (const auto& c : cases) {
        encounterStore.clear();
        // Back to one empty slot, which hold then fills.
        CurrentNPC.Skills.assign(1, NPCSkill{});
        hold(QStringLiteral("Speak Language"), c.speakRanks);
        CurrentNPC.Stats.Int = c.intelligence;
        CurrentNPC.Languages = QStringLiteral("Common");
        CurrentNPC.BonusLanguages = QString::fromLatin1(c.bonus);
        run(QStringLiteral("QXMain.ResolveLanguages"));
        // Each run stores exactly one detail line, empty in the case with no bonus languages.
        EXPECT_EQ(encounterStore, QStringList({QStringLiteral("Detail|Language|") + QString::fromLatin1(c.detail)}))
            << c.intelligence << " " << c.speakRanks;
        EXPECT_EQ(skill(QStringLiteral("Speak Language")).Ranks, c.ranksAfter);
        EXPECT_EQ(CurrentNPC.Languages, QLatin1String(c.languages)) << c.intelligence << " " << c.speakRanks;
    }
}

TEST_F(Languages, KnownLanguagesAreNeverAddedAgain)
{
    CurrentNPC.Stats.Int = 16;
    CurrentNPC.Languages = QStringLiteral("Common, High Elven");
    CurrentNPC.BonusLanguages = QStringLiteral("elven,COMMON");
    run(QStringLiteral("QXMain.ResolveLanguages"));
    // Neither is added: "COMMON" matches despite case, and "elven" counts as known beside "High
    // Elven".
    EXPECT_EQ(CurrentNPC.Languages, "Common, High Elven");
}

TEST_F(Languages, ModernRanksReadWhatIsSpokenThenAnyLanguage)
{
    Config.GameSystem = QStringLiteral("Modern");
    ListBuilders = {{QStringLiteral("LanguageList"), QStringLiteral(":English:Spanish:French:")}};
    const QString group = QStringLiteral("Languages");
    AddTDS(group, QStringLiteral("Speak"), QStringLiteral(":English:Spanish:"));
    AddTDS(group, QStringLiteral("Read"), QStringLiteral(":English:"));
    run(QStringLiteral("QXMain.ModernLangauge \"Read/Write Language\", 1"));
    // Rank 1 adds Spanish, a spoken language not yet read.
    EXPECT_EQ(GetTDS(group, QStringLiteral("Read"), QString()), ":English:Spanish:");

    // Nothing left to read but French, then nothing at all: that rank adds none.
    run(QStringLiteral("QXMain.ModernLangauge \"Read/Write Language\", 2"));
    EXPECT_EQ(GetTDS(group, QStringLiteral("Read"), QString()), ":English:Spanish:French:");

    ResetTDS();
    // With the store reset nothing is spoken, and the rank adds one language drawn from the list.
    run(QStringLiteral("QXMain.ModernLangauge \"Speak Language\", 0"));
    const QString spoken = GetTDS(group, QStringLiteral("Speak"), QString());
    EXPECT_TRUE(QStringList({":English:", ":Spanish:", ":French:"}).contains(spoken)) << spoken.toStdString();
}

TEST_F(Languages, BuyingALanguageSkillInTheModernModeLearnsOne)
{
    // The lower-case name still selects the Modern rules.
    Config.GameSystem = QStringLiteral("modern");
    ListBuilders = {{QStringLiteral("LanguageList"), QStringLiteral(":English:")}};
    hold(QStringLiteral("Speak Language"));
    CurrentNPC.SkillPoints = 2;
    CurrentNPC.MaxClassSkillRank = 4;
    run(QStringLiteral("QXMain.PurchaseSkillRanks 0, 2"));
    // Buying ranks of skill 0, Speak Language, records the list's only language as spoken.
    EXPECT_EQ(GetTDS(QStringLiteral("Languages"), QStringLiteral("Speak"), QString()), ":English:");
}

TEST(AddString, JoinsWithACommaUnlessTheListIsBlank)
{
    // A blank list is replaced rather than joined.
    EXPECT_EQ(AddString(QStringLiteral(" "), QStringLiteral("b")), "b");
    EXPECT_EQ(AddString(QStringLiteral("a"), QStringLiteral("b")), "a, b");
}
