#pragma once
#include <QString>

// The creature-type line of the stat block from CurrentNPC, such as
// "Medium Humanoid (Human)" or "Medium Undead (Augmented Humanoid)".
QString TypeDescriptorText();
