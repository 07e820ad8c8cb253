#pragma once
// The feat clause interpreter: one clause of a feat's clause list is a keyword
// and its arguments separated by "=". A test answers "0" (passes) or "1"
// (fails); an effect changes the character and answers "1". A clause whose
// keyword is unknown, or whose arguments are missing or not numbers where
// numbers are read, answers "1" and changes nothing.
#include "platform/vb/vb_rules.h"

#include <QString>

QString EvaluateFeatClause(const QString& clause);

// The "RunScript" clause: runs a procedure of the feat scripts (files: a file
// name or pattern of the rules folder, "feats.vbs" when empty) with up to two
// text arguments and answers its value; 1 also abandons the feat. A file name
// that leaves the rules folder raises error 75.
vb::Integer FeatRunScript(const QString& clause, const QString& files);
