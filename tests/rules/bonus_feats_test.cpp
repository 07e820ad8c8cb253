// Bonus feats of multiclass characters through "Generate NPC" on the bundled
// rules. The classes share one bonus list; a class with bonus feats of its
// own fills it with them, so every bonus pick is a feat of its class's list.
#include "designer/feat_designer.h"
#include "tests/rules/class_rows_window.h"
#include "tests/rules/d20_rules.h"

namespace {

using BonusFeats = ClassRowsWindow;

int heldFrom(const QStringList& list)
{
    return static_cast<int>(std::count_if(CurrentNPC.Feats.begin(), CurrentNPC.Feats.end(),
                                          [&](const NPCFeat& feat) { return list.contains(feat.FeatName); }));
}

} // namespace

TEST_F(BonusFeats, EachClassDrawsItsBonusFeatsFromItsOwnList)
{
    const struct {
        const char* rows;
        int wizardFeats;      // Scribe Scroll and a bonus feat every fifth wizard level; no other pick takes one
        int fighterFeatsAtLeast; // the fighter's bonus picks and a monk's grants
        const char* lastDrawing; // the class whose bonus feats the shared list holds at the end
    } cases[] = {
        {"Fighter 2, Wizard 10", 3, 2, "Wizard"},
        {"Wizard 5, Fighter 4", 2, 3, "Fighter"},
        {"Monk 2, Fighter 4", 0, 6, "Fighter"},
        {"Ranger 6, Rogue 3", 0, 0, ""},
    };
    const QStringList& wizardList = classRules(QStringLiteral("Wizard")).bonusFeats;
    const QStringList& fighterList = classRules(QStringLiteral("Fighter")).bonusFeats;
    for (const auto& c : cases) {
        for (unsigned seed : {4u, 5u, 6u}) {
            const std::string what = std::string(c.rows) + " seed " + std::to_string(seed);
            generateRows(QStringLiteral("Human"), c.rows, seed);
            expectCleanRun(what);
            EXPECT_EQ(heldFrom(wizardList), c.wizardFeats) << what << "\n" << block().toStdString();
            EXPECT_GE(heldFrom(fighterList), c.fighterFeatsAtLeast) << what << "\n" << block().toStdString();
            const QStringList& own = *c.lastDrawing ? classRules(QString::fromLatin1(c.lastDrawing)).bonusFeats : QStringList();
            for (const FeatPick& pick : BonusFeatList)
                EXPECT_TRUE(pick.Name.isEmpty() || own.contains(pick.Name)) << what << ": " << pick.Name.toStdString();
            const QStringList faults = RulesFaults({QStringLiteral("Human"), classList(c.rows)});
            EXPECT_TRUE(faults.isEmpty()) << what << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}
