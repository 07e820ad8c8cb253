#pragma once
// The main window's own controls: the main tab strip, the option rows, the
// class lists, the stat-block view and list, and the buttons and boxes the
// start-up commands use. Other subsystems add theirs through their parts.
class QXMain;

void AddMainWindowControls(QXMain& window);
