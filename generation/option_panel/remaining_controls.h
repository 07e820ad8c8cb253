#pragma once
// Small handlers of the option panel: the stat-block format and the "DM Genie
// Format" box, the swap of the ability order lists, "Up"/"Dn" of the NPC
// option list, the node number, the name counter and the wide "Clear" button.
namespace forms {
class Form;
} // namespace forms

void cboStatBlockFormat_Click(forms::Form& window);
void CheckDMG_Click(forms::Form& window);
// armed: the window's switch of the order lists' handling.
void cboStatOrder_Click(forms::Form& window, bool& armed, int index);
void ScriptOptionUp_Click(forms::Form& window);
void ScriptOptionDown_Click(forms::Form& window);
void FGNode_LostFocus(forms::Form& window);
void cmdClearCount_Click(forms::Form& window);
void ClearStats_MouseMove(forms::Form& window, int row);
