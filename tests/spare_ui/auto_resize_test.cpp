// Proportional resize: recording, scaling from the recorded values, the
// minimum size, the aspect ratio and the saved properties.
#include "spare_ui/auto_resize/auto_resize.h"
#include "spare_ui/auto_resize/form_resize_host.h"

#include "platform/forms/forms.h"
#include "platform/vb/vb_error.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <tuple>
#include <memory>
#include <vector>

using spare::AutoResize;
using spare::ResizableForm;

namespace {

// Holds position, size, line ends and font in plain fields that the resize code reads and writes.
struct FakeControl : spare::ResizableControl {
    QString kind = QStringLiteral("TextBox");
    QString container = QStringLiteral("Form");
    // A control whose tag is "NO" is left out of recording and scaling.
    QString controlTag;
    // A nonzero value marks the control as docked. The test uses 2 for a docked status bar, which
    // is then skipped.
    int docked = 0;
    double l = 0, t = 0, w = 0, h = 0, font = 8;
    bool hasFont = true;
    double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;

    QString kindName() const override { return kind; }
    QString containerKindName() const override { return container; }
    QString tag() const override { return controlTag; }
    int align() const override { return docked; }
    double left() const override { return l; }
    double top() const override { return t; }
    double width() const override { return w; }
    double height() const override { return h; }
    void setLeft(double v) override { l = v; }
    void setTop(double v) override { t = v; }
    void setWidth(double v) override { w = v; }
    void setHeight(double v) override { h = v; }
    double x1() const override { return lx1; }
    double y1() const override { return ly1; }
    double x2() const override { return lx2; }
    double y2() const override { return ly2; }
    void setLine(double a, double b, double c, double d) override { lx1 = a, ly1 = b, lx2 = c, ly2 = d; }
    // Without a font, the getter throws error 438, as a control without that property would.
    double fontSize() const override
    {
        if (!hasFont)
            throw vb::VbError(438);
        return font;
    }
    void setFontSize(double points) override
    {
        if (!hasFont)
            throw vb::VbError(438);
        font = points;
    }
};

// A form whose inner size is its outer size less a fixed frame, and whose size
// changes raise the control's resize handling at once, as the forms runtime does.
struct FakeForm : ResizableForm {
    // Starts at 6000 × 4000 outside, which is 5880 × 3480 inside after the fixed frame.
    double outerW = 6000, outerH = 4000;
    int state = Normal;
    bool refusesSizing = false;
    // Counts every resize, nested ones included. Re-entry stops at 100 so a resize handler that
    // keeps changing the size cannot recurse forever.
    int resizeEvents = 0;
    AutoResize* listener = nullptr;
    std::vector<std::unique_ptr<FakeControl>> controls;

    FakeControl& addControl(double l, double t, double w, double h)
    {
        auto& c = *controls.emplace_back(std::make_unique<FakeControl>());
        c.l = l, c.t = t, c.w = w, c.h = h;
        return c;
    }
    void resized()
    {
        ++resizeEvents;
        if (listener && resizeEvents < 100)
            listener->ParentForm_Resize();
    }
    double width() const override { return outerW; }
    double height() const override { return outerH; }
    // The resize event is raised even when the new size is refused, so the handler sees the
    // unchanged size.
    void setWidth(double v) override
    {
        if (!refusesSizing)
            outerW = v;
        resized();
    }
    void setHeight(double v) override
    {
        if (!refusesSizing)
            outerH = v;
        resized();
    }
    double scaleWidth() const override { return outerW - 120; }
    double scaleHeight() const override { return outerH - 520; }
    int windowState() const override { return state; }
    int controlCount() const override { return static_cast<int>(controls.size()); }
    spare::ResizableControl& control(int index) override { return *controls.at(static_cast<size_t>(index)); }
};

struct ResizeFixture : ::testing::Test {
    FakeForm form;
    AutoResize resize{&form};
    FakeControl* box = nullptr;

