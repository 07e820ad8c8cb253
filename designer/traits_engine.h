#pragma once
// The main window's Traits.vbs engine: "Designer" and "NPC" with the
// Designer's include code, whose "LoadDesignerData" fills the trait lists.
#include "platform/vbscript/engine.h"

// Created empty on first use.
vbs::Engine& TraitsEngine();

// Replaces TraitsEngine with a new one holding "Designer", "NPC" and
// CurrentNPC.Scripts.IncludeCode. A compile error goes to the caller.
void RehashTraitsEngine();

// Runs "LoadDesignerData" of TraitsEngine; a script error goes to the caller.
void RunLoadDesignerData();
