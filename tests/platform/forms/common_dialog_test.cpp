// Common dialogs over a backend that answers like a user would.
#include "platform/forms/common_dialog.h"
#include "platform/forms/system_colors.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace {

using namespace forms::dlg;

// Backend whose answers each test sets beforehand. It also keeps the last file and print requests
// it was handed, so a test can check what the dialog built from its arguments.
class ScriptedDialogs : public forms::DialogBackend {
public:
    // Left empty, the file call answers as a cancelled dialog. When set, it is returned as the
    // user's choice.
    std::optional<FileAnswer> answer;
    FileRequest seen;
    std::optional<QFont> fontAnswer;
    std::optional<PrintAnswer> printAnswer;
    PrintRequest printSeen;
    std::optional<PageAnswer> pageAnswer;
    QStringList printers;
    // Returned by failure(). When nonzero, a refused open leaves this code in ExtendedError, as
    // the cancel test checks.
    long failureCode = 0;

    std::optional<FileAnswer> file(const FileRequest& request) override
    {
        // Records the request so tests can inspect the filters, title and flags the dialog passed
        // on.
        seen = request;
        return answer;
    }
    // Colour always answers as cancelled, so VBChooseColor in these tests returns false.
    std::optional<QColor> color(const QColor&, bool, QWidget*) override { return std::nullopt; }
    std::optional<QFont> font(const QFont&, QWidget*) override { return fontAnswer; }
    std::optional<PrintAnswer> print(const PrintRequest& request) override
    {
        printSeen = request;
        return printAnswer;
    }
    std::optional<PageAnswer> pageSetup(QWidget*) override { return pageAnswer; }
    long failure() const override { return failureCode; }
    QStringList printerNames() const override { return printers; }
};

// gtest builds a fresh fixture for each test, so these fields start from the values below every
// time. open() passes most of them by reference and the tests read what comes back.
struct Dialogs : ::testing::Test {
    ScriptedDialogs backend;
    forms::CDLG dialog;
    QString fileName = QStringLiteral("start.txt");
    QString fileTitle = QStringLiteral("start");
    QString filter = QStringLiteral("A:*.a|B:*.b");
    long filterIndex = 1;
    long flags = 0x1000;
    bool readOnly = false;

    // TearDown clears the backend because the backend is a fixture member and dies with the test;
    // a later test must never reach it.
    void SetUp() override { forms::setDialogBackend(&backend); }
    void TearDown() override { forms::setDialogBackend(nullptr); }

    bool open()
    {
        // The in/out strings, index, read-only box and flags come back through the fixture's
        // fields.
        return dialog.VBGetOpenFileName(fileName, fileTitle, true, false, readOnly, false, filter, filterIndex,
                                        QStringLiteral("/rules"), QStringLiteral("Open File"), QString(), nullptr, flags);
    }
    bool print(bool showToFile, bool disableToFile, long extraFlags = 0)
    {
        // hdc starts at -5 so a test can see it overwritten; the printer test expects 0.
        long hdc = -5;
        int range = 0, from = 1, to = 1, copies = 0;
        bool toFile = false, collate = false;
        return dialog.VBPrintDlg(hdc, range, false, from, to, false, copies, showToFile, disableToFile, toFile, collate,
                                 false, nullptr, nullptr, extraFlags);
    }
};

} // namespace

// With no colon, one bar splits description from pattern. With colons, each bar-separated part is
// a description:pattern pair, so "A:*.a|B:*.b" gives two entries.
TEST(FilterTest, PairsSeparatedByColonsAndBars)
{
    const auto one = forms::ParseFilter(QStringLiteral("Designer Traits File|*.txt"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].pattern, QStringLiteral("*.txt"));
    const auto two = forms::ParseFilter(QStringLiteral("A:*.a|B:*.b"));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].description, QStringLiteral("B"));
    EXPECT_EQ(two[1].pattern, QStringLiteral("*.b"));
}

