#pragma once
// The rule-script engine shared by all trait scripts of a run. Code added to
// it accumulates until the generation driver resets it.
#include "platform/vbscript/engine.h"

// Created on first use.
vbs::Engine& ScriptEngine();
