#pragma once
// What the list of generated characters keeps of each character besides its
// block: its stat-block record and the few details of CurrentNPC that the
// Game Ready Card shows. CurrentNPC holds only the newest character, so a
// card of an older one comes from here.
#include "platform/vb/vb_rules.h"

#include <QString>

struct ListedCharacter {
    vb::Integer creatureIndex = 0; // its record in Creatures
    QString name;                  // CurrentNPC.NPCName.Name
    QString background;            // CurrentNPC.BackGroundProfession
    QString physical;              // CurrentNPC.NPCPhysical
    QString bloodline;             // the class name of the bloodline slot
    QString skills;                // the card's skills text (empty when the record lists no skills)
};

// The character of CurrentNPC with the record at index.
ListedCharacter CurrentCharacter(vb::Integer index);

// Keeps the character shown under that list line; a later one of the same line replaces it.
void RememberListedCharacter(const QString& listed, const ListedCharacter& character);
void ForgetListedCharacters();

// The character of the selected line of the list; the current character
// (CurrentNPC and CreatureIndex) when nothing listed is selected.
ListedCharacter SelectedCharacter();
