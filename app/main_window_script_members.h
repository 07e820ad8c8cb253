#pragma once
// Hands the main window's script object the member areas of every subsystem.
void registerMainWindowScriptMembers();
