// The blocks of bundled characters as a game master reads them, in both
// bundled formats, copied from the formatted view: clean blanks and
// punctuation, no tags, and figures that add up.
#include "tests/bundled_characters/bundled_character.h"

#include "encounter/ed_store.h"
#include "platform/forms/list_box.h"
#include "statblock_output/presentation/npc_list.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

// "\r\n" comes first so a Windows line break counts as one line end and not two, which would make
// an empty line.
const QRegularExpression LineEnd(QStringLiteral("\r\n|\n|\r"));

struct Shown {
    QString format; // "Standard" or "Compact"
    QString text;   // copied from the formatted view
};

// Puts the character, the format and then the whole copied block into the trace, so every failure
// shows the full text it failed on.
std::string who(const Shown& shown, const QString& character)
{
    return QStringLiteral("%1, %2\n%3").arg(character, shown.format, shown.text).toStdString();
}

// Takes a class name as its parameter. show picks the stat-block format, generates the character,
// copies the formatted view and reads it back from the clipboard.
struct BlockText : BundledCharacter, ::testing::WithParamInterface<const char*> {
    Shown show(const QString& format, const QString& className, int level)
    {
        return show(format, QStringLiteral("Human"), {{className, level}});
    }
    Shown show(const QString& format, const QString& race, const std::vector<LevelPick>& classes)
    {
        // The format is chosen before generation, so the block that is produced and copied is
        // already in that format.
        combo("cboStatBlockFormat").setText(format);
        generate(race, classes);
        main->CommandCopy_Click();
        return {format, QGuiApplication::clipboard()->text()};
    }

    // Blanks, punctuation and tags, line by line.
    static void expectClean(const Shown& shown)
    {
        // A '<' counts as a leftover tag only when a letter, '/' or '!' follows it. A lone "<5" in
        // text is therefore not flagged, while "<b>", "</i>", "<!--" and the "&nbsp;" entity are.
        static const QRegularExpression tag(QStringLiteral("<[A-Za-z/!][^<>]*>|&nbsp;"));
        // The lookbehind lets "ft.;" through, because that full stop belongs to the abbreviation.
        // Any other ".;", such as "hand.;", fails.
        static const QRegularExpression stopBeforeSemicolon(QStringLiteral("(?<!ft)\\.;"));
        EXPECT_FALSE(shown.text.contains(tag)) << "a tag";
        // The whole text is trimmed first, so blank lines at its start or end pass, but an empty
        // line in the middle fails.
        for (const QString& line : shown.text.trimmed().split(LineEnd)) {
            EXPECT_FALSE(line.trimmed().isEmpty()) << "an empty line";
            EXPECT_FALSE(line.contains(QLatin1String("  "))) << "two blanks: " << line.toStdString();
            EXPECT_FALSE(line.endsWith(u' ')) << "a blank at the end: " << line.toStdString();
            EXPECT_FALSE(line.contains(QLatin1String("( "))) << line.toStdString();
            EXPECT_FALSE(line.contains(stopBeforeSemicolon)) << line.toStdString();
            EXPECT_FALSE(line.trimmed().endsWith(u';')) << line.toStdString();
        }
    }

