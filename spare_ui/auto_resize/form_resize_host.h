#pragma once
// AutoResize on a window of VB-like controls: the form's controls in creation
// order, their places and sizes in twips, and the window's resize events
// passed on to the control.
#include "platform/forms/form.h"
#include "spare_ui/auto_resize/auto_resize.h"

#include <QObject>
#include <memory>
#include <vector>

namespace spare {

class FormResizeHost : public QObject, public ResizableForm {
public:
    explicit FormResizeHost(forms::Form& form);
    ~FormResizeHost() override;

    // Resize events of the form's window reach this control from now on.
    void attach(AutoResize& control);

    double width() const override;
    double height() const override;
    void setWidth(double twips) override;
    void setHeight(double twips) override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    int windowState() const override;
    int controlCount() const override;
    ResizableControl& control(int index) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ControlAdapter;
    forms::Form& form_;
    AutoResize* control_ = nullptr;
    std::vector<std::unique_ptr<ControlAdapter>> adapters_;
};

} // namespace spare
