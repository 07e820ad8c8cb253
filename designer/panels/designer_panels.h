#pragma once
// The main window's weapon, feat, skill and NPC-option designer panels: filled
// from the rule tables at start, turned into the generation input at the start
// of every run.
#include "platform/vbscript/host_class.h"

#include <QString>

namespace forms { class Form; }

void PopulateWeaponDesigner(forms::Form& window);
void PopulateFeatDesigner(forms::Form& window);
void BuildWeaponDesigner(forms::Form& window);
void BuildFeatDesigner(forms::Form& window);
void BuildSkillDesigner(forms::Form& window);

// The display name of a weapon name (any case), or "Random".
QString CapName(const QString& name);
// The weapon name of a display name (exact), or "Random".
QString ReverseName(const QString& name);

// The option chooser's buttons: move the offered option into the chosen
// list, once; remove the selected chosen option.
void SO_Add_Click(forms::Form& window);
void SO_Remove_Click(forms::Form& window);

// The load-sequence steps, the option buttons' clicks and the "QXMain" members.
void registerDesignerPanels();
void addDesignerPanelMembers(vbs::HostClass& table);
