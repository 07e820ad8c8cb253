#pragma once
// The ability tab of the option panel: rolling and clearing a row of boxes,
// the point-buy total of the Base row, the one-shot "Randomize" of the order
// lists and the wide "Roll"/"Clear" buttons under the mouse.
#include "platform/vb/vb_rules.h"

namespace forms {
class Form;
}

// Cost of one score: 8 costs 0 ... 18 costs 16; outside 8 to 18 costs 0.
vb::Integer PointBuy(vb::Integer score);
// lblPoints = the point-buy total of the six Base boxes.
void ReCalcPoints(forms::Form& window);

// Row 0 or 1: each box of the row that reads exactly "0" gets a 4d6 drop-lowest total.
void RandomStats_Click(forms::Form& window, int row);
void ClearStats_Click(forms::Form& window, int row);
// Any of the eighteen boxes: letters become "0", then the total is recomputed.
void StatBox_LostFocus(forms::Form& window, const char* ability, int row);
// armed: the window's switch of the order lists' handling.
void pRandomizeStats_Click(forms::Form& window, bool& armed);

// The short and the wide form of the row buttons.
void RandomStats_MouseMove(forms::Form& window, int row);
void SSTab2_MouseMove(forms::Form& window);
