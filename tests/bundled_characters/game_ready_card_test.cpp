// The Game Ready Card of bundled characters, drawn as the screen shows it:
// every field is shown whole, inside its own place, and no text lies over or
// touches another or lies over a ruled line. The pictures are kept beside the test
// ("card_<name>.png") for a reader to look at.
#include "tests/bundled_characters/bundled_character.h"

#include "core/shared_state.h"
#include "statblock_output/card/game_ready_card.h"
#include "statblock_output/card/game_ready_front.h"

#include <QImage>
#include <QLabel>

namespace {

// Where a label's one line of text puts ink on the card.
QRect inkArea(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    const int advance = metrics.horizontalAdvance(label.text());
    int left = label.x();
    if (label.alignment() & Qt::AlignHCenter)
        left += (label.width() - advance) / 2;
    else if (label.alignment() & Qt::AlignRight)
        left += label.width() - advance;
    else
        left += std::max(label.indent(), 0);
    return metrics.tightBoundingRect(label.text()).translated(left, label.y() + metrics.ascent());
}

struct CardCase {
    const char* name;
    const char* race;
    std::vector<LevelPick> classes;
};

// The block's line that starts with label, without the label; empty when none.
QString shownField(const QString& block, const QString& label)
{
    for (const QString& row : block.split(u'\n')) {
        if (row.startsWith(label))
            return row.mid(label.size()).trimmed();
    }
    return {};
}

struct GameReadyCard : BundledCharacter {
    void expectReadable(GameReadyFront& front, const std::string& who)
    {
        SCOPED_TRACE(who);
        std::vector<std::pair<QRect, QString>> texts;
        for (const QLabel* label : front.findChildren<QLabel*>()) {
            if (label->text().trimmed().isEmpty())
                continue;
            const QRect ink = inkArea(*label);
            EXPECT_TRUE(label->geometry().contains(ink)) << label->text().toStdString() << " is cut off";
            EXPECT_FALSE(label->text().contains(u'<')) << label->text().toStdString();
            texts.emplace_back(ink, label->text());
        }
        for (std::size_t a = 0; a < texts.size(); ++a) {
            // A blank pixel row at least between a text and the one above or below it.
            for (std::size_t b = a + 1; b < texts.size(); ++b)
                EXPECT_FALSE(texts[a].first.adjusted(0, -1, 0, 1).intersects(texts[b].first))
                    << texts[a].second.toStdString() << " touches " << texts[b].second.toStdString();
            for (const QLineF& rule : front.rules())
                EXPECT_FALSE(QRectF(texts[a].first).intersects(QRectF(rule.p1(), rule.p2()).normalized().adjusted(-1, -1, 1, 1)))
                    << texts[a].second.toStdString() << " crosses a ruled line";
        }
        int top = 0;
        for (int i = 1; i <= front.infoCount(); ++i) {
            const ucFormattedLabel& block = front.info(i);
            EXPECT_GE(block.y(), top) << block.Caption().toStdString();
            EXPECT_FALSE(block.Caption().contains(QLatin1String("<sup>"), Qt::CaseInsensitive))
                << block.Caption().toStdString();
            top = block.y() + block.height();
        }
    }
};

TEST_F(GameReadyCard, ShowsEveryFieldWithoutOverlap)
{
    const CardCase cases[] = {
        {"cleric15", "Human", {{QStringLiteral("Cleric"), 15}}},
        {"fighter5_cleric3", "Human", {{QStringLiteral("Fighter"), 5}, {QStringLiteral("Cleric"), 3}}},
        {"wizard20", "Human", {{QStringLiteral("Wizard"), 20}}}, // a long list of possessions
        {"dwarf_fighter4", "Dwarf", {{QStringLiteral("Fighter"), 4}}}, // darkvision
        {"elf_rogue6", "Elf", {{QStringLiteral("Rogue"), 6}}},        // low-light vision
    };
    for (const CardCase& c : cases) {
        const QString block = generate(QLatin1String(c.race), c.classes);
        GameReadyFront front;
        FillGameReadyCard(front, CreatureIndex);
        const QImage picture = front.grab().toImage();
        picture.save(QStringLiteral("card_%1.png").arg(QLatin1String(c.name)));
        EXPECT_EQ(picture.size(), QSize(GameReadyFront::CardWidth, GameReadyFront::CardHeight));
        expectReadable(front, c.name);
        EXPECT_FALSE(front.nAlign->text().isEmpty());
        EXPECT_TRUE(front.nClass->text().startsWith(QLatin1String("Class: "))) << front.nClass->text().toStdString();
        // The block's senses, when it has any, head the text blocks.
        const QString senses = shownField(block, QStringLiteral("Senses:"));
        const QString first = front.infoCount() > 0 ? front.info(1).Caption() : QString();
        EXPECT_EQ(first.startsWith(QLatin1String("<b>Sense:</b>")), !senses.isEmpty()) << c.name << ": " << first.toStdString();
        if (!senses.isEmpty())
            EXPECT_EQ(first, QStringLiteral("<b>Sense:</b> ") + senses.toLower()) << c.name;
    }
}

} // namespace