// Patterns are appended in parentheses, with semicolons turned into spaces. A description that
// already ends with its pattern is left as it is.
TEST(FilterTest, QtShowsEachFilterWithItsPatternsOnce)
{
    const struct {
        const char* description;
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"Designer Traits File", "*.txt", "Designer Traits File (*.txt)"},
        {"Editor Documents (*.rtf)", "*.rtf", "Editor Documents (*.rtf)"},
        {"Text Documents", "*.txt;*.rtf", "Text Documents (*.txt *.rtf)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forms::QtNameFilter({QString::fromLatin1(c.description), QString::fromLatin1(c.pattern)}),
                  QString::fromLatin1(c.shown));
}

// The answer picks one file and the second filter. The full path, the bare name, index 2 and the
// chosen pair all come back. The flags come back reduced to OfnFileMustExist.
TEST_F(Dialogs, ChosenFileAndFilterComeBack)
{
    backend.answer = forms::DialogBackend::FileAnswer{{QStringLiteral("/rules/extra_traits.txt")}, 2, {}};
    ASSERT_TRUE(open());
    EXPECT_EQ(backend.seen.filters.size(), 2u);
    EXPECT_EQ(backend.seen.title, QStringLiteral("Open File"));
    EXPECT_TRUE(backend.seen.mustExist);
    EXPECT_EQ(fileName, QStringLiteral("/rules/extra_traits.txt"));
    EXPECT_EQ(fileTitle, QStringLiteral("extra_traits.txt"));
    EXPECT_EQ(filterIndex, 2);
    // The returned filter holds only the chosen pair, joined by a NUL character: "B", NUL, "*.b".
    EXPECT_EQ(filter, QStringLiteral("B") + QChar(0) + QStringLiteral("*.b"));
    EXPECT_EQ(flags, OfnFileMustExist);
    EXPECT_EQ(dialog.APIReturn(), 1);
    EXPECT_EQ(dialog.ExtendedError(), 0);
}

// No answer is set, so the dialog is cancelled. A cancelled open empties the strings, zeroes the
// flags and sets filterIndex to -1.
TEST_F(Dialogs, CancelClearsTheOutputsAndAFailureLeavesItsCode)
{
    EXPECT_FALSE(open());
    EXPECT_EQ(fileName, QString());
    EXPECT_EQ(fileTitle, QString());
    EXPECT_EQ(filter, QString());
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(filterIndex, -1);
    EXPECT_EQ(dialog.ExtendedError(), 0);

    filterIndex = 1;
    EXPECT_FALSE(dialog.VBGetSaveFileName(fileName, fileTitle, true, filter, filterIndex, QString(), QString(),
                                          QString(), nullptr, flags));
    // A cancelled save reports 0 where a cancelled open reported -1.
    EXPECT_EQ(filterIndex, 0);

    // With a failure code, the open fails, ExtendedError carries the code and APIReturn reads 0.
    // The next confirmed open resets the code.
    backend.failureCode = CderrDialogFailure;
    EXPECT_FALSE(open());
    EXPECT_EQ(dialog.ExtendedError(), CderrDialogFailure);
    EXPECT_EQ(dialog.APIReturn(), 0);
    backend.failureCode = 0;
    backend.answer = forms::DialogBackend::FileAnswer{{QStringLiteral("/a.txt")}, 1, {}};
    ASSERT_TRUE(open());
    EXPECT_EQ(dialog.ExtendedError(), 0) << "a confirmed dialog clears the code";
}

// With several files chosen, fileName becomes their folder, "/rules", not a path to one file.
TEST_F(Dialogs, SeveralFilesGiveTheFolder)
{
    backend.answer =
        forms::DialogBackend::FileAnswer{{QStringLiteral("/rules/a.txt"), QStringLiteral("/rules/b.txt")}, 1, {}};
    ASSERT_TRUE(open());
    EXPECT_EQ(fileName, QStringLiteral("/rules"));
}

