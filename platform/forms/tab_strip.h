#pragma once
// Tabbed dialog control: numbered tabs from 0, each a page that holds controls.
// Click(previousTab) fires when the current tab changes, by the user or by code.
#include "platform/forms/control.h"

#include <functional>

class QTabWidget;

namespace forms {

class TabStrip : public Control {
public:
    TabStrip(Form& form, const QString& name, QWidget* container = nullptr, int index = -1, int tabs = 1);
    ControlKind kind() const override { return ControlKind::TabStrip; }

    int Tab() const;
    void setTab(int tab); // 0..Tabs-1, else error 380
    int Tabs() const;
    QString TabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    // Parent for the controls of a tab.
    QWidget* page(int tab) const;

    QTabWidget* tabs() const { return tabs_; }

    std::function<void(int previousTab)> Click;

private:
    void checkTab(int tab) const;

    QTabWidget* tabs_;
    int current_ = 0;
};

} // namespace forms