    // The listener is wired before InitProperties, so later size changes reach the handler.
    void SetUp() override
    {
        box = &form.addControl(600, 300, 1200, 400);
        form.listener = &resize;
        resize.UserControl_InitProperties();
    }
    // An empty property bag keeps the defaults. ParentForm_Load then records the positions every
    // later scale starts from.
    void load()
    {
        resize.UserControl_ReadProperties(forms::PropertyBag());
        resize.ParentForm_Load();
    }
    // The user drags the form to a new outer size.
    void drag(double w, double h)
    {
        form.outerW = w;
        form.outerH = h;
        form.resized();
    }
};

TEST_F(ResizeFixture, ScalesFromTheRecordedValues)
{
    load();
    // Inner width 11880 - 120 = 11760 = 2 × 5880, so the left edge goes from 600 to 1200 and the
    // width from 1200 to 2400. Height is unchanged, and so is the font.
    drag(form.outerW * 2 - 120, form.outerH); // inner width doubled
    EXPECT_DOUBLE_EQ(box->l, 1200);
    EXPECT_DOUBLE_EQ(box->w, 2400);
    EXPECT_DOUBLE_EQ(box->t, 300);
    EXPECT_DOUBLE_EQ(box->h, 400);
    EXPECT_DOUBLE_EQ(box->font, 8);
    for (int i = 0; i < 5; ++i) // back and forth: no rounding creeps in
        drag(6000 + 777 * i, 4000 + 333 * i);
    // Scaling starts from the recorded values each time, so the original size gives back exactly
    // 600 and 1200.
    drag(6000, 4000);
    EXPECT_DOUBLE_EQ(box->l, 600);
    EXPECT_DOUBLE_EQ(box->w, 1200);
    drag(form.outerW * 2, form.outerH * 2);
    EXPECT_GT(box->font, 8 * 2);
}

TEST_F(ResizeFixture, SkipsTaggedControlsAndDockedStatusBarsButScalesLines)
{
    FakeControl& tagged = form.addControl(100, 100, 100, 100);
    tagged.controlTag = QStringLiteral("NO");
    FakeControl& docked = form.addControl(0, 3000, 5880, 300);
    docked.kind = QStringLiteral("StatusBar");
    docked.docked = 2;
    FakeControl& loose = form.addControl(0, 3000, 5880, 300);
    loose.kind = QStringLiteral("StatusBar");
    FakeControl& line = form.addControl(-1, -1, -1, -1);
    line.kind = QStringLiteral("Line");
    line.hasFont = false;
    line.lx1 = 10, line.ly1 = 20, line.lx2 = 30, line.ly2 = 40;
    load();
    // Only the box, the loose status bar and the line are recorded: the tagged control and the
    // docked status bar are skipped.
    EXPECT_EQ(resize.Positions().size(), 3u);
    // The inner width is doubled and the inner height tripled, so the line's x1 goes from 10 to 20
    // and its y2 from 40 to 120.
    drag((form.outerW - 120) * 2 + 120, (form.outerH - 520) * 3 + 520);
    EXPECT_DOUBLE_EQ(tagged.l, 100);
    EXPECT_DOUBLE_EQ(docked.w, 5880);
    EXPECT_DOUBLE_EQ(loose.w, 5880 * 2);
    EXPECT_DOUBLE_EQ(line.lx1, 20);
    EXPECT_DOUBLE_EQ(line.ly2, 120);
    EXPECT_DOUBLE_EQ(line.l, -1); // a line has no place of its own
}

TEST_F(ResizeFixture, ControlsOfAHiddenTabPageKeepTheirOffset)
{
    // A control on a hidden SSTab page sits 75000 to the left. The recorded Left of 600 has that
    // offset removed.
    FakeControl& onPage = form.addControl(600 - 75000, 300, 100, 100);
    onPage.container = QStringLiteral("SSTab");
    load();
    EXPECT_FLOAT_EQ(resize.Positions()[1].Left, 600);
    drag((form.outerW - 120) * 2 + 120, form.outerH);
    // While the page is hidden, the offset is put back after scaling: 1200 - 75000.
    EXPECT_DOUBLE_EQ(onPage.l, 1200 - 75000);
    // Once the left edge is no longer offset, scaling writes the plain 1200.
    onPage.l = 50; // its page is showing now
    drag((form.outerW - 120) + 120, form.outerH);
    EXPECT_DOUBLE_EQ(onPage.l, 1200);
}

TEST_F(ResizeFixture, KeepsTheMinimumSize)
{
    load();
    // Both dimensions are pushed back up to the minimum: height to 3000 and width to 4800, the
    // default WMin.
    drag(3000, 1000);
    EXPECT_DOUBLE_EQ(form.outerH, 3000);
    EXPECT_DOUBLE_EQ(form.outerW, 4800);
    form.state = ResizableForm::Minimized;
    drag(1000, 1000);
    // A minimised form is not held to the minimum size.
    EXPECT_DOUBLE_EQ(form.outerW, 1000);
}

TEST_F(ResizeFixture, ARefusedMinimumIsCorrectedOncePerResize)
{
    load();
    form.state = ResizableForm::Maximized;
    form.refusesSizing = true;
    drag(3000, 1000);
    // The minimum is applied to a maximised form too. Each correction raises one nested event that
    // does not correct again, so the drag plus one per dimension gives 3 events.
    EXPECT_EQ(form.resizeEvents, 3); // the drag and one nested event per correction
}

TEST_F(ResizeFixture, HoldsTheAspectRatioOfANormalForm)
{
    resize.setKeepAspectRatio(true);
    // Turning the ratio on takes it from the form's outer size: 4000 / 6000.
    EXPECT_DOUBLE_EQ(resize.AspectRatioValue(), 4000.0 / 6000.0);
    resize.setAspectRatioValue(0.5);
    resize.ParentForm_Load();
    // Writes the properties into a bag and reads them straight back, so the ratio of 0.5 survives
    // saving and loading.
    resize.UserControl_ReadProperties([this] {
        forms::PropertyBag bag;
        resize.UserControl_WriteProperties(bag);
        return bag;
    }());
    EXPECT_DOUBLE_EQ(resize.AspectRatioValue(), 0.5);
    resize.ParentForm_Load();
    drag(8000, 6000);
    // A normal form has its height set from the width: 8000 × 0.5 = 4000.
    EXPECT_DOUBLE_EQ(form.outerH, 4000);
    form.state = ResizableForm::Maximized;
    drag(9000, 6000);
    // A maximised form is not held to the ratio; controls still scale by inner width, (9000 - 120)
    // / 5880.
    EXPECT_DOUBLE_EQ(form.outerH, 6000);
    EXPECT_DOUBLE_EQ(box->w, 1200 * (9000.0 - 120) / (6000 - 120));

    resize.setKeepAspectRatio(false);
    // Turning the ratio off resets AspectRatioValue to 0.
    EXPECT_DOUBLE_EQ(resize.AspectRatioValue(), 0);
}

TEST_F(ResizeFixture, ARatioOfZeroNeverCorrects)
{
    forms::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("KeepAspectRatio"), true);
    // A bag without "AspectRatioValue" reads back a ratio of 0.
    resize.UserControl_ReadProperties(bag); // no "AspectRatioValue": 0
    resize.ParentForm_Load();
    EXPECT_TRUE(resize.KeepAspectRatio());
    drag(8000, 6000);
    // With a ratio of 0, the height is left as dragged even though KeepAspectRatio is on.
    EXPECT_DOUBLE_EQ(form.outerH, 6000);
}

