#pragma once
// Single items of a stat block worded from CurrentNPC's lists: a feat with
// all its entries, a special quality, the child qualities of a parent
// quality and one branch of the talent tree.
#include "platform/vb/vb_rules.h"

#include <QString>

// "Weapon Focus (longsword, dagger and spear)", "Toughness x2", the name with
// its marker for a single entry; "" when the character lacks the feat.
QString FeatString(const QString& feat);
// The quality at index of CurrentNPC.SpecialQualities, worded by its category.
QString SQString(vb::Integer index);
// " (a, b)" of the qualities whose parent is the given one; "" when none.
QString SQParent(const QString& parent);
// The branch name, with " (" the talents taken in it ")" when there are any.
QString TalentBranchString(const QString& branch);
