#pragma once
// Hooks the option panel's handlers to the main window's lists when the
// window is created, and the race handler to the window's activation.
namespace forms {
class Form;
}

// The handlers on the window's lists; lists the window lacks are passed over.
void WireOptionPanel(forms::Form& window);

void registerOptionPanel();
