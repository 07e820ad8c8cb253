#pragma once
// The NPC members for racial hit dice, saves, attack bonus, challenge rating
// and armour class, as plain functions over CurrentNPC and the aspect list.
// Racial bonuses go through the aspect list so that they do not add up twice.
// A sum outside its range raises overflow and leaves the values unchanged.
#include "platform/vb/variant.h"
#include "platform/vb/vb_rules.h"

#include <QString>

struct SaveRecord;

// The save a word names: "fort", "ref" or "will" in any case, not trimmed;
// none for any other word.
SaveRecord* SaveNamed(const QString& word);

// Sets the racial hit dice and adds their count to the working level, on every
// call. racialHitDice is the NPC object's own value.
void RacialHD(vb::Integer count, const QString& dice, vb::Integer bonus, vb::Variant& racialHitDice);
// Adds modifier hit dice (advancement, templates) to the racial ones.
void ModRacialHD(vb::Integer count, const QString& dice, vb::Integer bonus, vb::Variant& racialHitDice);
// The counts written in the racial and modifier dice texts, added.
vb::Integer TotalRacialHD();

void RacialBAB(vb::Integer value, const QString& source = QStringLiteral("Racial"),
               const QString& kind = QStringLiteral("Script"), bool stack = true);
// The source's recorded bonus to the attack bonus becomes value.
void ReplaceBAB(vb::Integer value, const QString& source = QStringLiteral("Racial"));
void AddBAB(vb::Integer value, const QString& source = {}, const QString& detail = {});
void AddEpicBAB(vb::Integer value);

// Save words in any case, not trimmed: RacialResist and ReplaceResist take
// "fort", "ref", "will" and "all"; AddResist and AddEpicResist "fort",
// "reflex" and "will". Other words change no save.
void RacialResist(const QString& save, vb::Integer value, const QString& source = QStringLiteral("Racial"),
                  const QString& kind = QStringLiteral("Script"), bool stack = true);
void ReplaceResist(const QString& source, const QString& save, vb::Integer value);
void AddResist(const QString& save, vb::Integer value, const QString& source = {}, const QString& detail = {});
void AddEpicResist(const QString& save, vb::Integer value);

// The sum of the aspect values recorded by source for target.
vb::Integer GetAspect(const QString& source, const QString& target);

void ModCR(vb::Integer delta);
void NaturalArmorMod(vb::Integer value, const QString& name);
void ModifyBaseAC(vb::Integer delta);
