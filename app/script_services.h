#pragma once

// Gives every script engine the program's message boxes, an input dialog and
// the one random source.
void installScriptServices();
