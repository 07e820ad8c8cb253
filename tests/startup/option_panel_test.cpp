// The option rows' layout, control defaults and combo-box helpers.
#include "install_folder.h"
#include "platform/forms/forms.h"
#include "startup/option_panel.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
// The option rows as the main window holds them, all shown but the level row.
struct Rows : ::testing::Test {
    QWidget window;
    forms::Form form{&window};

    void SetUp() override
    {
        const std::vector<std::pair<const char*, const char*>> rows = {
            {"cboRaceCat", "cboRaceSelection"}, {"lblRaceLevel", "cboRaceLevel"}, {"Label14", "cboRegion"},
            {"Label12", "cboSex"},              {"Label13", "cboAlignment"},      {"Label22", "cboDeity"},
            {"Label20", "cboBloodline"},        {"Label24", "cboAdvanced"},       {"cboParagonDetail", "cboParagon"}};
        for (const auto& [first, second] : rows) {
            const QString name = QString::fromLatin1(first);
            if (name.startsWith(QStringLiteral("cbo")))
                form.add<forms::ComboBox>(name);
            else
                form.add<forms::Label>(name, nullptr, name == QStringLiteral("Label12") ? 0 : -1);
            form.add<forms::ComboBox>(QString::fromLatin1(second));
        }
        form.control(QStringLiteral("lblRaceLevel"))->setVisible(false);
    }

    std::vector<std::pair<int, long>> layoutOf(const std::vector<const char*>& combos)
    {
        LayoutOptionControls(form);
        std::vector<std::pair<int, long>> result;
        for (const char* name : combos) {
            forms::Control* c = form.control(QString::fromLatin1(name));
            result.emplace_back(c->Top(), c->BackColor());
        }
        return result;
    }
};

const std::vector<const char*> Combos = {"cboRaceSelection", "cboRaceLevel", "cboRegion", "cboSex", "cboAlignment",
                                         "cboDeity", "cboBloodline", "cboAdvanced", "cboParagon"};
constexpr long W = RowWhite;
constexpr long O = RowOrange;
} // namespace

TEST_F(Rows, VisibleRowsStackAndAlternate)
{
    form.control(QStringLiteral("cboRaceLevel"))->Move(0, 2640, 1695, 240);
    const auto layout = layoutOf(Combos);
    const std::vector<std::pair<int, long>> expected = {{720, W}, {2640, W}, {960, O}, {1200, W}, {1440, O},
                                                        {1680, W}, {1920, O}, {2160, W}, {2400, O}};
    EXPECT_EQ(layout, expected);
}

TEST_F(Rows, ShowingTheLevelRowPushesTheRestDown)
{
    form.control(QStringLiteral("lblRaceLevel"))->setVisible(true);
    const auto layout = layoutOf(Combos);
    const std::vector<std::pair<int, long>> expected = {{720, W}, {960, O}, {1200, W}, {1440, O}, {1680, W},
                                                        {1920, O}, {2160, W}, {2400, O}, {2640, W}};
    EXPECT_EQ(layout, expected);
}

TEST_F(Rows, WithoutTheRaceRowRegionLeadsInWhite)
{
    form.control(QStringLiteral("cboRaceCat"))->setVisible(false);
    const auto layout = layoutOf({"cboRegion", "cboSex"});
    EXPECT_EQ(layout, (std::vector<std::pair<int, long>>{{720, W}, {960, O}}));
}

TEST(ControlDefaultsTest, StoredValuesComeBackOnReset)
{
    QWidget window;
    forms::Form form(&window);
    auto& text = form.add<forms::TextBox>(QStringLiteral("txtLevel"));
    auto& box = form.add<forms::CheckBox>(QStringLiteral("chkOption"));
    auto& list = form.add<forms::ComboBox>(QStringLiteral("cboSex"));
    auto& label = form.add<forms::Label>(QStringLiteral("lblCaption"));
    list.AddItem(QStringLiteral("Male"));
    list.AddItem(QStringLiteral("Female"));
    list.setListIndex(1);
    text.setText(QStringLiteral("12"));
    box.setValue(1);
    label.setTag(QStringLiteral("kept"));
    text.setTag(QStringLiteral("set by other code"));

    StoreControlDefaults(form);
    EXPECT_EQ(text.Tag(), QStringLiteral("[Default]12[/Default]"));
    EXPECT_EQ(box.Tag(), QStringLiteral("[Default]1[/Default]"));
    EXPECT_EQ(label.Tag(), QStringLiteral("kept"));

    text.setText(QStringLiteral("3"));
    box.setValue(0);
    list.setListIndex(0);
    list.setTag(QStringLiteral("[Default]Orc[/Default]")); // not listed: the box keeps its value
    RestoreControlDefaults(form);
    EXPECT_EQ(text.Text(), QStringLiteral("12"));
    EXPECT_EQ(box.Value(), 1);
    EXPECT_EQ(list.Text(), QStringLiteral("Male"));
}

TEST(ComboHelpersTest, SortByCharacterCodeAndFindTheLastSpecialRow)
{
    QWidget window;
    forms::Form form(&window);
    auto& combo = form.add<forms::ComboBox>(QStringLiteral("cboRaceSelection"));
    for (const char* item : {"elf", "Dwarf", "None", "Human"})
        combo.AddItem(QString::fromLatin1(item));
    combo.setListIndex(0);
    SortComboBox(combo);
    QStringList sorted;
    for (int i = 0; i < combo.ListCount(); ++i)
        sorted << combo.List(i);
    EXPECT_EQ(sorted.join(u','), QStringLiteral("Dwarf,Human,None,elf"));
    EXPECT_EQ(combo.ListIndex(), 0);

    combo.Clear();
    EXPECT_EQ(LastSpecialComboIndex(combo), 0);
    for (const char* item : {"Random", "Human", "none "})
        combo.AddItem(QString::fromLatin1(item));
    EXPECT_EQ(LastSpecialComboIndex(combo), 2);
}
