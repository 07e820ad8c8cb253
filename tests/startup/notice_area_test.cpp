// A notice too long for its label shows the start that fills the lines it
// has, ending in "…".
#include "startup/main_window/notice_area.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(ShortenedToFit, FillsTheLinesItHasAndEndsInAnEllipsis)
{
    const QFontMetrics metrics{QFont()};
    constexpr int Width = 140;
    const auto heightOf = [&](const QString& text) {
        return metrics.boundingRect(QRect(0, 0, Width, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
            .height();
    };
    const int line = heightOf(QStringLiteral("x"));
    const QString refusal = QStringLiteral("Ring of Wizardry I left out: the character casts no arcane spells; ");
    const struct {
        const char* what;
        QString text;
        int lines;
    } cases[] = {
        {"words", refusal.repeated(8), 4},
        {"one line", refusal.repeated(8), 1},
        {"no room for a line", refusal, 0},
        // A cut right after a space keeps no space before the ellipsis.
        {"short words", QStringLiteral("a ").repeated(200), 3},
    };
    for (const auto& c : cases) {
        const int height = c.lines * line + line / 2;
        const QString shown = ShortenedToFit(c.text, metrics, Width, height);
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << c.what;
        const QString start = shown.chopped(1);
        EXPECT_TRUE(c.text.startsWith(start)) << c.what;
        EXPECT_FALSE(start.endsWith(u' ')) << c.what;
        if (c.lines == 0) {
            EXPECT_EQ(shown, QString(QChar(0x2026))) << c.what;
            continue;
        }
        EXPECT_LE(heightOf(shown), height) << c.what;
        EXPECT_GT(heightOf(shown), height - line) << "the last line is left empty: " << c.what;
    }
}
