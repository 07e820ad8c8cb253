#pragma once
// The list of generated characters ("StatBlockList" and NPCList), showing a
// listed block again, regeneration of the last character, and the scroll bar
// beside the stat-block box.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace forms {
class TextBox;
}

// A new character joins the list, named " -[n]" after n earlier ones of the
// same name; during a regeneration the selected entry gets the block instead.
// The last line is selected afterwards.
void AddNPCList(const QString& name, const QString& block);

// Shows the block of the selected line in the visible view.
void StatBlockList_Click();
// Right button: selects the line under the pointer (the last line when the
// pointer is on none) and shows its block; true when the "NPC Editor" menu may open.
bool StatBlockList_MouseUp(bool rightButton, int pointedLine);
// True when the selected line is the newest character, the one CurrentNPC
// holds and the editors change.
bool NewestCharacterSelected();

// Regenerates the last character's block into a new record and replaces its
// list entry's block. A failure is shown in the notice label; the
// regeneration flag is cleared in every case.
void ReDoStatBlock(const QString& name);

// The name box is white while it has the focus, else the colour of button faces.
void txtNPCName_GotFocus(forms::TextBox& name);
void txtNPCName_LostFocus(forms::TextBox& name);

void VScroll1_Scroll();
void setLastScrollValue(vb::Integer value);

// The stat-block box as the user sees it: formatted view or plain text.
QString ShownBlockAsRtf();