// Each row gives the caller's flags, the flags the backend returns, and the read-only box before
// and after. Hook and template bits are removed before the backend sees them, and OfnFileMustExist
// is added. A ticked box going in adds OfnReadOnly.
TEST_F(Dialogs, FlagsAndTheReadOnlyBox)
{
    const struct {
        long given;
        std::optional<long> returned;
        bool readOnlyBefore;
        long shown;
        bool readOnlyAfter;
    } cases[] = {
        {OfnEnableHook | OfnEnableTemplate | 0x8, {}, false, OfnFileMustExist | 0x8, false}, // hook bits cleared
        {0, OfnReadOnly, false, OfnFileMustExist, true},                                      // the box ticked
        {0, 0, true, OfnFileMustExist | OfnReadOnly, true},                                   // kept when not returned
    };
    for (const auto& c : cases) {
        flags = c.given;
        readOnly = c.readOnlyBefore;
        backend.answer = forms::DialogBackend::FileAnswer{{QStringLiteral("/a.txt")}, 1, c.returned};
        ASSERT_TRUE(open());
        EXPECT_EQ(backend.seen.flags, c.shown) << c.given;
        // Returned flags replace the caller's. Otherwise the caller gets what was shown. In row
        // three the answer returns 0, so flags become 0, yet readOnly stays true.
        EXPECT_EQ(flags, c.returned.value_or(c.shown)) << c.given;
        EXPECT_EQ(readOnly, c.readOnlyAfter) << c.given;
    }
    flags = 0;
    // A save shows OfnOverwritePrompt | OfnHideReadOnly instead of OfnFileMustExist.
    ASSERT_TRUE(dialog.VBGetSaveFileName(fileName, fileTitle, true, filter, filterIndex, QString(), QString(),
                                         QString(), nullptr, flags));
    EXPECT_EQ(backend.seen.flags, OfnOverwritePrompt | OfnHideReadOnly);
}

// Slots 0 to 15 start as GetSysColor of their index, and slot 16 reads -1. Setting slot -1 raises
// nothing.
TEST_F(Dialogs, CustomColoursStartAsTheSystemColours)
{
    EXPECT_EQ(dialog.CustomColor(0), forms::GetSysColor(0));
    EXPECT_EQ(dialog.CustomColor(16), -1);
    dialog.setCustomColor(3, 0x123456);
    dialog.setCustomColor(-1, 7);
    EXPECT_EQ(dialog.CustomColor(3), 0x123456);
    long color = 255;
    // The backend cancels colour, so the colour comes back as -1.
    EXPECT_FALSE(dialog.VBChooseColor(color));
    EXPECT_EQ(color, -1);
}

TEST_F(Dialogs, PrintToFileHiddenAndFlagsPassedOn)
{
    // With print-to-file neither shown nor enabled, the request forbids it. The unrelated 0x200000
    // bit passes through, and both hook and setup-template bits are dropped. The hide, disable,
    // dev-mode-copies and return-DC bits are added.
    EXPECT_FALSE(print(false, true, 0x200000 | PdEnablePrintHook | PdEnableSetupTemplate));
    EXPECT_FALSE(backend.printSeen.printToFileAllowed);
    EXPECT_EQ(backend.printSeen.flags, 0x200000 | PdHidePrintToFile | PdDisablePrintToFile | PdUseDevModeCopies
                                           | PdReturnDc);
    EXPECT_FALSE(print(true, false));
    EXPECT_TRUE(backend.printSeen.printToFileAllowed);
}

// "Office" is listed first and "Office Laser" starts with it, so it wins in row one. A chosen name
// that no listed name begins with selects nothing. So does row four, whose names both run past 31
// characters.
TEST_F(Dialogs, TheSelectedPrinterIsTheFirstListedNameThatStartsTheChosenOne)
{
    const struct {
        QStringList printers;
        const char* chosen;
        const char* selected;
    } cases[] = {
        {{"Office", "Office Laser"}, "Office Laser", "Office"},
        {{"Office Laser", "Office"}, "Office Laser", "Office Laser"},
        {{"Office"}, "Hall Printer", ""},
        {{"A printer whose name runs past 31"}, "A printer whose name runs past 31 characters", ""},
    };
    for (const auto& c : cases) {
        backend.printers = c.printers;
        forms::DialogBackend::PrintAnswer answer;
        answer.printerName = QString::fromLatin1(c.chosen);
        answer.copies = 3;
        answer.settings.orientation = 2;
        backend.printAnswer = answer;
        long hdc = -5;
        int range = 0, from = 1, to = 1, copies = 0;
        bool toFile = false, collate = false;
        // Passing a QPrinter lets the answer's settings reach it. Orientation 2 comes out as
        // Landscape, and hdc is reset to 0.
        QPrinter printer;
        ASSERT_TRUE(dialog.VBPrintDlg(hdc, range, false, from, to, false, copies, true, false, toFile, collate, false,
                                      nullptr, &printer));
        EXPECT_EQ(dialog.SelectedPrinterName, QString::fromLatin1(c.selected)) << c.chosen;
        EXPECT_EQ(copies, 3);
        EXPECT_EQ(hdc, 0);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    }
}

