#pragma once
// The NPC object's languages, movement modes and senses over CurrentNPC.
// Movement modes compare trimmed and in lower case (AlterMovement does not
// trim); senses compare in lower case; language tests are case-sensitive
// substring tests.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace npc {

void SetBonusLanguages(const QString& text);
// Appends ", " and text, also to empty bonus languages.
void AddBonusLanguages(const QString& text);
// Appends a language (joined by ", "); it never replaces.
void SetLanguages(const QString& text);
// Adds one language of the colon list that the languages text does not hold
// yet; gives up after 25 draws.
void AddRandomLanguage(const QString& list);

// Sets the speed (and a non-empty quality) of every entry of the mode, or
// appends the mode.
void SetMovement(const QString& mode, vb::Integer speed, const QString& quality = QString());
// The speed of the mode as text, "0" when absent.
QString GetMovementSpeed(const QString& mode);
QString GetMovementQuality(const QString& mode);
// Adds delta to the speed modifier of the mode, or of every mode for "all".
void AlterMovement(const QString& mode, vb::Integer delta);
// "true" / "false" (trimmed, any case) set the flag; other words leave it.
void SetArmoredSpeed(const QString& text, bool& armoredSpeed);

// Blanks the entries of the sense; they stay in the list.
void RemoveVision(const QString& kind);
// range is text read as a whole number (error 13 / 6 before anything changes).
// A blank first entry takes the sense without looking further.
void SetVision(const QString& kind, const QString& range);
// The range of the sense, -1 when absent.
vb::Integer GetVision(const QString& kind);

} // namespace npc
