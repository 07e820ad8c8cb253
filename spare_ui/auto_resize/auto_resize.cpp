/*
 * Scales a form's controls as the form is resized. ParentForm_Load clears and records each
 * control's position, size and font size against the form's scale size. ParentForm_Resize enforces
 * the minimum height and width, then ResizeControls multiplies the stored values by the ratio of
 * current to recorded scale. Lines keep their end points in the same fields. Every property access
 * runs through tryStep, so a control lacking a property keeps its value. Work happens only in user
 * mode with a parent form, and the correctingMinimum_ and busy_ flags stop nested resize events
 * from repeating the work.
 */
#include "spare_ui/auto_resize/auto_resize.h"

#include <algorithm>
#include <exception>

namespace spare {

namespace {

// Added back to a control on an "SSTab" page whose left is negative when it is recorded, and
// subtracted again when it is placed while its left is still negative.
constexpr double HiddenTabOffset = 75000;

// Runs one step; a step that fails leaves its value as it was.
template <class F>
void tryStep(F&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

bool onTabPage(const ResizableControl& control)
{
    try {
        return control.containerKindName() == QLatin1String("SSTab");
    } catch (const std::exception&) {
        return false; // a container that cannot be read is no tab page
    }
}

} // namespace

void AutoResize::setKeepAspectRatio(bool value)
{
    keepAspectRatio_ = value;
    // Turning the ratio off resets the stored value to 0. A zero-width parent leaves the previous
    // value in place.
    if (!value) {
        aspectRatioValue_ = 0;
        return;
    }
    if (extenderParent_ && extenderParent_->width() != 0)
        aspectRatioValue_ = extenderParent_->height() / extenderParent_->width();
}

void AutoResize::UserControl_InitProperties()
{
    setFontResizable(true);
    setKeepAspectRatio(false);
    setHMin(3000);
    setWMin(4800);
    setAspectRatioValue(0);
    setEnabled(true);
    // "NO" is the tag that RecordControls skips.
    tag_ = QStringLiteral("NO");
    name_ = QStringLiteral("Resize");
}

void AutoResize::UserControl_ReadProperties(const forms::PropertyBag& bag)
{
    setFontResizable(bag.ReadProperty(QStringLiteral("FontResizable"), true).toBool());
    // KeepAspectRatio is read before AspectRatioValue, so the stored value replaces the one
    // setKeepAspectRatio computed.
    setKeepAspectRatio(bag.ReadProperty(QStringLiteral("KeepAspectRatio"), false).toBool());
    setAspectRatioValue(bag.ReadProperty(QStringLiteral("AspectRatioValue"), 0.0).toDouble());
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    setHMin(bag.ReadProperty(QStringLiteral("HMin"), 3000).toInt());
    setWMin(bag.ReadProperty(QStringLiteral("WMin"), 4800).toInt());
    // The parent form is linked only at run time, so RecordControls and ResizeControls do nothing
    // at design time.
    if (userMode_)
        parentForm_ = extenderParent_;
}

void AutoResize::UserControl_WriteProperties(forms::PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("FontResizable"), fontResizable_, true);
    bag.WriteProperty(QStringLiteral("KeepAspectRatio"), keepAspectRatio_, false);
    bag.WriteProperty(QStringLiteral("AspectRatioValue"), aspectRatioValue_);
    bag.WriteProperty(QStringLiteral("HMin"), hMin_, 3000);
    bag.WriteProperty(QStringLiteral("WMin"), wMin_, 4800);
    bag.WriteProperty(QStringLiteral("Enabled"), enabled_, true);
}

void AutoResize::UserControl_Resize()
{
    ownWidth_ = 400;
    ownHeight_ = 400;
}

void AutoResize::ParentForm_Load()
{
    // Clearing first stops a second load from recording each control twice.
    positions_.clear();
    RecordControls();
}

void AutoResize::RecordControls()
{
    if (!userMode_ || !parentForm_)
        return;
    ResizableForm& form = *parentForm_;
    baseScaleWidth_ = static_cast<float>(form.scaleWidth());
    baseScaleHeight_ = static_cast<float>(form.scaleHeight());
    for (int i = 0; i < form.controlCount(); ++i) {
        ResizableControl& c = form.control(i);
        bool skip = false;
        // A status bar with an alignment above 0, or any control tagged "NO", is not recorded.
        tryStep([&] { skip = c.kindName() == QLatin1String("StatusBar") && c.align() > 0; });
        tryStep([&] { skip = skip || c.tag() == QLatin1String("NO"); });
        if (skip)
            continue;
        ControlPosition& p = positions_.emplace_back();
        // The form index is kept, so skipped controls do not shift the others.
        p.Index = i;
        if (c.kindName() == QLatin1String("Line")) {
            // For a line, Left, Top, Width and Height hold x1, y1, x2 and y2.
            tryStep([&] { p.Left = static_cast<float>(c.x1()); });
            tryStep([&] { p.Top = static_cast<float>(c.y1()); });
            tryStep([&] { p.Width = static_cast<float>(c.x2()); });
            tryStep([&] { p.Height = static_cast<float>(c.y2()); });
            continue;
        }
        tryStep([&] {
            const double left = c.left();
            // On a tab page a left of -74000 is recorded as 1000.
            p.Left = static_cast<float>(onTabPage(c) && left < 0 ? left + HiddenTabOffset : left);
        });
        tryStep([&] { p.Top = static_cast<float>(c.top()); });
        tryStep([&] { p.Width = static_cast<float>(c.width()); });
        tryStep([&] { p.Height = static_cast<float>(c.height()); });
        tryStep([&] { p.FontSize = static_cast<float>(c.fontSize()); });
    }
}

void AutoResize::ParentForm_Resize()
{
    // A minimized or disabled form is not touched.
    if (!parentForm_ || parentForm_->windowState() == ResizableForm::Minimized || !enabled_)
        return;
    // The minimum is corrected once per resize: the nested event that the
    // correction raises does not correct again, so a form that refuses the
    // size cannot start an endless chain.
    if (!correctingMinimum_) {
        correctingMinimum_ = true;
        tryStep([&] {
            if (parentForm_->height() < hMin_)
                parentForm_->setHeight(hMin_);
        });
        tryStep([&] {
            if (parentForm_->width() < wMin_)
                parentForm_->setWidth(wMin_);
        });
        correctingMinimum_ = false;
    }
    ResizeControls();
}

void AutoResize::ResizeControls()
{
    if (!userMode_ || busy_ || !parentForm_)
        return;
    ResizableForm& form = *parentForm_;
    if (keepAspectRatio_ && aspectRatioValue_ > 0 && form.windowState() == ResizableForm::Normal) {
        busy_ = true;
        // busy_ makes the nested resize raised by setHeight return at once.
        tryStep([&] { form.setHeight(form.width() * aspectRatioValue_); });
        busy_ = false;
    }
    // Without a recorded base size nothing is scaled, which also avoids dividing by zero.
    if (baseScaleWidth_ == 0 || baseScaleHeight_ == 0)
        return;
    const double rW = form.scaleWidth() / baseScaleWidth_;
    const double rH = form.scaleHeight() / baseScaleHeight_;
    // Fonts follow the smaller ratio. Going from 6000×4000 to 9000×5000 gives rW 1.5 and rH 1.25,
    // so fonts scale by 1.25.
    const double rF = std::min(rW, rH);
    for (const ControlPosition& p : positions_) {
        // Records whose index is beyond the current control count are skipped.
        if (p.Index >= form.controlCount())
            continue;
        ResizableControl& c = form.control(p.Index);
        if (c.kindName() == QLatin1String("Line")) {
            tryStep([&] { c.setLine(rW * p.Left, rH * p.Top, rW * p.Width, rH * p.Height); });
            continue;
        }
        if (fontResizable_)
            tryStep([&] { c.setFontSize(rF * p.FontSize); });
        tryStep([&] {
            const bool hidden = onTabPage(c) && c.left() < 0;
            c.setLeft(hidden ? rW * p.Left - HiddenTabOffset : rW * p.Left);
        });
        tryStep([&] { c.setTop(rH * p.Top); });
        tryStep([&] { c.setWidth(rW * p.Width); });
        tryStep([&] { c.setHeight(rH * p.Height); });
    }
}

} // namespace spare
