// The card window's commands with a dialog double: saved pictures and their
// names, printing to an unknown printer and into a PDF file (read back by
// pdftoppm), and the tag stripper.
#include "core/message_box.h"
#include "platform/forms/common_dialog.h"
#include "statblock_output/card/card_window.h"
#include "tests/support/recorded_boxes.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DialogDouble : public forms::DialogBackend {
public:
    std::optional<FileAnswer> file(const FileRequest& request) override
    {
        fileRequests.push_back(request);
        if (!fileName)
            return std::nullopt;
        return FileAnswer{{*fileName}, 1};
    }
    std::optional<QColor> color(const QColor&, bool, QWidget*) override { return std::nullopt; }
    std::optional<QFont> font(const QFont&, QWidget*) override { return std::nullopt; }
    std::optional<PrintAnswer> print(const PrintRequest& request) override
    {
        printRequests.push_back(request);
        return printAnswer;
    }
    std::optional<PageAnswer> pageSetup(QWidget*) override { return std::nullopt; }

    std::optional<QString> fileName;
    std::optional<PrintAnswer> printAnswer;
    std::vector<FileRequest> fileRequests;
    std::vector<PrintRequest> printRequests;
};

struct CardWindow : ::testing::Test {
    QTemporaryDir dir;
    DialogDouble dialogs;
    RecordedBoxes boxes;
    GRCPrinter window;

    void SetUp() override
    {
        forms::setDialogBackend(&dialogs);
        msgbox::setPresenter(&boxes);
        window.front().nName->setText(QStringLiteral("Brannoc: Male Dwarf"));
        window.front().info(1).setGeometry(3, 112, 273, 10);
        window.front().info(1).setCaption(QStringLiteral("<b>Notes:</b>"));
    }
    void TearDown() override
    {
        forms::setDialogBackend(nullptr);
        msgbox::setPresenter(nullptr);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

bool isDark(QRgb pixel) { return qGray(pixel) < 128; }

TEST_F(CardWindow, SavedPictureNamesEndInBmp)
{
    struct Case {
        const char* answer;
        const char* saved; // nullptr: nothing saved
    };
    const Case cases[] = {
        {"card.txt", "card.txt.BMP"},
        {"upper.BMP", "upper.BMP"},
        {"lower.bmp", "lower.bmp"},
        {"mixed.Bmp", "mixed.Bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs.fileName = path(QString::fromLatin1(c.answer));
        window.mnuSaveImage_Click();
        const QImage saved(path(QString::fromLatin1(c.saved)), "BMP");
        EXPECT_EQ(saved.size(), QSize(281, 473));
    }
    EXPECT_EQ(files().size(), 4);
    const forms::DialogBackend::FileRequest& request = dialogs.fileRequests.front();
    EXPECT_EQ(request.title, QStringLiteral("Save Image"));
    EXPECT_EQ(request.defaultExt, QStringLiteral("bmp"));
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].description, QStringLiteral("Game Ready NPC Card"));
    EXPECT_TRUE(request.initDir.contains(QStringLiteral("/statblocks"), Qt::CaseInsensitive)) << request.initDir.toStdString();
    EXPECT_TRUE(boxes.prompts.isEmpty());
}

TEST_F(CardWindow, BlankOrCancelledNamesSaveNothing)
{
    dialogs.fileName = QStringLiteral("   ");
    window.mnuSaveImage_Click();
    dialogs.fileName.reset();
    window.mnuSaveImage_Click();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(boxes.prompts.isEmpty());
}

TEST_F(CardWindow, AFailedSaveNamesTheFile)
{
    dialogs.fileName = path(QStringLiteral("missing/card.bmp"));
    window.mnuSaveImage_Click();
    ASSERT_EQ(boxes.prompts.size(), 1);
    EXPECT_TRUE(boxes.prompts[0].contains(path(QStringLiteral("missing/card.bmp"))));
}

TEST_F(CardWindow, TheCapturedCardIsWhiteWithItsRules)
{
    const QImage card = window.captureCard();
    ASSERT_EQ(card.size(), QSize(281, 473));
    EXPECT_FALSE(isDark(card.pixel(150, 300)));    // white card
    EXPECT_TRUE(isDark(card.pixel(150, 109)));     // the rule under the statistics
    EXPECT_TRUE(isDark(card.pixel(280 - 1, 200))); // the right edge
    int dark = 0;                                  // the name label's text
    for (int x = 3; x < 100; ++x)
        for (int y = 3; y < 14; ++y)
            dark += isDark(card.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(dark, 20);
}

TEST_F(CardWindow, AnUnknownPrinterPrintsNothing)
{
    forms::DialogBackend::PrintAnswer answer;
    answer.printerName = QStringLiteral("No Such Printer Anywhere");
    dialogs.printAnswer = answer;
    window.mnuPrint_Click();
    dialogs.printAnswer.reset();
    window.mnuPrint_Click();
    EXPECT_TRUE(boxes.prompts.isEmpty());
    EXPECT_TRUE(files().isEmpty());
    ASSERT_EQ(dialogs.printRequests.size(), 2u);
    EXPECT_TRUE(dialogs.printRequests[0].printToFileAllowed);
}

TEST_F(CardWindow, PrintingIntoAPdfWritesOnePageWithTheCardAtTheTopLeft)
{
    forms::DialogBackend::PrintAnswer answer;
    answer.outputFileName = path(QStringLiteral("card.pdf"));
    dialogs.printAnswer = answer;
    window.mnuPrint_Click();
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("card.pdf"))));
    EXPECT_TRUE(boxes.prompts.isEmpty());

    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                path(QStringLiteral("card.pdf")), path(QStringLiteral("page"))});
    ASSERT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (poppler-utils) is needed";
    ASSERT_EQ(pdftoppm.exitCode(), 0);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files);
    ASSERT_EQ(pages.size(), 1);
    const QImage page(dir.filePath(pages[0]));
    // 4215 by 7095 twips at 72 dots per inch: 211 by 355 dots from the corner.
    const auto darkIn = [&](QRect area) {
        int dark = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                dark += isDark(page.pixel(x, y)) ? 1 : 0;
        return dark;
    };
    EXPECT_GT(darkIn(QRect(0, 0, 211, 355)), 500);
    EXPECT_EQ(darkIn(QRect(214, 0, page.width() - 214, page.height())), 0);
    EXPECT_EQ(darkIn(QRect(0, 358, 214, page.height() - 358)), 0);
}

TEST(FormCenter, CentresAcrossAndInTheUpperPartOfTheScreen)
{
    QWidget form;
    form.resize(300, 200);
    FormCenter(form);
    const QRect screen = form.screen()->geometry();
    EXPECT_EQ(form.x(), screen.width() / 2 - 150);
    EXPECT_EQ(form.y(), static_cast<int>(screen.height() * 0.85 / 2 - 100));
}

TEST(StripTag, RemovesBoldAndItalicTagsOnly)
{
    EXPECT_EQ(StripTag(QStringLiteral("<b>Str</b> 18")), QStringLiteral("Str 18"));
    EXPECT_EQ(StripTag(QStringLiteral("<B>x</b>")), QStringLiteral("x"));
    EXPECT_EQ(StripTag(QStringLiteral("<I>a</i> <i>b</I>")), QStringLiteral("a b"));
    EXPECT_EQ(StripTag(QStringLiteral("<u>x</u>")), QStringLiteral("<u>x</u>"));
    EXPECT_EQ(StripTag(QStringLiteral("<Br><c=255>x</c>")), QStringLiteral("<Br><c=255>x</c>"));
}

} // namespace
