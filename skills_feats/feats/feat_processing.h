#pragma once
// Feat processing: whether the character takes one named feat of the feat
// table. The feat's two prerequisite clause lists are tested, its effect list
// applied and the feat recorded. CurrentFeat holds the feat being processed;
// clauses and feat scripts read and change it.
#include "platform/vb/vb_rules.h"

#include <QString>

struct FeatWork {
    QString FeatName;
    QString Detail;           // recorded with the feat; may be preset by a script
    QString CheckText;        // a detail of a required feat ("RF" with a flag)
    QString RequestedDetail;  // asked for by the caller or the feat designer list
    vb::Integer RepeatKind = 0; // 0 once, 2 again with another detail, else again
    vb::Integer SecondListPassed = vb::False;
    vb::Integer FirstListPassed = vb::False;
    vb::Integer Abandon = vb::False;
};

extern FeatWork CurrentFeat;

// designerIndex: a FeatDesignerList row (its detail and mode are used) or -1.
// mode: 0 both lists decide, 2 both waived, other values waive the second list.
// False when the feat was recorded. A feat the table does not know is recorded
// once, without clauses. A feat processed from inside a feat script leaves the
// enclosing feat's state as it found it.
bool ProcessFeat(const QString& featName, vb::Integer designerIndex, const QString& detail, vb::Integer mode);
