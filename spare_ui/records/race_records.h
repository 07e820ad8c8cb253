#pragma once
// A race record with its feat and skill collections: clsRace, clsFeats,
// clsSkills, clsRacialFeats and clsRacialSkills. The collections hold their
// members at positions 1 to Count under optional case-blind keys; Add builds
// the member from its field values and returns it; item is the default member
// and For Each walks the members in order.
#include "spare_ui/records/field_record.h"
#include "spare_ui/records/keyed_collection.h"

namespace spare {

class clsFeats : public FieldRecord {
public:
    clsFeats();
};

class clsSkills : public FieldRecord {
public:
    clsSkills();
    // The weapon object, created on first read.
    vb::ObjectRef weapon();
    void setWeapon(vb::ObjectRef weapon) { weapon_ = std::move(weapon); }

private:
    vb::ObjectRef weapon_;
};

class clsRacialFeats : public vbs::HostObject {
public:
    clsRacialFeats();
    vb::Ref<clsFeats> Add(const vb::Variant& featName, const vb::Variant& featData,
                          const vb::Variant& displayName, const QString& key = QString());
    KeyedCollection members;
};

class clsRacialSkills : public vbs::HostObject {
public:
    clsRacialSkills();
    vb::Ref<clsSkills> Add(const vb::Variant& skillName, vb::Integer racialModifier, const QString& key = QString());
    KeyedCollection members;
};

class clsRace : public FieldRecord {
public:
    clsRace();
    // The collections, created on first read; assigning Nothing empties a field.
    vb::Ref<clsRacialFeats> racialFeats();
    vb::Ref<clsRacialSkills> racialSkills();
    void setRacialFeats(vb::Ref<clsRacialFeats> feats) { feats_ = std::move(feats); }
    void setRacialSkills(vb::Ref<clsRacialSkills> skills) { skills_ = std::move(skills); }

private:
    // Declared so that the feats go first when the record ends.
    vb::Ref<clsRacialSkills> skills_;
    vb::Ref<clsRacialFeats> feats_;
};

const vbs::HostClass& raceClass();
const vbs::HostClass& featRecordClass();
const vbs::HostClass& skillRecordClass();
const vbs::HostClass& racialFeatsClass();
const vbs::HostClass& racialSkillsClass();

} // namespace spare
