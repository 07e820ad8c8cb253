#pragma once
// Fills the card face from a stat-block record and a few details of its
// character. Reads only; an index outside Creatures gives the card of an
// empty record.
#include "platform/vb/vb_rules.h"

#include <QString>

class GameReadyFront;
struct ListedCharacter;

// The card of Creatures(index) and CurrentNPC, the newest character.
void FillGameReadyCard(GameReadyFront& front, vb::Integer creatureIndex);
// The card of a character of the list of generated characters.
void FillGameReadyCard(GameReadyFront& front, const ListedCharacter& character);

// The spell block's text: markers in parentheses, line breaks as "<br>", touch
// attacks named plainly, cut after 601 characters (before a tag the cut would
// split) with "...[More Spells]".
QString CardSpellText(QString spells);

// The physical description without its "Background" parts, joined by ",".
QString CardPhysicalText(const QString& physical);
