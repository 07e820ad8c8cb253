#pragma once
// Colon lists: a colon before and after every entry (":Str:Dex:Con:").
// Entries are not trimmed unless said.
#include <QString>

// One entry drawn at random from between the first and the last colon; an
// empty entry is drawn again, 25 draws at most. Empty when nothing was drawn.
QString RandomPick(const QString& list);

// The trimmed name of one "name|weight" entry, drawn with chance weight/total;
// empty for an empty list or a total below 1. A weight that is not a whole
// number raises a VbError.
QString WeightedPick(const QString& list);

// The entries as prose: "a", "a and b", "a, b and c".
QString JoinList(const QString& list);