    // Every armour-class part shown reads with its bonus or its base, and the
    // long list of parts (armour and shields with them) sums to the total;
    // base attack and grapple are signed.
    static void expectFigures(const Shown& shown)
    {
        // Group 1 captures the total and group 2 the parenthesised parts. The inner "(AC \d+)"
        // lets a part such as "chain shirt (AC 4)" keep its own brackets without closing the list.
        // An example that matches is "AC 15 (+1 Dex, chain shirt (AC 4)), touch 11, flat-footed
        // 14".
        static const QRegularExpression armourClass(
            QStringLiteral("AC:? (\\d+)(?: \\(([^)]*(?:\\(AC \\d+\\)[^)]*)*)\\))?, touch \\d+, flat-footed \\d+"));
        // A part is either a signed bonus followed by a name (group 1) or a name ending in "(AC
        // n)" (group 2).
        static const QRegularExpression part(QStringLiteral("^([+-]\\d+) \\S.*$|^\\S.* \\(AC (\\d+)\\)$"));
        static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
        const QRegularExpressionMatch ac = armourClass.match(shown.text);
        ASSERT_TRUE(ac.hasMatch()) << "no armour class";
        // The parts shown in the block are checked only for their form. The sum below is built
        // from the detail list instead.
        for (const QString& shownPart : ac.captured(2).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            EXPECT_TRUE(part.match(shownPart).hasMatch()) << "an armour-class part without its bonus: " << shownPart.toStdString();
        // The sum starts at BaseAC and adds each part's signed bonus, or its AC figure when it has
        // no bonus. For example, base 10 with "+1 Dex" and "chain shirt (AC 4)" gives 15, which
        // must equal the total shown.
        int sum = CurrentNPC.BaseAC;
        // Tags are stripped from the detail entry so that markup does not stop the parts from
        // matching.
        const QString parts = EDGetTDS(QStringLiteral("Detail"), QStringLiteral("AC")).remove(tags);
        for (const QString& listed : parts.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch p = part.match(listed);
            EXPECT_TRUE(p.hasMatch()) << "an armour-class part without its bonus: " << listed.toStdString();
            // If a part fails to match, both captures are empty and it adds 0, so the failure is
            // reported once above and not again here as a wrong sum.
            sum += p.captured(1).isEmpty() ? p.captured(2).toInt() : p.captured(1).toInt();
        }
        EXPECT_EQ(sum, ac.captured(1).toInt()) << ac.captured(0).toStdString() << " with the parts " << parts.toStdString();

        static const QRegularExpression attack(QStringLiteral("(?:Base Atk:|BAB) [+-]\\d+; Grp [+-]\\d+"));
        EXPECT_TRUE(shown.text.contains(attack)) << "no signed base attack";
    }

    // Toughness shows, after the dice, the hit points that come with no die
    // (a companion's Toughness is its own).
    static void expectHitPointsWithoutDice(const Shown& shown)
    {
        // "Toughness" or "Toughness xN" counts only when it ends at a comma, semicolon, full stop
        // or line end. MultilineOption lets $ match at each line end.
        static const QRegularExpression toughness(QStringLiteral("Toughness(?: x(\\d+))?(?=[,;.]|$)"),
                                                  QRegularExpression::MultilineOption);
        static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
        // Each familiar's block, with its tags removed, is cut from a copy of the text. This keeps
        // a companion's own Toughness from being counted as the character's.
        QString own = shown.text;
        for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
            if (!slot.Familiar.FamiliarBlock.isEmpty())
                own.remove(QString(slot.Familiar.FamiliarBlock).remove(tags));
        }
        const QRegularExpressionMatch taken = toughness.match(own);
        if (!taken.hasMatch())
            return;
        // Without an "xN" suffix the feat is counted as taken once.
        const int times = taken.captured(1).isEmpty() ? 1 : taken.captured(1).toInt();
        // The check requires at least 3 hit points per time the feat is taken. For example,
        // "Toughness x2" needs HitPoints of 6 or more.
        EXPECT_GE(CurrentNPC.HitPoints, 3 * times);
        // The character's total hit points must follow " plus ". With HitPoints 12 the text must
        // contain " plus 12 (HP ".
        EXPECT_TRUE(shown.text.contains(QStringLiteral(" plus %1 (HP ").arg(CurrentNPC.HitPoints)))
            << "Toughness x" << times;
    }
};

