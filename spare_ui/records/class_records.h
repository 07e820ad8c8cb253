#pragma once
// Six small records: clsClass, clsCategory, clsClassCat, clsClassKeyStat,
// clsStats and clsCreatureDesc, rows of texts and 16-bit identifiers. The
// category record's Aura, CombatGear, OtherGear, Weakness and AttackOptions
// act on CurrentNPC.ExtraLines: Aura replaces the whole aura text, the others
// read their text at the moment of the read.
#include "spare_ui/records/field_record.h"

namespace spare {

class clsClass : public FieldRecord {
public:
    clsClass();
};

class clsCategory : public FieldRecord {
public:
    clsCategory();
    void setAura(const QString& aura);
    QString CombatGear() const;
    QString OtherGear() const;
    QString Weakness() const;
    QString AttackOptions() const;
};

class clsClassCat : public FieldRecord {
public:
    clsClassCat();
};

class clsClassKeyStat : public FieldRecord {
public:
    clsClassKeyStat();
};

class clsStats : public FieldRecord {
public:
    clsStats();
};

class clsCreatureDesc : public FieldRecord {
public:
    clsCreatureDesc();
};

} // namespace spare
