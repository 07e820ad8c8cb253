#pragma once
// The questions that races, templates and classes ask through their "Q" tag,
// shown in eight caption-and-answer slots, and the answers and the advanced
// size handed to the rule scripts at generation.
#include "platform/forms/form.h"
#include "platform/vb/vb_rules.h"

#include <QString>

// Hides every slot, then places the questions of the chosen race and
// template, and of the trait name of that kind when name is not blank, in
// the order of the trait table.
void AdvancedScriptMonitor(forms::Form& window, const QString& name, const QString& kind);

// Places the questions of one trait from slot index on and returns the next
// free slot. Only whole questions take a slot: a question without an answer,
// or one past the eighth slot, ends that trait's questions.
vb::Integer Qhandler(forms::Form& window, const QString& name, const QString& kind, vb::Integer index);

// One "NPCQ" record per shown slot: caption and answer; "random" draws one
// of the answers that are neither "none" nor "random".
void ASO_TDS_Link(const forms::Form& window);

// "Advanced Size"/"NPC": the last "Size-" entry of the race's "MA" list
// before the chosen advancement step, without "Size-". An "MA" tag that is
// not closed raises an error.
void ResolveAdvancedTag(const forms::Form& window);
