#pragma once
// The character's alignment, deity and the deity's favoured weapon, drawn
// from the deity table, the alignment table and the racial gods of the race
// picker's race ("[RacialGod]" entries "name|weight", colon-separated). Each
// returns "" when it finds nothing.
#include <QString>

// Sets CurrentNPC.Deity and answers one of the deity's alignments.
QString PickDeityAndAlignment();
QString PickDeityAlignment(const QString& deity);
QString PickDeityWeapon(const QString& deity);
QString ChooseDeityForAlignment(const QString& alignment);
bool DeityFitsAlignment(const QString& name, const QString& alignment);
QString PickAlignmentFromTable(const QString& choice);
