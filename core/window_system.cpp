#include "core/window_system.h"

namespace {

class NoWindows : public WindowSystem {
public:
    vb::Long findWindow(const QString&, const QString&) override { return 0; }
    vb::Long findChildWindow(vb::Long, vb::Long, const QString&, const QString&) override { return 0; }
    vb::Long sendMessage(vb::Long, vb::Long, vb::Long, vb::Long) override { return 0; }
    vb::Long sendTextMessage(vb::Long, vb::Long, vb::Long, QString&) override { return 0; }
    vb::Long menuBar(vb::Long) override { return 0; }
    vb::Long menuItemCount(vb::Long) override { return -1; }
    vb::Long menuItemId(vb::Long, vb::Long) override { return -1; }
    vb::Long menuTextLength(vb::Long, vb::Long, vb::Long, vb::Long) override { return 0; }
    vb::Long subMenu(vb::Long, vb::Long) override { return 0; }
};

WindowSystem*& installed()
{
    static WindowSystem* system = nullptr;
    return system;
}

} // namespace

WindowSystem& windowSystem()
{
    static NoWindows none;
    return installed() ? *installed() : none;
}

void setWindowSystem(WindowSystem* system) { installed() = system; }
