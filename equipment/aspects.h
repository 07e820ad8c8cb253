#pragma once
// Typed bonuses of the character being generated. Bonuses of one target and
// bonus type do not add up unless the caller asks for stacking; these
// operations decide what is recorded and by how much the character gains.
#include "platform/vb/vb_rules.h"

#include <QString>
#include <vector>

struct AspectEntry {
    QString Target;    // what the bonus applies to
    QString BonusType; // such as "competence"
    vb::Integer Value = 0;
    QString Source;    // for display
};

// Never empty: while the first entry's Target is "", the next aspect added
// is written there.
extern std::vector<AspectEntry> Aspects;

// One empty entry, as at start-up and at the start of every run.
void ResetAspects();

// The value of the last entry of the pair; 0 when none.
vb::Integer CheckAspect(const QString& target, const QString& bonusType);
// Every entry of the pair takes value.
void ModifyAspect(const QString& target, const QString& bonusType, vb::Integer value);
// Blanks every entry of the pair; entries stay in the list.
void RemoveAspect(const QString& target, const QString& bonusType);
// Adds value to every entry of the pair, or records a new entry when none.
void Add_Aspect(const QString& target, const QString& bonusType, vb::Integer value, const QString& source);
// Refuses (false) a pair already holding a value unless stack is set.
bool AddAspect(const QString& target, const QString& bonusType, vb::Integer value, const QString& source,
               bool stack);
// Records the bonus and answers by how much the character's bonus grows:
// without stacking only the amount above the best recorded value.
vb::Integer Check_Aspect(const QString& target, const QString& bonusType, vb::Integer value,
                         const QString& source, bool stack);
