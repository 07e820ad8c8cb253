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
// Right button: selects the last line, the character CurrentNPC holds; true
// when that line is not empty and the "NPC Editor" menu opens.
bool StatBlockList_MouseUp(bool rightButton);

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