// The backend answers in millimetres, ordered left, top, right, bottom. The ...2 call gives inches
// rounded to three decimals: 25.4 mm gives 1.0, 12.7 gives 0.5 and 10 gives 0.394. Settings {2, 1,
// 300} arrive as orientation 2, paper 1 and quality 300.
TEST_F(Dialogs, PageSetupMarginsInInchesOrMillimetres)
{
    forms::DialogBackend::PageAnswer page;
    page.margins = {25.4, 12.7, 10.0, 0.0};
    page.settings = {2, 1, 300};
    backend.pageAnswer = page;
    float left = 0, minLeft = 0.12345f, right = 0, minRight = 0, top = 0, minTop = 0, bottom = 0, minBottom = 0;
    int paper = 0, orientation = 0, quality = 0;
    ASSERT_TRUE(dialog.VBPageSetupDlg2(nullptr, false, false, false, false, left, minLeft, right, minRight, top, minTop,
                                       bottom, minBottom, paper, orientation, quality, 0));
    EXPECT_FLOAT_EQ(left, 1.0f);
    EXPECT_FLOAT_EQ(top, 0.5f);
    EXPECT_FLOAT_EQ(right, 0.394f);
    EXPECT_FLOAT_EQ(minLeft, 0.123f);
    EXPECT_EQ(paper, 1);
    EXPECT_EQ(orientation, 2);
    EXPECT_EQ(quality, 300);

    // A last argument of 1 asks for whole millimetres, so 25.4 comes back as 25 and 10 as 10.
    // APIReturn still reads 0 after this confirmed call.
    long l = 9, ml = 9, r = 0, mr = 0, t = 0, mt = 0, b = 0, mb = 0;
    ASSERT_TRUE(dialog.VBPageSetupDlg(nullptr, false, false, false, false, l, ml, r, mr, t, mt, b, mb, paper,
                                      orientation, quality, 1));
    EXPECT_EQ(l, 25); // 25.4 mm
    EXPECT_EQ(ml, 0); // every margin goes in as 0
    EXPECT_EQ(r, 10);
    EXPECT_EQ(dialog.APIReturn(), 0);
    EXPECT_EQ(dialog.ExtendedError(), 0);
}

// The hook and apply bits are dropped. A printer context of -1 gives screen fonts and is reset to
// 0. Limits 8 to 24 add CfLimitSize and clamp the chosen 30 pt to 24, while bold is kept.
TEST_F(Dialogs, FontFlagsPrinterContextAndSizeLimits)
{
    QFont chosen(QStringLiteral("Serif"));
    chosen.setPointSizeF(30);
    chosen.setBold(true);
    backend.fontAnswer = chosen;
    QFont font;
    long printerDC = -1, color = 0, fontFlags = CfEnableHook | CfApply;
    ASSERT_TRUE(dialog.VBChooseFont(font, printerDC, nullptr, color, 8, 24, fontFlags));
    EXPECT_EQ(printerDC, 0);
    EXPECT_EQ(fontFlags, CfScreenFonts | CfLimitSize | CfInitToLogFontStruct);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 24);
    EXPECT_TRUE(font.bold());

    printerDC = 7;
    color = 255;
    fontFlags = 0;
    // With context 7, colour 255 and limits 0 and 0, the flags ask for printer fonts and effects.
    // The 30 pt size passes unclamped.
    ASSERT_TRUE(dialog.VBChooseFont(font, printerDC, nullptr, color, 0, 0, fontFlags));
    EXPECT_EQ(fontFlags, CfPrinterFonts | CfEffects | CfInitToLogFontStruct);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 30);
}

TEST_F(Dialogs, TheHookForwardsNothing)
{
    // The hook returns an empty value for this message.
    EXPECT_TRUE(dialog.DialogHook(1, 0x110, 0, 0).isEmpty());
}
