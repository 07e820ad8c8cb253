// Common dialogs over a backend that answers like a user would.
#include "platform/forms/common_dialog.h"

#include <gtest/gtest.h>

namespace {
class ScriptedDialogs : public forms::DialogBackend {
public:
    std::optional<FileAnswer> answer;
    FileRequest seen;
    std::optional<FileAnswer> file(const FileRequest& request) override
    {
        seen = request;
        return answer;
    }
    std::optional<QColor> color(const QColor&, bool, QWidget*) override { return std::nullopt; }
    std::optional<QFont> font(const QFont&, QWidget*) override { return std::nullopt; }
    std::optional<PrintAnswer> print(const PrintRequest&) override { return std::nullopt; }
    std::optional<std::array<double, 4>> pageSetup(QWidget*) override { return std::nullopt; }
};

struct Dialogs : ::testing::Test {
    ScriptedDialogs backend;
    forms::CDLG dialog;
    QString fileName = QStringLiteral("start.txt");
    QString fileTitle = QStringLiteral("start");
    QString filter = QStringLiteral("A:*.a|B:*.b");
    long filterIndex = 1;
    long flags = 0x1000;
    bool readOnly = false;

    void SetUp() override { forms::setDialogBackend(&backend); }
    void TearDown() override { forms::setDialogBackend(nullptr); }

    bool open()
    {
        return dialog.VBGetOpenFileName(fileName, fileTitle, true, false, readOnly, false, filter, filterIndex,
                                        QStringLiteral("/rules"), QStringLiteral("Open File"), QString(), nullptr, flags);
    }
};
} // namespace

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

TEST_F(Dialogs, ChosenFileAndFilterComeBack)
{
    backend.answer = forms::DialogBackend::FileAnswer{{QStringLiteral("/rules/extra_traits.txt")}, 2};
    ASSERT_TRUE(open());
    EXPECT_EQ(backend.seen.filters.size(), 2u);
    EXPECT_EQ(backend.seen.title, QStringLiteral("Open File"));
    EXPECT_TRUE(backend.seen.mustExist);
    EXPECT_EQ(fileName, QStringLiteral("/rules/extra_traits.txt"));
    EXPECT_EQ(fileTitle, QStringLiteral("extra_traits.txt"));
    EXPECT_EQ(filterIndex, 2);
    EXPECT_EQ(filter, QStringLiteral("B") + QChar(0) + QStringLiteral("*.b"));
}

TEST_F(Dialogs, CancelClearsTheOutputs)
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
    EXPECT_EQ(filterIndex, 0);
}

TEST_F(Dialogs, SeveralFilesGiveTheFolder)
{
    backend.answer = forms::DialogBackend::FileAnswer{{QStringLiteral("/rules/a.txt"), QStringLiteral("/rules/b.txt")}, 1};
    ASSERT_TRUE(open());
    EXPECT_EQ(fileName, QStringLiteral("/rules"));
}

TEST_F(Dialogs, CustomColoursOutsideTheRange)
{
    EXPECT_EQ(dialog.CustomColor(16), -1);
    dialog.setCustomColor(3, 0x123456);
    dialog.setCustomColor(-1, 7);
    EXPECT_EQ(dialog.CustomColor(3), 0x123456);
    long color = 255;
    EXPECT_FALSE(dialog.VBChooseColor(color, false, nullptr));
    EXPECT_EQ(color, -1);
}
