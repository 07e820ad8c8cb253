#pragma once
// Wires the program's services, window parts and slots together, as the
// program starts. Tests that drive the whole program call it too.
void installProgramServices();
