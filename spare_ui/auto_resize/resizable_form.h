#pragma once
// What AutoResize needs of the form that holds it and of the form's controls.
// A member a control lacks (a line's end points on a text box, the font of a
// line) raises a VbError, which AutoResize passes over.
#include <QString>

namespace spare {

class ResizableControl {
public:
    virtual ~ResizableControl() = default;

    // The kind as the forms runtime names it; "Line", "StatusBar" and "SSTab" matter.
    virtual QString kindName() const = 0;
    virtual QString containerKindName() const = 0;
    virtual QString tag() const = 0;
    // A status bar's docking edge; 0 for none.
    virtual int align() const { return 0; }

    // Position and size in the container's scale units.
    virtual double left() const = 0;
    virtual double top() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setLeft(double value) = 0;
    virtual void setTop(double value) = 0;
    virtual void setWidth(double value) = 0;
    virtual void setHeight(double value) = 0;

    // A line's end points.
    virtual double x1() const = 0;
    virtual double y1() const = 0;
    virtual double x2() const = 0;
    virtual double y2() const = 0;
    virtual void setLine(double x1, double y1, double x2, double y2) = 0;

    // Points.
    virtual double fontSize() const = 0;
    virtual void setFontSize(double points) = 0;
};

class ResizableForm {
public:
    virtual ~ResizableForm() = default;

    // Outer size in twips; setting it may raise a nested resize event at once.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setWidth(double twips) = 0;
    virtual void setHeight(double twips) = 0;
    // Inner size in the form's scale units.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    enum WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
    virtual int windowState() const = 0;

    // The control collection by zero-based position.
    virtual int controlCount() const = 0;
    virtual ResizableControl& control(int index) = 0;
};

} // namespace spare
