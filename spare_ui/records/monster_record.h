#pragma once
// clsMonster: one monster's stat-block entries, 10 text and 34 variant fields,
// each stored and returned unchanged.
#include "spare_ui/records/field_record.h"

namespace spare {

class clsMonster : public FieldRecord {
public:
    clsMonster();
};

const vbs::HostClass& monsterClass();

} // namespace spare
