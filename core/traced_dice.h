#pragma once
// A dice roller that keeps a readable trace of every die and term it rolls.
// Expressions hold one or more terms such as "2d6+1 -1d4"; a term has no
// default count, may have a negative count, and knows no "*" or "/".
#include "platform/vb/vb_rules.h"

#include <QString>
#include <QStringList>

class cDice {
public:
    // The trace of the last roll of a non-empty expression.
    const QStringList& Results() const { return results_; }

    // Rolls every term and returns the total. A sum beyond the 16-bit range
    // raises overflow (error 6); the trace then holds the lines written so far.
    vb::Integer RollDice(const QString& expression);

private:
    vb::Integer rollTerm(const QString& term);

    QStringList results_;
};
