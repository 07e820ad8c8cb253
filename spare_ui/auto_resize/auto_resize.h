#pragma once
// AutoResize: scales the layout of the form that holds it. At the form's Load
// it records every control's place, size and font size and the form's inner
// size; at every resize it keeps the form at or above a minimum outer size,
// can hold the outer height at a ratio of the width, and sets every recorded
// control to its recorded values times the ratio of the inner sizes. Controls
// tagged "NO" and docked status bars are left alone.
#include "platform/forms/property_bag.h"
#include "spare_ui/auto_resize/resizable_form.h"

#include <vector>

namespace spare {

struct ControlPosition {
    int Index = 0;
    // For a line: x1, y1, x2, y2.
    float Left = 0, Top = 0, Width = 0, Height = 0;
    float FontSize = 0;
};

class AutoResize {
public:
    // parent: the form the control is placed on (its extender's Parent).
    explicit AutoResize(ResizableForm* parent = nullptr, bool userMode = true)
        : extenderParent_(parent), userMode_(userMode)
    {
    }

    bool Enabled() const { return enabled_; }
    void setEnabled(bool value) { enabled_ = value; }
    bool FontResizable() const { return fontResizable_; }
    void setFontResizable(bool value) { fontResizable_ = value; }
    bool KeepAspectRatio() const { return keepAspectRatio_; }
    // True captures the holding form's current height-to-width ratio; false sets it to 0.
    void setKeepAspectRatio(bool value);
    double AspectRatioValue() const { return aspectRatioValue_; }
    void setAspectRatioValue(double value) { aspectRatioValue_ = value; }
    int HMin() const { return hMin_; }
    void setHMin(int twips) { hMin_ = twips; }
    int WMin() const { return wMin_; }
    void setWMin(int twips) { wMin_ = twips; }

    // The extender of the placed instance.
    const QString& Tag() const { return tag_; }
    const QString& Name() const { return name_; }
    int ownWidth() const { return ownWidth_; }
    int ownHeight() const { return ownHeight_; }

    void UserControl_InitProperties();
    void UserControl_ReadProperties(const forms::PropertyBag& bag);
    void UserControl_WriteProperties(forms::PropertyBag& bag) const;
    void UserControl_Resize();
    void ParentForm_Load();
    void ParentForm_Resize();

    const std::vector<ControlPosition>& Positions() const { return positions_; }

private:
    void RecordControls();
    void ResizeControls();

    ResizableForm* extenderParent_;
    ResizableForm* parentForm_ = nullptr;
    bool userMode_;
    bool enabled_ = true;
    bool fontResizable_ = true;
    bool keepAspectRatio_ = false;
    double aspectRatioValue_ = 0;
    int hMin_ = 3000;
    int wMin_ = 4800;
    QString tag_;
    QString name_;
    int ownWidth_ = 400;
    int ownHeight_ = 400;
    float baseScaleWidth_ = 0;
    float baseScaleHeight_ = 0;
    std::vector<ControlPosition> positions_;
    bool busy_ = false;
    bool correctingMinimum_ = false;
};

} // namespace spare
