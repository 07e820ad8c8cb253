// The background-package dialog: its controls as laid out, and buttons that do nothing.
#include "spare_ui/frm_background_package.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(BackgroundPackageDialog, HoldsItsControlsAsLaidOut)
{
    frmBackGroundPackage dialog;
    EXPECT_EQ(dialog.Caption(), QStringLiteral("Background Packages"));
    EXPECT_EQ(dialog.Controls().size(), 22u);
    EXPECT_EQ(dialog.Label7.Caption(), QStringLiteral("Race"));
    EXPECT_TRUE(dialog.Label7.widget()->font().bold());
    EXPECT_EQ(dialog.Text4.Text(), QStringLiteral("50.50"));
    EXPECT_EQ(dialog.Combo4.Text(), QStringLiteral("Combo4"));
    EXPECT_EQ(dialog.Combo4.ListCount(), 0);
    EXPECT_EQ(dialog.Command2.Caption(), QStringLiteral("Exit"));
    EXPECT_EQ(dialog.Command2.Left(), 4560);
    EXPECT_EQ(dialog.Command2.Width(), 1335);
    EXPECT_EQ(dialog.width(), 432);
    EXPECT_TRUE(dialog.windowIcon().availableSizes().contains(QSize(16, 16)));
    // Loading took the "Size" entry off the system menu: the window keeps its size.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

TEST(BackgroundPackageDialog, ButtonsChangeNothing)
{
    frmBackGroundPackage dialog;
    dialog.show();
    for (forms::CommandButton* button : {&dialog.Command1, &dialog.Command2, &dialog.Command3})
        button->press();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Text1.Text(), QStringLiteral("Text1"));
}

} // namespace
