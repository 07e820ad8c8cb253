#pragma once
// The main window's menu bar and the character list's pop-up menu. Every item
// is a QAction named after its menu item ("mnuQuit"); a subsystem that is not
// built yet leaves its items disabled, and enables and connects them when it lands.
class QXMain;

void AddMainWindowMenus(QXMain& window);
