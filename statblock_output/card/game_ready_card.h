#pragma once
// Fills the card face from a stat-block record and a few details of its
// character. Reads only; an index outside Creatures gives the card of an
// empty record.
#include "platform/vb/vb_rules.h"

#include <QString>

class GameReadyFront;

// The card of Creatures(index) and CurrentNPC.
void FillGameReadyCard(GameReadyFront& front, vb::Integer creatureIndex);

// The spell block's text: markers in parentheses, line breaks as "<br>", touch
// attacks named plainly, cut after 601 characters (before a tag the cut would
// split) with "...[More Spells]".
QString CardSpellText(QString spells);

// The physical description without its "Background" parts, joined by ",".
QString CardPhysicalText(const QString& physical);