TEST_P(BlockText, ReadsCleanlyAndAddsUp)
{
    const QString className = QString::fromLatin1(GetParam());
    // Each level and format pair is a fresh generation, six blocks per class.
    for (const int level : {1, 10, 20}) {
        for (const char* format : {"Standard", "Compact"}) {
            const Shown shown = show(QLatin1String(format), className, level);
            SCOPED_TRACE(who(shown, QStringLiteral("%1 %2").arg(className).arg(level)));
            ASSERT_FALSE(shown.text.trimmed().isEmpty());
            expectClean(shown);
            expectFigures(shown);
            expectHitPointsWithoutDice(shown);
            // Splitting at every line end must give one piece, so the Compact block holds no line
            // break at all.
            if (shown.format == u"Compact")
                EXPECT_EQ(shown.text.split(LineEnd).size(), 1) << "one paragraph";
            if (className == u"Cleric")
                EXPECT_TRUE(shown.text.contains(QLatin1String(" (d)"))) << "the domain spells' mark";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CoreClasses, BlockText,
                         ::testing::Values("Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk", "Paladin",
                                           "Ranger", "Rogue", "Sorcerer", "Wizard"),
                         [](const auto& info) { return std::string(info.param); });

// Two casting classes: each class's spells with their closing line, the
// domains, a companion and the powers' notes, one line after another.
TEST_F(BlockText, MulticlassCastersReadCleanly)
{
    // Paladin and sorcerer appear in both orders, so each class is read both in the first class
    // row and in a later one.
    const std::pair<const char*, std::vector<LevelPick>> characters[] = {
        {"Human", {{QStringLiteral("Paladin"), 4}, {QStringLiteral("Sorcerer"), 4}}},
        {"Human", {{QStringLiteral("Sorcerer"), 4}, {QStringLiteral("Paladin"), 4}}},
        {"Dwarf", {{QStringLiteral("Wizard"), 7}, {QStringLiteral("Cleric"), 7}}},
        {"Human", {{QStringLiteral("Druid"), 10}, {QStringLiteral("Cleric"), 10}}},
    };
    for (const auto& [race, classes] : characters) {
        for (const char* format : {"Standard", "Compact"}) {
            const Shown shown = show(QLatin1String(format), QLatin1String(race), classes);
            // The trace names only the first two classes; every entry here has exactly two.
            SCOPED_TRACE(who(shown, QStringLiteral("%1 %2/%3").arg(QLatin1String(race), classes[0].className, classes[1].className)));
            expectClean(shown);
        }
    }
}

// The same character in both formats: the Compact paragraph carries every
// line of every Standard field. Regeneration draws spells, familiars and
// companions anew, so of those it carries their kinds.
TEST_F(BlockText, CompactCarriesEveryStandardFigure)
{
    // Adding "Notes" lets its lines start a field of their own, so they are skipped below along
    // with the spell fields.
    const QStringList labels = StandardLabels + QStringList{QStringLiteral("Notes")};
    for (const auto& [className, level] : {std::pair{"Wizard", 12}, {"Druid", 9}, {"Monk", 20}, {"Ranger", 8}}) {
        combo("cboStatBlockFormat").setText(QStringLiteral("Standard"));
        const QString standard = generate(QStringLiteral("Dwarf"), {{QString::fromLatin1(className), level}});
        combo("cboStatBlockFormat").setText(QStringLiteral("Compact"));
        // The Compact block is rebuilt from the character already in the list and not generated
        // again, so its figures are the same character's as the Standard text.
        ReDoStatBlock(control<forms::ListBox>("StatBlockList").Text());
        const QString compact = shownBlock();
        SCOPED_TRACE(standard.toStdString() + "\n" + compact.toStdString());
        QString field;
        // The first Standard line is skipped. A line with no known label continues the field named
        // last.
        for (QString line : standard.split(LineEnd).mid(1)) {
            const qsizetype colon = line.indexOf(QLatin1String(": "));
            if (colon > 0 && labels.contains(line.left(colon))) {
                field = line.left(colon);
                line = line.mid(colon + 2);
            }
            // These fields are compared only by kind, through the markers below.
            if (field == u"Spells" || field == u"Spellbook" || field == u"Notes")
                continue;
            // The final full stop is dropped so a Standard line still matches where the Compact
            // paragraph goes on past it. A stop after "ft." belongs to the abbreviation and is
            // kept.
            if (line.endsWith(u'.') && !line.endsWith(QLatin1String("ft.")))
                line.chop(1);
            EXPECT_TRUE(compact.contains(line)) << field.toStdString() << ": " << line.toStdString();
        }
        // Each pair is a marker in Standard and its Compact counterpart: a block must show both or
        // neither.
        const std::pair<const char*, const char*> kinds[] = {{"Spells: ", "; Spells "},
                                                             {"Spellbook: ", "; Spellbook "},
                                                             {" familiar (", " familiar ("},
                                                             {" animal companion (", " animal companion ("}};
        for (const auto& [inStandard, inCompact] : kinds)
            EXPECT_EQ(standard.contains(QLatin1String(inStandard)), compact.contains(QLatin1String(inCompact))) << inStandard;
    }
}

} // namespace
