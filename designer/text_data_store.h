#pragma once
// The text-data store CurrentNPC.TDS: group, key and value records that phases
// and scripts hand each other. Records are never taken out; a removed one reads
// "Nothing" in all three fields. A record matches when its group and key equal
// the given ones lower-cased (spaces count); look-ups go through the store's index.
#include "platform/vb/vb_rules.h"

#include <QString>

// Empties the store to one blank record, as the per-run reset does.
void ResetTDS();

// Fills record 0 while its group is blank, else appends a record.
void AddTDS(const QString& group, const QString& key, const QString& value);
// Sets the value of every matching record; adds none.
void AlterTDS(const QString& group, const QString& key, const QString& value);
// Overwrites every matching record with "Nothing".
void RemoveTDS(const QString& group, const QString& key);
// The value of the last matching record, else fallback.
QString GetTDS(const QString& group, const QString& key, const QString& fallback);
// Adds number to every matching value as 16-bit integers; with no match stores
// number as given. Non-numeric text fails with error 13, a sum out of range with 6.
void Add_TDS(const QString& group, const QString& key, const QString& number);
// The records of the ":"-separated groups as "+2 Listen, -1 Spot", in store order.
QString GetTDSList(const QString& groups);
// "+3", "-2"; 0 gives "" when blankZero is exactly 1, else "+0".
QString CorrectNumber(vb::Integer number, vb::Integer blankZero);
