// The card window's commands with a dialog double: saved pictures and their
// names, printing to an unknown printer and into a PDF file (read back by
// pdftoppm and pdftotext), Escape, and the tag stripper.
#include "core/message_box.h"
#include "platform/forms/common_dialog.h"
#include "statblock_output/card/card_window.h"
#include "tests/support/full_disk.h"
#include "tests/support/recorded_boxes.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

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
        window.front().nAC->setText(QStringLiteral("17"));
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

TEST_F(CardWindow, SavedPicturesAreBitmapsEndingInBmp)
{
    const struct {
        const char* answer;
        const char* saved;
    } cases[] = {
        {"card.txt", "card.txt.BMP"}, {"upper.BMP", "upper.BMP"}, {"lower.bmp", "lower.bmp"},
        {"mixed.Bmp", "mixed.Bmp"},   {"shown.png", "shown.png.BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs.fileName = path(QString::fromLatin1(c.answer));
        window.mnuSaveImage_Click();
        const QImage saved(path(QString::fromLatin1(c.saved)), "BMP");
        EXPECT_EQ(saved.size(), QSize(281, 473));
    }
    EXPECT_EQ(files().size(), 5);
    const forms::DialogBackend::FileRequest& request = dialogs.fileRequests.front();
    EXPECT_EQ(request.title, QStringLiteral("Save Image"));
    EXPECT_EQ(request.defaultExt, QStringLiteral("bmp"));
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].description, QStringLiteral("Game Ready NPC Card"));
    EXPECT_EQ(request.filters[0].pattern, QStringLiteral("*.bmp"));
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

TEST_F(CardWindow, AFailedSaveKeepsAPictureSavedBeforeWithoutAMessage)
{
    const QByteArray before("an earlier picture");
    QFile earlier(path(QStringLiteral("card.bmp")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write(before) == before.size());
    earlier.close();
    const struct {
        const char* name;
        bool fullDisk;
    } cases[] = {{"missing/card.bmp", false}, {"card.bmp", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.fileName = path(QString::fromLatin1(c.name));
        {
            std::optional<FullDisk> full;
            if (c.fullDisk)
                full.emplace();
            window.mnuSaveImage_Click();
        }
        EXPECT_TRUE(boxes.prompts.isEmpty());
    }
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before);
    EXPECT_EQ(files(), QStringList{QStringLiteral("card.bmp")});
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

TEST_F(CardWindow, PrintingIntoAPdfWritesTheCardsTextsAtItsRealSizeAtTheTopLeftOfThePage)
{
    forms::DialogBackend::PrintAnswer answer;
    answer.outputFileName = path(QStringLiteral("card.pdf"));
    dialogs.printAnswer = answer;
    window.mnuPrint_Click();
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("card.pdf"))));
    EXPECT_TRUE(boxes.prompts.isEmpty());

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path(QStringLiteral("card.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* shown : {"Brannoc: Male Dwarf", "AC:", "17", "Notes:"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << " in " << text.toStdString();

    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                path(QStringLiteral("card.pdf")), path(QStringLiteral("page"))});
    ASSERT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (poppler-utils) is needed";
    ASSERT_EQ(pdftoppm.exitCode(), 0);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files);
    ASSERT_EQ(pages.size(), 1);
    const QImage page(dir.filePath(pages[0]));
    // The ink of the card: 4215 by 7095 twips, 211 by 355 dots at 72 dots per inch.
    QRect ink;
    for (int x = 0; x < page.width(); ++x)
        for (int y = 0; y < page.height(); ++y)
            if (isDark(page.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    EXPECT_NEAR(ink.width(), 211, 3);
    EXPECT_NEAR(ink.height(), 355, 3);
    // At the top left, within the printer's margin (a quarter inch at most).
    EXPECT_LT(ink.left(), 18);
    EXPECT_LT(ink.top(), 18);
}

TEST_F(CardWindow, EscapeClosesTheWindow)
{
    window.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(window.isVisible());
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