TEST_F(ResizeFixture, DisabledChangesNothing)
{
    load();
    resize.setEnabled(false);
    // While disabled, neither the minimum nor any scaling is applied.
    drag(1000, 1000);
    EXPECT_DOUBLE_EQ(form.outerW, 1000);
    EXPECT_DOUBLE_EQ(box->l, 600);
}

TEST_F(ResizeFixture, SavesOnlyWhatDiffersFromTheDefaults)
{
    forms::PropertyBag bag;
    resize.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.count(), 1); // AspectRatioValue is always written
    resize.setHMin(2000);
    resize.setFontResizable(false);
    // The second write reuses the bag, so it holds both the default entry and the two changed
    // properties.
    resize.UserControl_WriteProperties(bag);
    AutoResize other(&form);
    other.UserControl_ReadProperties(bag);
    EXPECT_EQ(other.HMin(), 2000);
    EXPECT_FALSE(other.FontResizable());
    // WMin was not changed, so reading the bag gives back its default of 4800.
    EXPECT_EQ(other.WMin(), 4800);
    // The resize control tags itself "NO" so that it is never scaled among the form's controls.
    EXPECT_EQ(resize.Tag(), QStringLiteral("NO"));
    other.UserControl_Resize();
    // UserControl_Resize sets the control's own width to 400.
    EXPECT_EQ(other.ownWidth(), 400);
}

TEST(FormResize, ScalesTheControlsOfAWindow)
{
    QWidget window;
    forms::Form form(&window);
    auto& label = form.add<forms::Label>(QStringLiteral("Label1"));
    label.Move(300, 150, 1500, 300);
    auto& line = form.add<forms::Line>(QStringLiteral("Line1"));
    line.setPoints(150, 1200, 2850, 1200);
    window.resize(400, 300);
    spare::FormResizeHost host(form);
    AutoResize resize(&host);
    resize.UserControl_ReadProperties(forms::PropertyBag());
    // The host is attached after the properties are read and before the window is shown, so the
    // resize in the next lines reaches ParentForm_Resize.
    host.attach(resize);
    window.show();
    resize.ParentForm_Load();
    // Doubling the window width doubles the inner width, so the label's left goes from 300 to 600
    // and its width from 1500 to 3000.
    window.resize(800, 300);
    // Delivers the pending resize event so the scaling has run before the checks.
    QApplication::processEvents();
    EXPECT_EQ(label.Left(), 600);
    EXPECT_EQ(label.Width(), 3000);
    EXPECT_EQ(label.Top(), 150);
    // A line's end points scale; its widget covers them.
    EXPECT_EQ(std::tuple(line.X1(), line.Y1(), line.X2(), line.Y2()), std::tuple(300, 1200, 5700, 1200));
    // The rectangle fits 15 units per pixel: 300 / 15 = 20, 1200 / 15 = 80, and (5700 - 300) / 15
    // + 1 = 361 pixels wide.
    EXPECT_EQ(line.widget()->geometry(), QRect(20, 80, 361, 1));
}

} // namespace
